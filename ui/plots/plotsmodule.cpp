// The diagrams as a module of their own, loaded by the main window the first
// time "Diagrammi" is opened. The module carries its own copy of the code
// below the windows: the program hands it its translator first, so that the
// window speaks the program's language.
#include "ui/plots/plotswindow.h"
#include "wording/phrase.h"

extern "C" Q_DECL_EXPORT void quindraUseTranslator(quindra::PhraseTranslator translator) {
    quindra::setPhraseTranslator(translator);
}

extern "C" Q_DECL_EXPORT quindra::DesignWindow *quindraMakePlotsWindow(quindra::UserDialogs &dialogs,
                                                                       const QString &folder, QWidget *parent) {
    return new quindra::PlotsWindow(dialogs, folder, parent);
}
