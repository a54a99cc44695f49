#include "ui/common/pictures.h"

#include <QGuiApplication>
#include <QImageReader>

namespace quindra {

namespace {

// Each picture is compiled in at its size and at twice its size
// ("name@2x.png"), so that a screen of two pixels to the point shows a drawing
// of its own, not the small one stretched.
QString picture(const QString &name, bool twice) {
    return QStringLiteral(":/quindra/%1%2.png").arg(name, twice ? QStringLiteral("@2x") : QString());
}

// A compiled-in picture, read as the PNG it is: naming the format keeps the
// reader from loading every image plugin to ask whether it knows the file.
QPixmap readPicture(const QString &name, bool twice) {
    QImageReader reader(picture(name, twice), QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        icon.addPixmap(readPicture(QStringLiteral("icon-%1").arg(size), false));
        icon.addPixmap(readPicture(QStringLiteral("icon-%1").arg(size), true));
    }
    return icon;
}

QPixmap antennaPhoto(qreal devicePixelRatio) {
    const bool twice = devicePixelRatio > 1;
    QPixmap photo = readPicture(QStringLiteral("antenna"), twice);
    photo.setDevicePixelRatio(twice ? 2 : 1);
    return photo;
}

QPixmap antennaPhoto() { return antennaPhoto(qGuiApp ? qGuiApp->devicePixelRatio() : 1); }

QIcon toolbarPicture(const QString &name) {
    QIcon icon;
    icon.addPixmap(readPicture(name, false));
    icon.addPixmap(readPicture(name, true));
    return icon;
}

} // namespace quindra
