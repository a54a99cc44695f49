// A straight line of the window: drawn over whatever lies below it, letting
// mouse clicks through.
#pragma once

#include <QWidget>

namespace quindra {

class LineItem final : public QWidget {
public:
    // From `from` to `to` in the parent's coordinates, `width` pixels wide,
    // in the window's text colour.
    LineItem(QPoint from, QPoint to, int width, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint from_, to_; // in the item's own coordinates
    int width_;
};

} // namespace quindra
