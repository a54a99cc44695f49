#include "ui/main/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace quindra {

std::optional<QString> printWidgetPicture(QWidget *widget) {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull())
        return QStringLiteral("Nessuna stampante predefinita disponibile - Impossibile stampare la finestra");

    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Quindra"));
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Impossibile stampare sulla stampante %1").arg(target.printerName());
    // The window painted straight into the printer at its own resolution,
    // scaled as a picture of it would be: text and lines stay sharp.
    const QRect page = painter.viewport();
    QSize size = widget->size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    const double scale = static_cast<double>(size.width()) / widget->width();
    painter.translate(page.x() + (page.width() - size.width()) / 2, page.y());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("La stampa sulla stampante %1 non è riuscita").arg(target.printerName());
    return std::nullopt;
}

} // namespace quindra
