/*
 * Builds the window in which the user picks the working folder: a folder panel with its path box,
 * and four buttons wired to slots. Creating and deleting go straight to the panel, which shows its
 * own messages. Selecting writes the panel's drive entry and folder to the config record and
 * closes the window only when the writing succeeds. The constructor makes all the controls before
 * it places, captions and orders them, and has the panel load the stored folder last.
 */
#include "ui/folders/workingfolderwindow.h"

#include "ui/common/dialogs.h"
#include "ui/common/windowparts.h"
#include "ui/folders/folderlist.h"
#include "ui/folders/folderpanel.h"
#include "workdir/configfile.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>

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

// The window's texts.
// clang-format off
constexpr ShownText form3Texts[] = {
    {"Form3",    QT_TRANSLATE_NOOP("Form3", "Path Cartella di Lavoro")},
    {"Label1",   QT_TRANSLATE_NOOP("Form3", "Seleziona la Cartella di Lavoro con un Doppio Click")},
    {"Label2",   QT_TRANSLATE_NOOP("Form3", "Percorso di Selezione, Creazione o Cancellazione Cartella")},
    {"Command1", QT_TRANSLATE_NOOP("Form3", "Seleziona Cartella Evidenziata")},
    {"Command2", QT_TRANSLATE_NOOP("Form3", "Crea Nuova Cartella")},
    {"Command4", QT_TRANSLATE_NOOP("Form3", "Elimina Cartella Evidenziata")},
    {"Command3", QT_TRANSLATE_NOOP("Form3", "Fine")},
};
// clang-format on

} // namespace

WorkingFolderWindow::WorkingFolderWindow(UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
    setUpSmallWindow(this, "Form3", QString(), 6930, 6945);
    yellowLabel(this, "Label1", QString(), YellowLabel::heading);
    // Parented to this window, which destroys it. It has to come before the lines below that ask
    // it for its parts.
    panel_ = new FolderPanel(this, true, dialogs);
    // The panel was made with its path box, so this part is not null and can be the caption's
    // buddy.
    yellowLabel(this, "Label2", QString(), YellowLabel::caption)->setBuddy(panel_->part(FolderPanel::Part::pathBox));
    QPushButton *select = commandButton(this, "Command1", QString());
    QPushButton *create = commandButton(this, "Command2", QString());
    QPushButton *remove = commandButton(this, "Command4", QString());
    QPushButton *end = commandButton(this, "Command3", QString());
    placeControls(this, form3Places);
    // The controls were made with empty texts, apart from the panel's, and get their words here,
    // from the same table that a language change uses again.
    showTexts(this, "Form3", form3Texts);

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
    // Each step links a widget to the one before it, hence the start at 1: nine widgets make eight
    // links, from Drive1 to Dir1 up to Command4 to Text2. An entry added to the list joins the
    // chain at its position.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(select, &QPushButton::clicked, this, &WorkingFolderWindow::selectFolderClicked);
    connect(create, &QPushButton::clicked, this, &WorkingFolderWindow::createFolderClicked);
    connect(remove, &QPushButton::clicked, this, &WorkingFolderWindow::deleteFolderClicked);
    connect(end, &QPushButton::clicked, this, &WorkingFolderWindow::endClicked);
    // Escape closes the window as "Fine" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &WorkingFolderWindow::endClicked);

    // Until this call the panel stands on the program's current folder. Loading moves it to the
    // stored folder where that can be opened; a failure shows no message, and the window opens all
    // the same.
    panel_->loadPanel();
    panel_->part(Part::driveList)->setFocus();
}

void WorkingFolderWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // Window and panel keep separate text tables, so a language change needs both calls.
        showTexts(this, "Form3", form3Texts);
        panel_->showTexts();
    }
    QWidget::changeEvent(event);
}

void WorkingFolderWindow::selectWorkingFolder() {
    // The two values are matched to the record's fields by position, so their order matters. The
    // folder is the one the list has open, whatever entry is highlighted in it.
    const ConfigRecord record{panel_->chosenDrive(), panel_->chosenFolder()};
    // On failure the reason is shown and the window stays open, so the user can choose again or
    // leave with "Fine".
    if (const Status stored = writeConfigRecord(record); !stored) {
        dialogs_.message(this, stored.reason());
        return;
    }
    close();
}

void WorkingFolderWindow::selectFolderClicked() { selectWorkingFolder(); }
void WorkingFolderWindow::createFolderClicked() { panel_->createFolder(); }
void WorkingFolderWindow::deleteFolderClicked() { panel_->deleteFolder(); }
// Closes without writing the record, so the stored working folder stays as it was.
void WorkingFolderWindow::endClicked() { close(); }

} // namespace quindra
