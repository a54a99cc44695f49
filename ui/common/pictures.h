// The pictures compiled into the program (drawn in resources/art).
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quindra {

// The icon of every window: a yellow horn sending rays over a blue sheet, in
// 16, 32 and 48 pixels.
QIcon programIcon();

// The photograph of a finished antenna, 137 × 455 device-independent
// pixels, drawn for the screens' device pixel ratio (or the one given: its
// twice-as-large drawing above 1).
QPixmap antennaPhoto();
QPixmap antennaPhoto(qreal devicePixelRatio);

// A toolbar picture: "open", "save", "print" (16 × 15) or "slot" (32 × 32).
QIcon toolbarPicture(const QString &name);

} // namespace quindra
