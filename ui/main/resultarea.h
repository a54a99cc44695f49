// A calculation run in front of the user: the result area of the main window
// follows the run's steps and turns them into values, a progress bar and
// message boxes. Which of its parts show is the main window's state.
#pragma once

#include "calc/design.h"

#include <array>

class QLabel;
class QProgressBar;
class QWidget;

namespace quindra {

class UserDialogs;

// The controls a run writes in.
struct ResultArea {
    std::array<QLabel *, designFieldCount> values{}; // in the order of DesignField
    QProgressBar *progressBar = nullptr;
};

// Runs one calculation of `input`: clears the values, moves the progress bar
// and shows each value as it is stored, the notice of a failed search and,
// with the bar still where the run stopped, the message of a refused run.
// Numbers are written with the user's decimal separator.
Design runCalculation(const ResultArea &area, const DesignInput &input, UserDialogs &dialogs, QWidget *dialogParent);

} // namespace quindra
