/*
 * Sets text and lines in millimetres by giving fonts a pixel size ten times too large and scaling
 * the painter, or the measured width, back down by ten.
 */
#include "drawing/ink.h"

#include "calc/numbers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quindra::ink {

QString number(double v, char separator) { return QString::fromStdString(formatNumber(v, separator)); }

QFont font(double size, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // A size of 2.4 mm becomes 24 pixels; finer steps than 0.1 mm are rounded away.
    f.setPixelSize(static_cast<int>(std::lround(size * 10)));
    f.setBold(bold);
    return f;
}

void text(QPainter &p, QPointF at, const QString &s, double size, bool bold) {
    p.save();
    // Moved before scaling, so that `at` is still in millimetres.
    p.translate(at);
    p.scale(0.1, 0.1);
    p.setFont(font(size, bold));
    p.setPen(black);
    p.drawText(QPointF(0, 0), s);
    p.restore();
}

double textWidth(const QString &s, double size, bool bold) {
    return QFontMetricsF(font(size, bold)).horizontalAdvance(s) / 10;
}

QStringList wrap(const QString &s, double size, double width, bool bold) {
    QStringList lines;
    QString line;
    for (const QString &word : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A single word wider than `width` is not cut; it gets a line of its own.
        if (!line.isEmpty() && textWidth(longer, size, bold) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QPen pen(double widthMm, Qt::PenStyle style, QColor colour) {
    QPen q(colour, widthMm, style, Qt::FlatCap, Qt::MiterJoin);
    // Not cosmetic, so the width scales with the painter and stays in millimetres.
    q.setCosmetic(false);
    return q;
}

} // namespace quindra::ink
