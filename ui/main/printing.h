// Printing a picture of a window's client area.
#pragma once

#include "files/result.h"

class QWidget;

namespace quindra {

// Prints `widget` as it shows on screen on the system's default printer, one
// page, scaled to the printable area keeping its proportions, without a
// dialog. Fails, with a reason for the user, when there is no default printer
// or the print fails.
Status printWidgetPicture(QWidget *widget);

} // namespace quindra
