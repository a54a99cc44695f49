// A window that shows the completed run on screen (the drilling template,
// the diagrams): it keeps the design it was given and draws itself anew for
// each run, or shows that there is none.
//
// It also hears of the inputs as they stand in the main window. While they
// differ from the design's own, the design drawn is no longer the one whose
// figures the user reads: a red banner says so over the window's heading,
// and the window offers nothing made from that design (no save, no print,
// no simulation) until the next run.
#pragma once

#include "calc/design.h"

#include <QEvent>
#include <QWidget>

#include <optional>

class QLabel;

namespace quindra {

class DesignWindow : public QWidget {
public:
    DesignWindow(QWidget *parent, Qt::WindowFlags flags);

    // The design to draw: a completed run, made from the inputs as they stand.
    void showDesign(const Design &design);
    // No completed run on screen: nothing to draw until the next one.
    void showNoDesign();
    // Either, as `design` has it.
    void follow(const std::optional<Design> &design) { design ? showDesign(*design) : showNoDesign(); }
    // The main window's inputs now.
    void compareInputs(const DesignInput &now);

    // Whether the inputs have changed since the design shown was calculated.
    bool designIsStale() const { return stale_; }

protected:
    // The design shown, when there is one and it completed.
    const Design *completedDesign() const { return design_ && design_->completed() ? &*design_ : nullptr; }
    virtual void redraw() = 0;
    // The design shown became stale, or current again: the window enables
    // or disables what it makes from it. The banner is this class's own.
    virtual void staleChanged() = 0;
    // The banner lies over the window's heading, `place` in pixels.
    void placeStaleBanner(const QRect &place);

    // A language change: the window draws itself anew, the design's facts
    // in the new words; nothing is calculated again. A window with texts of
    // its own says them before calling this.
    void changeEvent(QEvent *event) override;

private:
    void enterStale(bool stale);

    std::optional<Design> design_;
    bool stale_ = false;
    QLabel *staleBanner_;
};

} // namespace quindra
