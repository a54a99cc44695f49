// The diagrams window as linked into the test, not the program's module of
// it: the maker a test gives the main window.
#pragma once

#include "ui/plots/plotswindow.h"

namespace quindra::testing {

inline DesignWindow *linkedPlotsWindow(UserDialogs &dialogs, const QString &folder, QWidget *parent) {
    return new PlotsWindow(dialogs, folder, parent);
}

} // namespace quindra::testing
