/*
 * Builds the window for choosing, creating or deleting a working folder, and stores the choice in
 * the configuration record. The panel holds the drive, the folder and the text fields; the buttons
 * act on it or close the window. The record is written from what the panel shows at the moment of
 * selection.
 */
#include "workdir/windows/workingfolderwindow.h"

#include "ui/common/dialogs.h"
#include "ui/common/twips.h"
#include "workdir/configfile.h"
#include "workdir/windows/folderlist.h"
#include "workdir/windows/folderpanel.h"
#include "workdir/windows/windowparts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace quindra {

WorkingFolderWindow::WorkingFolderWindow(UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
    // Comes first because commandButton() fits each caption starting from the window's font.
    setUpFolderWindow(this, "Form3", QStringLiteral("Path Cartella di Lavoro"), 6945);
    yellowLabel(this, "Label1", QStringLiteral("Seleziona la Cartella di Lavoro con un Doppio Click"),
                twipsRect(120, 120, 6720, 315), true);
    panel_ = new FolderPanel(this, true, dialogs);
    yellowLabel(this, "Label2", QStringLiteral("Percorso di Selezione, Creazione o Cancellazione Cartella"),
                twipsRect(120, 4440, 4575, 255), false);
    QPushButton *select = commandButton(this, "Command1", QStringLiteral("Seleziona Cartella Evidenziata"),
                                        twipsRect(120, 5160, 2415, 495));
    QPushButton *create =
        commandButton(this, "Command2", QStringLiteral("Crea Nuova Cartella"), twipsRect(4320, 5160, 2055, 495));
    QPushButton *remove = commandButton(this, "Command4", QStringLiteral("Elimina Cartella Evidenziata"),
                                        twipsRect(4320, 5760, 2055, 495));
    QPushButton *end = commandButton(this, "Command3", QStringLiteral("Fine"), twipsRect(720, 5880, 1095, 375));

    // Focus order: Drive1, Dir1, File1, Command1, Text1, Command2, Command3, Command4, Text2.
    const QList<QWidget *> order = {
        panel_->drive1(), panel_->dir1(), panel_->file1(), select, panel_->text1(), create, end,
        remove,           panel_->text2()};
    // Links each widget to the one before it, nine widgets in eight calls, so the order of the
    // list is the order of the Tab key.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(select, &QPushButton::clicked, this, &WorkingFolderWindow::command1Clicked);
    connect(create, &QPushButton::clicked, this, &WorkingFolderWindow::command2Clicked);
    connect(remove, &QPushButton::clicked, this, &WorkingFolderWindow::command4Clicked);
    connect(end, &QPushButton::clicked, this, &WorkingFolderWindow::command3Clicked);

    // Loaded once the widgets and connections are in place; the focus then starts on the first
    // widget of the Tab order.
    panel_->loadPanel();
    panel_->drive1()->setFocus();
}

// Closes only when the record was written. On a failure the reason is shown and the window stays
// open with its selection, so the user can try again or choose another folder.
void WorkingFolderWindow::selectWorkingFolder() {
    const ConfigRecord record{panel_->drive1()->currentText(), panel_->dir1()->path()};
    if (const Status stored = writeConfigRecord(record); !stored) {
        dialogs_.message(this, stored.reason());
        return;
    }
    // The window is set to be deleted on closing, so nothing should use it after this call.
    close();
}

void WorkingFolderWindow::command1Clicked() { selectWorkingFolder(); }
// Creating and deleting are left to the panel, and the window stays open after either; neither
// writes the configuration record from here.
void WorkingFolderWindow::command2Clicked() { panel_->createFolder(); }
void WorkingFolderWindow::command4Clicked() { panel_->deleteFolder(); }
void WorkingFolderWindow::command3Clicked() { close(); }

} // namespace quindra
