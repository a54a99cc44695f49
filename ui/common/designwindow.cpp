/*
 * Keeps a copy of the design and a stale flag, and leaves the drawing to the derived window.
 * showDesign() and showNoDesign() replace the design, call redraw() and then enterStale();
 * compareInputs() goes to enterStale() alone, since the drawing itself has not changed.
 * enterStale() sets flag, banner and accessible name before it calls staleChanged().
 */
#include "ui/common/designwindow.h"

#include "files/translated.h"
#include "ui/common/fonts.h"
#include "ui/common/windowparts.h"

namespace quindra {

namespace {

QString staleText() {
    return translated("Finestre", "I dati sono cambiati dopo l'ultimo calcolo: premere Esegui Calcolo ");
}

} // namespace

DesignWindow::DesignWindow(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    staleBanner_ = new ColouredLabel(
        staleText(), {.background = QColor(192, 0, 0), .text = QColor(Qt::white), .border = true}, this);
    staleBanner_->setObjectName(QStringLiteral("staleBanner"));
    staleBanner_->setAlignment(Qt::AlignCenter);
    staleBanner_->setFont(legacyFont(FontFace::msSansSerif, 8.25, true));
    staleBanner_->hide();
}

void DesignWindow::showDesign(const Design &design) {
    design_ = design;
    // Cleared before redraw(), so that a window asking designIsStale() while it draws gets the new
    // design's answer.
    stale_ = false;
    redraw();
    enterStale(false);
}

void DesignWindow::showNoDesign() {
    design_.reset();
    stale_ = false;
    redraw();
    enterStale(false);
}

// Without a design nothing can be stale, whatever the inputs.
void DesignWindow::compareInputs(const DesignInput &now) { enterStale(design_ && !(design_->input == now)); }

void DesignWindow::placeStaleBanner(const QRect &place) {
    staleBanner_->setGeometry(place);
    staleBanner_->raise();
}

// staleChanged() runs on every call, even when the flag keeps its value, so overrides must bear
// repetition.
void DesignWindow::enterStale(bool stale) {
    stale_ = stale;
    staleBanner_->setVisible(stale);
    staleBanner_->setAccessibleName(stale ? staleText() : QString());
    if (stale)
        staleBanner_->raise();
    staleChanged();
}

void DesignWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        staleBanner_->setText(staleText());
        if (stale_)
            staleBanner_->setAccessibleName(staleText());
        redraw();
        staleChanged();
    }
    QWidget::changeEvent(event);
}

} // namespace quindra
