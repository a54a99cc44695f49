#include "ui/common/style.h"

#include <QImageReader>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace quindra {

namespace {

// Qt's own arrows, in its resources, at the sizes Qt's common style gives
// them: "h" for a horizontal toolbar (and "h-rtl" for one laid out right to
// left), "v" for a vertical one.
QIcon extensionArrow(const QString &kind, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png").arg(kind).arg(size),
            QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const {
    const bool rightToLeft = (option   ? option->direction
                              : widget ? widget->layoutDirection()
                                       : Qt::LeftToRight) == Qt::RightToLeft;
    switch (which) {
    case SP_ToolBarHorizontalExtensionButton: {
        QIcon icon = extensionArrow(rightToLeft ? QStringLiteral("h-rtl") : QStringLiteral("h"), {8, 16, 32});
        if (!icon.isNull())
            return icon;
        break;
    }
    case SP_ToolBarVerticalExtensionButton: {
        QIcon icon = extensionArrow(QStringLiteral("v"), {5, 10, 20});
        if (!icon.isNull())
            return icon;
        break;
    }
    default: break;
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

} // namespace quindra
