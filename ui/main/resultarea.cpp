#include "ui/main/resultarea.h"

#include "calc/numbers.h"
#include "ui/common/dialogs.h"
#include "ui/common/pictures.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

namespace quindra {

char userDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point[0].unicode() < 0x80)
        return static_cast<char>(point[0].unicode());
    return '.';
}

namespace {

class Presenter final : public DesignObserver {
public:
    Presenter(const ResultArea &area, UserDialogs &dialogs, QWidget *parent, char separator)
        : area_(area), dialogs_(dialogs), parent_(parent), separator_(separator) {}

    void progress(int percent) override {
        area_.progressBar->setValue(percent);
        // The calculation keeps the thread busy: draw the bar now.
        area_.progressBar->repaint();
    }
    void value(DesignField field, double v) override {
        area_.values[static_cast<std::size_t>(field)]->setText(QString::fromStdString(formatNumber(v, separator_)));
    }
    void notice(const std::string &text) override { dialogs_.message(parent_, QString::fromStdString(text)); }

private:
    const ResultArea &area_;
    UserDialogs &dialogs_;
    QWidget *parent_;
    char separator_;
};

void setLinesVisible(const ResultArea &area, bool visible) {
    for (QWidget *line : area.lines)
        line->setVisible(visible);
}

} // namespace

std::optional<DesignResult> runCalculation(const ResultArea &area, const DesignInput &input, UserDialogs &dialogs,
                                           QWidget *dialogParent, const std::function<void()> &enableSaveAndPrint) {
    // 1. Start.
    area.progressBar->setValue(1);
    area.progressBar->setVisible(true);
    area.printButton->setVisible(false);
    for (QLabel *label : area.values)
        label->clear();
    area.picture->setVisible(false);
    setLinesVisible(area, false);

    // 2. The run, with this area as its observer.
    const char separator = userDecimalSeparator();
    Presenter presenter(area, dialogs, dialogParent, separator);
    const DesignOutcome outcome = calculateDesign(input, presenter, separator);

    if (!outcome.completed()) {
        // 3. The bar stays where the run stopped while the message is shown.
        dialogs.message(dialogParent, QString::fromStdString(outcome.message));
    } else {
        // 4. Completed. The photograph is decoded the first time a result
        // shows it, not at start, when it is hidden.
        if (area.picture->pixmap().isNull())
            area.picture->setPixmap(antennaPhoto());
        area.picture->setVisible(true);
        area.printButton->setVisible(true);
        enableSaveAndPrint();
        setLinesVisible(area, true);
    }

    // 5. End, in both cases.
    area.progressBar->setValue(0);
    area.progressBar->setVisible(false);
    area.calculateButton->setVisible(false);
    return outcome.result;
}

} // namespace quindra
