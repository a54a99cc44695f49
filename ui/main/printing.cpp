#include "ui/main/printing.h"

#include "files/translated.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace quindra {

std::optional<QString> printWidgetPicture(QWidget *widget, const std::function<bool(QPrinter &)> &choosePrinter) {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    if (!target.isNull()) {
        printer.setPrinterName(target.printerName());
    } else if (!choosePrinter(printer)) {
        return std::nullopt;
    }
    // Where the picture goes: a PDF file or a printer, named in each message.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString where = toFile ? printer.outputFileName() : printer.printerName();
    printer.setDocName(QStringLiteral("Quindra"));
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer))
        return translated("Form1", toFile ? QT_TRANSLATE_NOOP("Form1", "Impossibile stampare nel file %1")
                                          : QT_TRANSLATE_NOOP("Form1", "Impossibile stampare sulla stampante %1"))
            .arg(where);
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
        return translated("Form1", toFile ? QT_TRANSLATE_NOOP("Form1", "La stampa nel file %1 non è riuscita")
                                          : QT_TRANSLATE_NOOP("Form1", "La stampa sulla stampante %1 non è riuscita"))
            .arg(where);
    return std::nullopt;
}

} // namespace quindra
