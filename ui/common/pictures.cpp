#include "ui/common/pictures.h"

#include <QGuiApplication>

namespace quindra {

namespace {

// Each picture is compiled in at its size and at twice its size
// ("name@2x.png"), so that a screen of two pixels to the point shows a drawing
// of its own, not the small one stretched.
QString picture(const QString &name, bool twice) {
    return QStringLiteral(":/quindra/%1%2.png").arg(name, twice ? QStringLiteral("@2x") : QString());
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        icon.addFile(picture(QStringLiteral("icon-%1").arg(size), false), QSize(size, size));
        icon.addFile(picture(QStringLiteral("icon-%1").arg(size), true), QSize(2 * size, 2 * size));
    }
    return icon;
}

QPixmap antennaPhoto(qreal devicePixelRatio) {
    const bool twice = devicePixelRatio > 1;
    QPixmap photo(picture(QStringLiteral("antenna"), twice));
    photo.setDevicePixelRatio(twice ? 2 : 1);
    return photo;
}

QPixmap antennaPhoto() { return antennaPhoto(qGuiApp ? qGuiApp->devicePixelRatio() : 1); }

QIcon toolbarPicture(const QString &name) {
    QIcon icon;
    icon.addFile(picture(name, false));
    icon.addFile(picture(name, true));
    return icon;
}

} // namespace quindra
