/*
 * Shows a folder panel in a small fixed-layout window, with a heading and one closing button. The
 * constructor builds the controls, places them and fills in their texts, and only then asks the
 * panel to load. After that the window handles just language changes and closing; the rest is left
 * to the panel.
 */
#include "ui/savedfiles/fileviewerwindow.h"

#include "ui/common/windowparts.h"
#include "ui/folders/folderpanel.h"

#include <QEvent>
#include <QPushButton>
#include <QShortcut>

namespace quindra {

namespace {

// The window's own controls; the panel places its own.
// clang-format off
constexpr Place form4Places[] = {
    {.name = "Label1",   .left = 120,  .top = 120,  .width = 6720, .height = 315},
    {.name = "Command3", .left = 4920, .top = 4560, .width = 1095, .height = 375},
};
// clang-format on

// The window's texts.
// clang-format off
constexpr ShownText form4Texts[] = {
    {"Form4",    QT_TRANSLATE_NOOP("Form4", "Gestione Visualizzazione FILE Salvati")},
    {"Label1",   QT_TRANSLATE_NOOP("Form4", "Visualizza i FILE Salvati su disco")},
    {"Command3", QT_TRANSLATE_NOOP("Form4", "Fine")},
};
// clang-format on

} // namespace

FileViewerWindow::FileViewerWindow(UserDialogs &dialogs, QWidget *parent) : QWidget(parent, Qt::Window) {
    setUpSmallWindow(this, "Form4", QString(), 6930, 5160);
    yellowLabel(this, "Label1", QString(), YellowLabel::heading);
    panel_ = new FolderPanel(this, false, dialogs);
    QPushButton *end = commandButton(this, "Command3", QString());
    placeControls(this, form4Places);
    showTexts(this, "Form4", form4Texts);
    connect(end, &QPushButton::clicked, this, &FileViewerWindow::endClicked);
    // Escape closes the window as "Fine" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &FileViewerWindow::endClicked);
    // Comes last, when the panel has its place and the window its texts and connections.
    panel_->loadPanel();
}

// The window's own texts and the panel's are renewed separately, since form4Texts holds none of
// the panel's. Every event still goes on to QWidget, whatever its type.
void FileViewerWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        showTexts(this, "Form4", form4Texts);
        panel_->showTexts();
    }
    QWidget::changeEvent(event);
}

void FileViewerWindow::endClicked() { close(); }

} // namespace quindra
