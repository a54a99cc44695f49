/*
 * Turns a file picked in the folder panel into a path, then loads or deletes the design at that
 * path. A click writes the path to the panel's box and reveals the one button the mode allows; the
 * button's command reads the box back, so the text there at that moment decides which file is
 * acted on. Until setMode gives a mode, clicks fill the box but reveal no button. Loading emits
 * designLoaded and closes the window, while deleting keeps it open and refreshes the panel. A
 * failure in either shows a message and leaves the window open.
 */
#include "ui/savedfiles/filemanagerwindow.h"

#include "files/paths.h"
#include "files/translated.h"
#include "ui/common/dialogs.h"
#include "ui/common/windowparts.h"
#include "ui/folders/folderlist.h"
#include "ui/folders/folderpanel.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>

namespace quindra {

namespace {

// The window's texts.
// clang-format off
constexpr ShownText form2Texts[] = {
    {"Form2",    QT_TRANSLATE_NOOP("Form2", "Gestione  FILE Salvati")},
    {"Label1",   QT_TRANSLATE_NOOP("Form2", "Seleziona il FILE  con un Doppio Click")},
    {"Label2",   QT_TRANSLATE_NOOP("Form2", "File Selezionato")},
    {"Command1", QT_TRANSLATE_NOOP("Form2", "Carica File Selezionato")},
    {"Command2", QT_TRANSLATE_NOOP("Form2", "Elimina File Selezionato")},
    {"Command3", QT_TRANSLATE_NOOP("Form2", "Fine")},
};
// clang-format on

// The window's own controls; the panel places its own.
// clang-format off
constexpr Place form2Places[] = {
    {.name = "Label1",   .left = 120,  .top = 120,  .width = 6720, .height = 315},
    {.name = "Label2",   .left = 120,  .top = 4440, .width = 4575, .height = 255},
    {.name = "Text3",    .left = 5040, .top = 4320, .width = 1575, .height = 285},
    {.name = "Command1", .left = 120,  .top = 5160, .width = 1935, .height = 495},
    {.name = "Command2", .left = 2520, .top = 5160, .width = 1935, .height = 495},
    {.name = "Command3", .left = 4920, .top = 5280, .width = 1095, .height = 375},
};
// clang-format on

// The mode's text, as the hidden mode box shows it.
QString modeText(FileManagerMode mode) {
    switch (mode) {
    case FileManagerMode::none: return QStringLiteral("Text3");
    case FileManagerMode::apri: return QStringLiteral("Apri");
    case FileManagerMode::elimina: return QStringLiteral("Elimina");
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return {};
}

// Why a deletion would not do what the user asked, or an empty text.
QString deletionProblem(const QString &path) {
    if (const QString reason = notAFileReason(path); !reason.isEmpty())
        return reason;
    // On Unix, removing a file needs write permission on its folder, not on the file itself, so
    // without this test a read-only design could be deleted there.
    if (isReadOnly(QFileInfo(path)))
        return translated("Form2", "Il file %1 è di sola lettura e non è stato eliminato").arg(displayPath(path));
    return QString();
}

} // namespace

FileManagerWindow::FileManagerWindow(UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
    // The titles and captions start empty because showTexts fills them from form2Texts below, the
    // same table a language change uses. The controls must exist before placeControls and
    // showTexts run, as both tables refer to them by name.
    setUpSmallWindow(this, "Form2", QString(), 6930, 5880);
    yellowLabel(this, "Label1", QString(), YellowLabel::heading);
    panel_ = new FolderPanel(this, true, dialogs);
    yellowLabel(this, "Label2", QString(), YellowLabel::caption)->setBuddy(panel_->part(FolderPanel::Part::pathBox));
    modeBox_ = new QLineEdit(modeText(mode_), this);
    modeBox_->setObjectName(QStringLiteral("Text3"));
    modeBox_->setVisible(false);
    loadButton_ = commandButton(this, "Command1", QString());
    deleteButton_ = commandButton(this, "Command2", QString());
    QPushButton *end = commandButton(this, "Command3", QString());
    // Both commands stay hidden until a file is clicked, so neither can be pressed before there is
    // a choice.
    loadButton_->setVisible(false);
    deleteButton_->setVisible(false);
    placeControls(this, form2Places);
    showTexts(this, "Form2", form2Texts);

    connect(panel_, &FolderPanel::fileClicked, this, &FileManagerWindow::fileClicked);
    // A row reached with the keyboard counts as clicked.
    connect(panel_, &FolderPanel::fileHighlighted, this, &FileManagerWindow::fileHighlighted);
    connect(loadButton_, &QPushButton::clicked, this, &FileManagerWindow::loadClicked);
    connect(deleteButton_, &QPushButton::clicked, this, &FileManagerWindow::deleteClicked);
    connect(end, &QPushButton::clicked, this, &FileManagerWindow::endClicked);
    // Escape closes the window as "Fine" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &FileManagerWindow::endClicked);
    // Runs after the connections, so a signal sent while the panel fills already finds its slot.
    panel_->loadPanel();
}

void FileManagerWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        showTexts(this, "Form2", form2Texts);
        panel_->showTexts();
    }
    QWidget::changeEvent(event);
}

// Only hides buttons; showing one is left to fileClicked. Going from apri to elimina with the load
// button on screen hides it, and the delete button appears at the next click on a file.
void FileManagerWindow::setMode(FileManagerMode mode) {
    mode_ = mode;
    modeBox_->setText(modeText(mode));
    if (mode == FileManagerMode::apri)
        deleteButton_->setVisible(false);
    else if (mode == FileManagerMode::elimina)
        loadButton_->setVisible(false);
}

void FileManagerWindow::fileClicked(int row) {
    // The path and its exactness flag must change together, as nameNotHeld judges the flag by
    // comparing this path with the box.
    clickedPath_ = panel_->chosenFolder() + QDir::separator() + panel_->fileName(row);
    clickedExact_ = panel_->fileNameIsExact(row);
    panel_->setPathBoxText(clickedPath_);
    if (mode_ == FileManagerMode::apri)
        loadButton_->setVisible(true);
    if (mode_ == FileManagerMode::elimina)
        deleteButton_->setVisible(true);
}

void FileManagerWindow::fileHighlighted(int row) {
    // (A click makes its row current too, and then reports itself: the same
    // choice twice.)
    fileClicked(row);
}

QString FileManagerWindow::nameNotHeld(const char *refusal) const {
    // The flag speaks only for the row clicked last. If that row's name is inexact but the box now
    // holds another path, the comparison differs and the command goes on to its ordinary checks.
    // Callers must set chosenFile_ first.
    if (clickedExact_ || chosenFile_ != clickedPath_)
        return QString();
    return translated("Form2", refusal).arg(displayPath(chosenFile_));
}

void FileManagerWindow::loadClicked() {
    chosenFile_ = panel_->pathBoxText();
    if (const QString refused =
            nameNotHeld(QT_TRANSLATE_NOOP("Form2", "Il nome del file %1 contiene byte che non formano un testo "
                                                   "UTF-8 valido: il file non può essere aperto"));
        !refused.isEmpty()) {
        dialogs_.message(this, refused);
        return;
    }
    const auto design = loadDesign(chosenFile_);
    if (!design) {
        dialogs_.message(this, design.reason());
        return;
    }
    // The design is local to this function and passed by reference; a directly connected receiver
    // finishes with it before the window closes.
    Q_EMIT designLoaded(design.value(), chosenFile_);
    close();
}

void FileManagerWindow::deleteClicked() {
    chosenFile_ = panel_->pathBoxText();
    QString problem =
        nameNotHeld(QT_TRANSLATE_NOOP("Form2", "Il nome del file %1 contiene byte che non formano "
                                               "un testo UTF-8 valido: il file non può essere eliminato"));
    // The first problem found is the one reported, and the file is touched only when there is
    // none.
    if (problem.isEmpty())
        problem = deletionProblem(chosenFile_);
    if (problem.isEmpty()) {
        QFile file(chosenFile_);
        // Both values go into one arg call, so a "%2" inside the file name is not taken for a
        // placeholder.
        if (!file.remove())
            problem = translated("Form2", "Impossibile eliminare il file %1: %2")
                          .arg(displayPath(chosenFile_), file.errorString());
    }
    if (!problem.isEmpty()) {
        dialogs_.message(this, problem);
        return;
    }
    // The deleted file disappears from the lists.
    panel_->refresh();
}

void FileManagerWindow::endClicked() { close(); }

QString loadedStatusText(const QString &path) {
    // The path is appended after translation, so a translated text must keep its trailing space.
    return translated("Form2", "I Dati Attulamente Impostati Provengono dal File : ") + path;
}

} // namespace quindra
