/*
 * Draws a line as a widget slightly larger than the line's box: setEnds places it and paintEvent
 * strokes it.
 */
#include "ui/main/lineitem.h"

#include <QPainter>

namespace quindra {

LineItem::LineItem(int width, QWidget *parent) : QWidget(parent), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineItem::setEnds(QPoint from, QPoint to) {
    // The margin of one line width keeps a level or upright stroke from being clipped at the
    // widget's edge.
    const QRect box = QRect(from, to).normalized().adjusted(-width_, -width_, width_, width_);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
}

void LineItem::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::WindowText), width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
}

} // namespace quindra
