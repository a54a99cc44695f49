#include "ui/savedfiles/filemanagerwindow.h"

#include "files/recordfile.h"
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
    yellowLabel(this, "Label2", QStringLiteral("File Selezionato"), YellowLabel::caption)->setBuddy(panel_->text1());
    text3_ = new QLineEdit(modeText(mode_), this);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setVisible(false);
    command1_ = commandButton(this, "Command1", QStringLiteral("Carica File Selezionato"));
    command2_ = commandButton(this, "Command2", QStringLiteral("Elimina File Selezionato"));
    QPushButton *end = commandButton(this, "Command3", QStringLiteral("Fine"));
    command1_->setVisible(false);
    command2_->setVisible(false);
    placeControls(this, form2Places);

    connect(panel_->file1(), &QListView::clicked, this, &FileManagerWindow::file1Clicked);
    // A row reached with the keyboard counts as clicked.
    connect(panel_->file1()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FileManagerWindow::file1CurrentChanged);
    connect(command1_, &QPushButton::clicked, this, &FileManagerWindow::command1Clicked);
    connect(command2_, &QPushButton::clicked, this, &FileManagerWindow::command2Clicked);
    connect(end, &QPushButton::clicked, this, &FileManagerWindow::command3Clicked);
    panel_->loadPanel();
}

void FileManagerWindow::setMode(FileManagerMode mode) {
    mode_ = mode;
    text3_->setText(modeText(mode));
    if (mode == FileManagerMode::apri)
        command2_->setVisible(false);
    else if (mode == FileManagerMode::elimina)
        command1_->setVisible(false);
}

void FileManagerWindow::file1Clicked(const QModelIndex &index) {
    clickedPath_ = panel_->dir1()->path() + QDir::separator() + panel_->fileName(index.row());
    clickedExact_ = panel_->fileNameIsExact(index.row());
    panel_->text1()->setText(clickedPath_);
    if (mode_ == FileManagerMode::apri)
        command1_->setVisible(true);
    if (mode_ == FileManagerMode::elimina)
        command2_->setVisible(true);
}

void FileManagerWindow::file1CurrentChanged(const QModelIndex &current) {
    // A list read anew has no current row: no choice. (A click makes its row
    // current too, and then reports itself: the same choice twice.)
    if (current.isValid())
        file1Clicked(current);
}

QString FileManagerWindow::nameNotHeld(const QString &doing) const {
    if (clickedExact_ || nfiles_ != clickedPath_)
        return QString();
    return QStringLiteral("Il nome del file %1 contiene byte che non formano un testo UTF-8 valido: il file non può "
                          "essere %2")
        .arg(displayPath(nfiles_), doing);
}

void FileManagerWindow::command1Clicked() {
    nfiles_ = panel_->text1()->text();
    if (const QString refused = nameNotHeld(QStringLiteral("aperto")); !refused.isEmpty()) {
        dialogs_.message(this, refused);
        return;
    }
    const auto design = loadDesign(nfiles_);
    if (!design) {
        dialogs_.message(this, design.reason());
        return;
    }
    Q_EMIT designLoaded(design.value(), loadedStatusText(nfiles_));
    close();
}

void FileManagerWindow::command2Clicked() {
    nfiles_ = panel_->text1()->text();
    QString problem = nameNotHeld(QStringLiteral("eliminato"));
    if (problem.isEmpty())
        problem = deletionProblem(nfiles_);
    if (problem.isEmpty()) {
        QFile file(nfiles_);
        if (!file.remove())
            problem =
                QStringLiteral("Impossibile eliminare il file %1: %2").arg(displayPath(nfiles_), file.errorString());
    }
    if (!problem.isEmpty()) {
        dialogs_.message(this, problem);
        return;
    }
    // The deleted file disappears from the lists.
    panel_->dir1()->refresh();
    panel_->refreshFiles();
}

void FileManagerWindow::command3Clicked() { close(); }

QString loadedStatusText(const QString &path) { return loadedFrom + path; }

} // namespace quindra
