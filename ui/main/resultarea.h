// A calculation run in front of the user: the result area of the main window
// listens to the calculation and turns its reports into labels, a progress
// bar and message boxes.
#pragma once

#include "calc/design.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace quindra {

class UserDialogs;

// The controls a run works on.
struct ResultArea {
    std::array<QLabel *, designFieldCount> values{}; // in the order of DesignField
    QProgressBar *progressBar = nullptr;
    QPushButton *printButton = nullptr;     // "Stampa"
    QPushButton *calculateButton = nullptr; // "Esegui Calcolo "
    QLabel *picture = nullptr;              // the photograph, drawn when first shown
    QList<QWidget *> lines;                 // the dimension lines
};

// The user's decimal separator, for the values; "." where the user's is not
// a single ASCII character (the calculation reads back only "." and ",").
char userDecimalSeparator();

// Runs one calculation: clears the area, shows the progress, each value as it
// is stored, the notices and the validation message; on completion shows the
// photograph, calls `enableSaveAndPrint`, and shows the lines. Every run ends
// with the progress bar hidden at 0 and the calculate button hidden. Returns
// the result of a completed run.
std::optional<DesignResult> runCalculation(const ResultArea &area, const DesignInput &input, UserDialogs &dialogs,
                                           QWidget *dialogParent, const std::function<void()> &enableSaveAndPrint);

} // namespace quindra
