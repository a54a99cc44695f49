// An editable drop-down list that behaves as the main window expects:
//
// - choosing an entry (mouse or keyboard) reports it, even when it is the
//   entry already chosen;
// - the program can select a position, which reports it once, like a user's
//   choice;
// - typing into the box selects nothing: the position becomes -1, nothing is
//   reported, no entry is inserted and nothing is completed, not even when
//   the typed text equals an entry;
// - where asked, Return after typing chooses the first entry that starts
//   with the typed text, in any letter case, as a choice from the list.
#pragma once

#include <QComboBox>

namespace quindra {

class Selector : public QComboBox {
    Q_OBJECT
public:
    explicit Selector(QWidget *parent = nullptr);

    // The chosen position, -1 when none (typed text, or nothing chosen yet).
    int position() const { return position_; }

    // Shows `text` with no entry chosen (the list's text at creation).
    void showUnchosenText(const QString &text);

    // Selects `position` as the program does: -1 chooses nothing and empties
    // the box. Reports the selection once.
    void selectPosition(int position);

    // Whether Return after typing chooses the first entry that starts with
    // the typed text (off by default: the typed text stays as typed).
    void setReturnChoosesTypedRow(bool chooses) { returnChoosesTypedRow_ = chooses; }

Q_SIGNALS:
    // An entry was chosen, by the user or by selectPosition.
    void selected(int position);

private:
    void entryActivated(int index);
    void textTyped();
    // The entry Return would choose for the typed text, -1 for none.
    int typedRow() const;

    int position_ = -1;
    bool finishingEdit_ = false; // QComboBox matches typed text on Return / focus-out: not a choice
    bool returnChoosesTypedRow_ = false;
    friend class SelectorEdit;
};

} // namespace quindra
