#include "ui/common/pictures.h"

namespace quindra {

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/quindra/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap antennaPhoto() { return QPixmap(QStringLiteral(":/quindra/antenna.png")); }

QIcon toolbarPicture(const QString &name) { return QIcon(QStringLiteral(":/quindra/%1.png").arg(name)); }

} // namespace quindra
