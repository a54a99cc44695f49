/*
 * Tells a choice of an entry from typed text that happens to match one. The line edit raises a
 * flag while QLineEdit handles a key or the loss of focus; an activation arriving with the flag up
 * is dropped, so the typed text stays typed.
 */
#include "ui/main/selector.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace quindra {

// The box's line edit: marks the moments in which QComboBox turns typed text
// into a choice of a matching entry, so that the selector can refuse them.
class SelectorEdit final : public QLineEdit {
public:
    explicit SelectorEdit(Selector *owner) : QLineEdit(owner), owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const bool finishing = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (finishing && owner_->returnChoosesTypedRow_ && owner_->position_ < 0) {
            if (const int row = owner_->typedRow(); row >= 0) {
                owner_->selectPosition(row);
                // The key ends here: QLineEdit does not see it, so a Return that chose an entry
                // emits no returnPressed.
                event->accept();
                return;
            }
        }
        owner_->finishingEdit_ = finishing;
        QLineEdit::keyPressEvent(event);
        owner_->finishingEdit_ = false;
    }
    void focusOutEvent(QFocusEvent *event) override {
        owner_->finishingEdit_ = true;
        QLineEdit::focusOutEvent(event);
        owner_->finishingEdit_ = false;
    }

private:
    Selector *owner_;
};

Selector::Selector(QWidget *parent) : QComboBox(parent) {
    setEditable(true);
    setLineEdit(new SelectorEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, &Selector::entryActivated);
    // Unlike textChanged, textEdited is not emitted for text set by the program, so selectPosition
    // keeps the position it sets.
    connect(lineEdit(), &QLineEdit::textEdited, this, &Selector::textTyped);
}

void Selector::showUnchosenText(const QString &text) {
    setCurrentIndex(-1);
    setEditText(text);
    position_ = -1;
}

void Selector::selectPosition(int position) {
    setCurrentIndex(position >= 0 && position < count() ? position : -1);
    // Read back after the range check: position 7 in a list of 5 is stored and reported as -1.
    position_ = currentIndex();
    Q_EMIT selected(position_);
}

void Selector::entryActivated(int index) {
    if (finishingEdit_)
        return; // the typed text happened to match an entry: still typed
    position_ = index;
    Q_EMIT selected(index);
}

void Selector::textTyped() { position_ = -1; }

int Selector::typedRow() const {
    const QString typed = currentText().trimmed();
    // Every entry starts with an empty text, so without this test blank input would choose row 0.
    if (typed.isEmpty())
        return -1;
    for (int row = 0; row < count(); ++row)
        if (itemText(row).startsWith(typed, Qt::CaseInsensitive))
            return row;
    return -1;
}

} // namespace quindra
