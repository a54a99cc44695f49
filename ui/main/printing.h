// Printing a picture of a window's client area.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace quindra {

// Prints `widget` as it shows on screen on the system's default printer, one
// page, scaled to the printable area keeping its proportions, without a
// dialog; the widget is painted at the printer's resolution, not copied from
// the screen. Without a default printer, `choosePrinter` offers the print
// dialog (a printer, or a PDF file) and nothing is printed on its Cancel.
// Returns the reason for the user when the print fails; nothing when the
// page went to the printer or the user cancelled.
std::optional<QString> printWidgetPicture(QWidget *widget, const std::function<bool(QPrinter &)> &choosePrinter);

} // namespace quindra
