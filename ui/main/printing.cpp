#include "ui/main/printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace quindra {

std::optional<QString> printWidgetPicture(QWidget *widget) {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        return QStringLiteral("Nessuna stampante predefinita disponibile - Impossibile stampare la finestra");

    const QPixmap picture = widget->grab();
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Quindra"));
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Impossibile stampare sulla stampante %1").arg(target.printerName());
    const QRect page = painter.viewport();
    QSize size = picture.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    const QRect place(page.x() + (page.width() - size.width()) / 2, page.y(), size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, picture);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("La stampa sulla stampante %1 non è riuscita").arg(target.printerName());
    return std::nullopt;
}

} // namespace quindra
