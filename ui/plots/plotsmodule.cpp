// The diagrams as a module of their own, loaded by the main window the first
// time "Diagrammi" is opened.
#include "ui/plots/plotswindow.h"

extern "C" Q_DECL_EXPORT quindra::DesignWindow *quindraMakePlotsWindow(quindra::UserDialogs &dialogs,
                                                                       const QString &folder, QWidget *parent) {
    return new quindra::PlotsWindow(dialogs, folder, parent);
}
