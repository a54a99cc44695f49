#include "ui/savedfiles/fileviewerwindow.h"

#include "ui/common/windowparts.h"
#include "ui/folders/folderpanel.h"

#include <QPushButton>

namespace quindra {

namespace {

// The window's own controls; the panel places its own.
// clang-format off
constexpr Place form4Places[] = {
    {.name = "Label1",   .left = 120,  .top = 120,  .width = 6720, .height = 315},
    {.name = "Command3", .left = 4920, .top = 4560, .width = 1095, .height = 375},
};
// clang-format on

} // namespace

FileViewerWindow::FileViewerWindow(UserDialogs &dialogs, QWidget *parent) : QWidget(parent, Qt::Window) {
    setUpSmallWindow(this, "Form4", QStringLiteral("Gestione Visualizzazione FILE Salvati"), 6930, 5160);
    yellowLabel(this, "Label1", QStringLiteral("Visualizza i FILE Salvati su disco"), YellowLabel::heading);
    panel_ = new FolderPanel(this, false, dialogs);
    QPushButton *end = commandButton(this, "Command3", QStringLiteral("Fine"));
    placeControls(this, form4Places);
    connect(end, &QPushButton::clicked, this, &FileViewerWindow::endClicked);
    panel_->loadPanel();
}

void FileViewerWindow::endClicked() { close(); }

} // namespace quindra
