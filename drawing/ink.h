// What every page of the template is drawn with: millimetres throughout,
// text by its height in mm, pens by their width in mm.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

namespace quindra::ink {

inline constexpr double textSize = 3.2;  // mm, titles
inline constexpr double smallText = 2.4; // mm, everything else

inline const QColor black(0, 0, 0);
inline const QColor grey(120, 120, 120);

// A number as the user writes it.
QString number(double v, char separator);

// The face of the pages at `size` mm, in tenths of a millimetre (fonts have
// whole pixel sizes).
QFont font(double size, bool bold = false);

// Text `size` mm high, its baseline starting at `at`.
void text(QPainter &p, QPointF at, const QString &s, double size, bool bold = false);

// How wide `s` is at `size` mm, in mm.
double textWidth(const QString &s, double size, bool bold = false);

// `s` cut into lines no wider than `width` mm, at word boundaries.
QStringList wrap(const QString &s, double size, double width, bool bold = false);

QPen pen(double widthMm, Qt::PenStyle style = Qt::SolidLine, QColor colour = black);

} // namespace quindra::ink
