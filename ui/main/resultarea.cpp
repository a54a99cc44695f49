/*
 * Runs one design calculation while the user watches. The calculation calls back into a presenter,
 * which writes straight into the labels and the progress bar it was lent; a refusal is told only
 * once the calculation has returned.
 */
#include "ui/main/resultarea.h"

#include "calc/numbers.h"
#include "ui/common/decimal.h"
#include "ui/common/dialogs.h"
#include "wording/designwords.h"

#include <QLabel>
#include <QProgressBar>

namespace quindra {

namespace {

class Presenter final : public DesignSteps {
public:
    Presenter(const ResultArea &area, UserDialogs &dialogs, QWidget *parent, char separator)
        : area_(area), dialogs_(dialogs), parent_(parent), separator_(separator) {}

    void progress(int percent) override {
        area_.progressBar->setValue(percent);
        // The calculation keeps the thread busy: draw the bar now.
        area_.progressBar->repaint();
    }
    void value(DesignField field, double v) override {
        // The field's enum value is the index of its label, so a field added to DesignField needs
        // its label at the same place.
        area_.values[static_cast<std::size_t>(field)]->setText(QString::fromStdString(formatNumber(v, separator_)));
    }
    // The run waits while the user reads why.
    void searchFailed(SlotFaces faces, const SlotSearchOutcome &outcome) override {
        dialogs_.message(parent_, QString::fromStdString(slotSearchNotice(faces, outcome)));
    }

private:
    // Borrowed, not owned: the presenter lives only inside one runCalculation call.
    const ResultArea &area_;
    UserDialogs &dialogs_;
    QWidget *parent_;
    char separator_;
};

} // namespace

Design runCalculation(const ResultArea &area, const DesignInput &input, UserDialogs &dialogs, QWidget *dialogParent) {
    for (QLabel *label : area.values)
        label->clear();
    // Read once, so that the values and the refusal of one run use the same separator.
    const char separator = userDecimalSeparator();
    Presenter presenter(area, dialogs, dialogParent, separator);
    Design design = calculateDesign(input, presenter);
    if (const auto refusal = designRefusalText(design, separator))
        dialogs.message(dialogParent, QString::fromStdString(*refusal));
    return design;
}

} // namespace quindra
