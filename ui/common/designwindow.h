// A window that shows the completed run on screen (the drilling template,
// the diagrams): it keeps the design it was given and draws itself anew for
// each run, or shows that there is none.
#pragma once

#include "calc/design.h"

#include <QEvent>
#include <QWidget>

#include <optional>

namespace quindra {

class DesignWindow : public QWidget {
public:
    using QWidget::QWidget;

    // The design to draw: a completed run.
    void showDesign(const Design &design) {
        design_ = design;
        redraw();
    }
    // No completed run on screen: nothing to draw until the next one.
    void showNoDesign() {
        design_.reset();
        redraw();
    }
    // Either, as `design` has it.
    void follow(const std::optional<Design> &design) { design ? showDesign(*design) : showNoDesign(); }

protected:
    // The design shown, when there is one and it completed.
    const Design *completedDesign() const { return design_ && design_->completed() ? &*design_ : nullptr; }
    virtual void redraw() = 0;

    // A language change: the design's warnings are said again by the
    // calculation, from the design's own input, and the window draws itself
    // anew. A window with texts of its own says them before calling this.
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::LanguageChange) {
            if (design_)
                design_->checks = calculateDesign(design_->input, design_->decimalSeparator).checks;
            redraw();
        }
        QWidget::changeEvent(event);
    }

private:
    std::optional<Design> design_;
};

} // namespace quindra
