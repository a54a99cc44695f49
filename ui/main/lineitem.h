// A straight line of the window: drawn over whatever lies below it, letting
// mouse clicks through.
#pragma once

#include <QWidget>

namespace quindra {

class LineItem final : public QWidget {
public:
    // A line `width` pixels wide, in the window's text colour.
    LineItem(int width, QWidget *parent);

    // Places the line from `from` to `to`, in the parent's coordinates.
    void setEnds(QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_, to_; // in the item's own coordinates
    int width_;
};

} // namespace quindra
