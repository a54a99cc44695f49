#include "ui/savedfiles/filemanagerwindow.h"

#include "files/paths.h"
#include "ui/common/dialogs.h"
#include "ui/common/windowparts.h"
#include "ui/folders/folderlist.h"
#include "ui/folders/folderpanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace quindra {

namespace {

const QString loadedFrom = QStringLiteral("I Dati Attulamente Impostati Provengono dal File : ");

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
    return {};
}

// Why a deletion would not do what the user asked, or an empty text.
QString deletionProblem(const QString &path) {
    if (const QString reason = notAFileReason(path); !reason.isEmpty())
        return reason;
    if (isReadOnly(QFileInfo(path)))
        return QStringLiteral("Il file %1 è di sola lettura e non è stato eliminato").arg(displayPath(path));
    return QString();
}

} // namespace

FileManagerWindow::FileManagerWindow(UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), dialogs_(dialogs) {
    setUpSmallWindow(this, "Form2", QStringLiteral("Gestione  FILE Salvati"), 6930, 5880);
    yellowLabel(this, "Label1", QStringLiteral("Seleziona il FILE  con un Doppio Click"), YellowLabel::heading);
    panel_ = new FolderPanel(this, true, dialogs);
    yellowLabel(this, "Label2", QStringLiteral("File Selezionato"), YellowLabel::caption)
        ->setBuddy(panel_->part(FolderPanel::Part::pathBox));
    modeBox_ = new QLineEdit(modeText(mode_), this);
    modeBox_->setObjectName(QStringLiteral("Text3"));
    modeBox_->setVisible(false);
    loadButton_ = commandButton(this, "Command1", QStringLiteral("Carica File Selezionato"));
    deleteButton_ = commandButton(this, "Command2", QStringLiteral("Elimina File Selezionato"));
    QPushButton *end = commandButton(this, "Command3", QStringLiteral("Fine"));
    loadButton_->setVisible(false);
    deleteButton_->setVisible(false);
    placeControls(this, form2Places);

    connect(panel_, &FolderPanel::fileClicked, this, &FileManagerWindow::fileClicked);
    // A row reached with the keyboard counts as clicked.
    connect(panel_, &FolderPanel::fileHighlighted, this, &FileManagerWindow::fileHighlighted);
    connect(loadButton_, &QPushButton::clicked, this, &FileManagerWindow::loadClicked);
    connect(deleteButton_, &QPushButton::clicked, this, &FileManagerWindow::deleteClicked);
    connect(end, &QPushButton::clicked, this, &FileManagerWindow::endClicked);
    panel_->loadPanel();
}

void FileManagerWindow::setMode(FileManagerMode mode) {
    mode_ = mode;
    modeBox_->setText(modeText(mode));
    if (mode == FileManagerMode::apri)
        deleteButton_->setVisible(false);
    else if (mode == FileManagerMode::elimina)
        loadButton_->setVisible(false);
}

void FileManagerWindow::fileClicked(int row) {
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

QString FileManagerWindow::nameNotHeld(const QString &doing) const {
    if (clickedExact_ || chosenFile_ != clickedPath_)
        return QString();
    return QStringLiteral("Il nome del file %1 contiene byte che non formano un testo UTF-8 valido: il file non può "
                          "essere %2")
        .arg(displayPath(chosenFile_), doing);
}

void FileManagerWindow::loadClicked() {
    chosenFile_ = panel_->pathBoxText();
    if (const QString refused = nameNotHeld(QStringLiteral("aperto")); !refused.isEmpty()) {
        dialogs_.message(this, refused);
        return;
    }
    const auto design = loadDesign(chosenFile_);
    if (!design) {
        dialogs_.message(this, design.reason());
        return;
    }
    Q_EMIT designLoaded(design.value(), loadedStatusText(chosenFile_));
    close();
}

void FileManagerWindow::deleteClicked() {
    chosenFile_ = panel_->pathBoxText();
    QString problem = nameNotHeld(QStringLiteral("eliminato"));
    if (problem.isEmpty())
        problem = deletionProblem(chosenFile_);
    if (problem.isEmpty()) {
        QFile file(chosenFile_);
        if (!file.remove())
            problem = QStringLiteral("Impossibile eliminare il file %1: %2")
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

QString loadedStatusText(const QString &path) { return loadedFrom + path; }

} // namespace quindra
