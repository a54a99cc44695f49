#include "files/windows/filemanagerwindow.h"

#include "calc/catalogue.h"
#include "files/designfile.h"
#include "files/recordfile.h"
#include "files/windows/designtarget.h"
#include "ui/common/dialogs.h"
#include "ui/common/twips.h"
#include "workdir/windows/folderlist.h"
#include "workdir/windows/folderpanel.h"
#include "workdir/windows/windowparts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace quindra {

namespace {

const QString loadedFrom = QStringLiteral("I Dati Attulamente Impostati Provengono dal File : ");

// Why a deletion would not do what the user asked, or an empty text.
QString deletionProblem(const QString &path) {
    if (const QString reason = notAFileReason(path); !reason.isEmpty())
        return reason;
    if (isReadOnly(QFileInfo(path)))
        return QStringLiteral("Il file %1 è di sola lettura e non è stato eliminato").arg(displayPath(path));
    return QString();
}

} // namespace

FileManagerWindow::FileManagerWindow(DesignTarget &target, UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window), target_(target), dialogs_(dialogs) {
    setUpFolderWindow(this, "Form2", QStringLiteral("Gestione  FILE Salvati"), 5880);
    yellowLabel(this, "Label1", QStringLiteral("Seleziona il FILE  con un Doppio Click"),
                twipsRect(120, 120, 6720, 315), true);
    panel_ = new FolderPanel(this, true, dialogs);
    yellowLabel(this, "Label2", QStringLiteral("File Selezionato"), twipsRect(120, 4440, 4575, 255), false);
    text3_ = new QLineEdit(QStringLiteral("Text3"), this);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setGeometry(twipsRect(5040, 4320, 1575, 285));
    text3_->setVisible(false);
    command1_ =
        commandButton(this, "Command1", QStringLiteral("Carica File Selezionato"), twipsRect(120, 5160, 1935, 495));
    command2_ =
        commandButton(this, "Command2", QStringLiteral("Elimina File Selezionato"), twipsRect(2520, 5160, 1935, 495));
    QPushButton *end = commandButton(this, "Command3", QStringLiteral("Fine"), twipsRect(4920, 5280, 1095, 375));
    command1_->setVisible(false);
    command2_->setVisible(false);

    connect(panel_->file1(), &QListView::clicked, this, &FileManagerWindow::file1Clicked);
    connect(command1_, &QPushButton::clicked, this, &FileManagerWindow::command1Clicked);
    connect(command2_, &QPushButton::clicked, this, &FileManagerWindow::command2Clicked);
    connect(end, &QPushButton::clicked, this, &FileManagerWindow::command3Clicked);
    panel_->loadPanel();
}

void FileManagerWindow::setMode(const QString &mode) {
    text3_->setText(mode);
    if (mode == QStringLiteral("Apri"))
        command2_->setVisible(false);
    else if (mode == QStringLiteral("Elimina"))
        command1_->setVisible(false);
}

void FileManagerWindow::file1Clicked(const QModelIndex &index) {
    panel_->text1()->setText(panel_->dir1()->path() + QDir::separator() + panel_->fileName(index.row()));
    if (text3_->text() == QStringLiteral("Apri"))
        command1_->setVisible(true);
    if (text3_->text() == QStringLiteral("Elimina"))
        command2_->setVisible(true);
}

void FileManagerWindow::command1Clicked() {
    nfiles_ = panel_->text1()->text();
    const auto record = readDesignFile(nfiles_);
    if (!record) {
        dialogs_.message(this, record.reason());
        return;
    }
    const DesignFileRecord &fd = record.value();
    const auto waveguide = readPosition(fd.waveguideIndexText, static_cast<int>(waveguideCatalogue.size()));
    const auto slots = readPosition(fd.slotIndexText, static_cast<int>(slotCountChoices.size()));
    if (!waveguide || !slots) {
        dialogs_.message(this, QStringLiteral("Il file %1 non contiene un disegno valido: la posizione \"%2\" non è "
                                              "nella lista")
                                   .arg(displayPath(nfiles_), !waveguide ? fd.waveguideIndexText : fd.slotIndexText));
        return;
    }
    target_.takeLoadedDesign(*waveguide, fd.frequencyText, fd.widthText, fd.heightText, *slots, loadedFrom + nfiles_);
    close();
}

void FileManagerWindow::command2Clicked() {
    nfiles_ = panel_->text1()->text();
    QString problem = deletionProblem(nfiles_);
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

FileViewerWindow::FileViewerWindow(UserDialogs &dialogs, QWidget *parent) : QWidget(parent, Qt::Window) {
    setUpFolderWindow(this, "Form4", QStringLiteral("Gestione Visualizzazione FILE Salvati"), 5160);
    yellowLabel(this, "Label1", QStringLiteral("Visualizza i FILE Salvati su disco"), twipsRect(120, 120, 6720, 315),
                true);
    panel_ = new FolderPanel(this, false, dialogs);
    QPushButton *end = commandButton(this, "Command3", QStringLiteral("Fine"), twipsRect(4920, 4560, 1095, 375));
    connect(end, &QPushButton::clicked, this, &FileViewerWindow::command3Clicked);
    panel_->loadPanel();
}

void FileViewerWindow::command3Clicked() { close(); }

} // namespace quindra
