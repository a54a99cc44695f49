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
        ->setBuddy(panel_->part(FolderPanel::Part::pathBox));
    QPushButton *select = commandButton(this, "Command1", QStringLiteral("Seleziona Cartella Evidenziata"));
    QPushButton *create = commandButton(this, "Command2", QStringLiteral("Crea Nuova Cartella"));
    QPushButton *remove = commandButton(this, "Command4", QStringLiteral("Elimina Cartella Evidenziata"));
    QPushButton *end = commandButton(this, "Command3", QStringLiteral("Fine"));
    placeControls(this, form3Places);

    // Focus order: Drive1, Dir1, File1, Command1, Text1, Command2, Command3, Command4, Text2.
    using Part = FolderPanel::Part;
    const QList<QWidget *> order = {panel_->part(Part::driveList),
                                    panel_->part(Part::folderList),
                                    panel_->part(Part::fileList),
                                    select,
                                    panel_->part(Part::pathBox),
                                    create,
                                    end,
                                    remove,
                                    panel_->part(Part::storedFolderBox)};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(select, &QPushButton::clicked, this, &WorkingFolderWindow::selectFolderClicked);
    connect(create, &QPushButton::clicked, this, &WorkingFolderWindow::createFolderClicked);
    connect(remove, &QPushButton::clicked, this, &WorkingFolderWindow::deleteFolderClicked);
    connect(end, &QPushButton::clicked, this, &WorkingFolderWindow::endClicked);

    panel_->loadPanel();
    panel_->part(Part::driveList)->setFocus();
}

void WorkingFolderWindow::selectWorkingFolder() {
    const ConfigRecord record{panel_->chosenDrive(), panel_->chosenFolder()};
    if (const Status stored = writeConfigRecord(record); !stored) {
        dialogs_.message(this, stored.reason());
        return;
    }
    close();
}

void WorkingFolderWindow::selectFolderClicked() { selectWorkingFolder(); }
void WorkingFolderWindow::createFolderClicked() { panel_->createFolder(); }
void WorkingFolderWindow::deleteFolderClicked() { panel_->deleteFolder(); }
void WorkingFolderWindow::endClicked() { close(); }

} // namespace quindra
