// Printing a picture of a window's client area.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace quindra {

// Prints `widget` as it shows on screen on the system's default printer, one
// page, scaled to the printable area keeping its proportions, without a
// dialog; the widget is painted at the printer's resolution, not copied from
// the screen. Returns the reason for the user when there is no default printer or
// the print fails; nothing when the page went to the printer.
std::optional<QString> printWidgetPicture(QWidget *widget);

} // namespace quindra
