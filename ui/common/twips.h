// Places and sizes are given in twips (1/1440 inch) from the top-left corner
// of a window's client area: 15 twips to the pixel at 96 dots per inch. Qt's
// high-DPI scaling turns these device-independent pixels into real ones.
#pragma once

#include <QPoint>
#include <QRect>

namespace quindra {

constexpr int twipsPerPixel = 15;

// Pixels of a length in twips, rounded to the nearest pixel.
constexpr int twips(int t) { return (t >= 0 ? t + twipsPerPixel / 2 : t - twipsPerPixel / 2) / twipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

inline QPoint twipsPoint(int x, int y) { return QPoint(twips(x), twips(y)); }

// Font sizes in points at the 96 dots per inch of the twips grid, so that
// text and places scale together: 8.25 pt is 11 px.
constexpr int pointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

} // namespace quindra
