#include "ui/folders/workingfolderwindow.h"

#include "ui/common/dialogs.h"
#include "ui/common/windowparts.h"
#include "ui/folders/folderlist.h"
#include "ui/folders/folderpanel.h"
#include "workdir/configfile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace quindra {

namespace {

// The window's own controls; the panel places its own.
// clang-format off
constexpr Place form3Places[] = {
    {.name = "Label1",   .left = 120,  .top = 120,  .width = 6720, .height = 315},
    {.name = "Label2",   .left = 120,  .top = 4440, .width = 4575, .height = 255},
    {.name = "Command1", .left = 120,  .top = 5160, .width = 2415, .height = 495},
    {.name = "Command2", .left = 4320, .top = 5160, .width = 2055, .height = 495},
    {.name = "Command4", .left = 4320, .top = 5760, .width = 2055, .height = 495},
    {.name = "Command3", .left = 720,  .top = 5880, .width = 1095, .height = 375},
};
// clang-format on

} // namespace

WorkingFolderWindow::WorkingFolderWindow(UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
    setUpSmallWindow(this, "Form3", QStringLiteral("Path Cartella di Lavoro"), 6930, 6945);
    yellowLabel(this, "Label1", QStringLiteral("Seleziona la Cartella di Lavoro con un Doppio Click"),
                YellowLabel::heading);
    panel_ = new FolderPanel(this, true, dialogs);
    yellowLabel(this, "Label2", QStringLiteral("Percorso di Selezione, Creazione o Cancellazione Cartella"),
                YellowLabel::caption)
        ->setBuddy(panel_->text1());
    QPushButton *select = commandButton(this, "Command1", QStringLiteral("Seleziona Cartella Evidenziata"));
    QPushButton *create = commandButton(this, "Command2", QStringLiteral("Crea Nuova Cartella"));
    QPushButton *remove = commandButton(this, "Command4", QStringLiteral("Elimina Cartella Evidenziata"));
    QPushButton *end = commandButton(this, "Command3", QStringLiteral("Fine"));
    placeControls(this, form3Places);

    // Focus order: Drive1, Dir1, File1, Command1, Text1, Command2, Command3, Command4, Text2.
    const QList<QWidget *> order = {
        panel_->drive1(), panel_->dir1(), panel_->file1(), select, panel_->text1(), create, end,
        remove,           panel_->text2()};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(select, &QPushButton::clicked, this, &WorkingFolderWindow::command1Clicked);
    connect(create, &QPushButton::clicked, this, &WorkingFolderWindow::command2Clicked);
    connect(remove, &QPushButton::clicked, this, &WorkingFolderWindow::command4Clicked);
    connect(end, &QPushButton::clicked, this, &WorkingFolderWindow::command3Clicked);

    panel_->loadPanel();
    panel_->drive1()->setFocus();
}

void WorkingFolderWindow::selectWorkingFolder() {
    const ConfigRecord record{panel_->drive1()->currentText(), panel_->dir1()->path()};
    if (const Status stored = writeConfigRecord(record); !stored) {
        dialogs_.message(this, stored.reason());
        return;
    }
    close();
}

void WorkingFolderWindow::command1Clicked() { selectWorkingFolder(); }
void WorkingFolderWindow::command2Clicked() { panel_->createFolder(); }
void WorkingFolderWindow::command4Clicked() { panel_->deleteFolder(); }
void WorkingFolderWindow::command3Clicked() { close(); }

} // namespace quindra
