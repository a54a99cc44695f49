#include "ui/folders/folderpanel.h"

#include "files/recordfile.h"
#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/common/windowparts.h"
#include "ui/folders/folderlist.h"
#include "workdir/configfile.h"
#include "workdir/drives.h"
#include "workdir/folderlisting.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

namespace quindra {

namespace {

const QString cannotDeleteDefault = QStringLiteral("Non è possibile Eliminare la Cartella di Defautl");
const QString cannotDelete =
    QStringLiteral("La cartella selezionata contiene altre cartelle o file - Non è possibile eliminarla");
const QString createPrompt = QStringLiteral("Inserire Nome della Cartella da Creare :");

// The panel's places, the same in the three windows.
// clang-format off
constexpr Place panelPlaces[] = {
    {.name = "Drive1", .left = 120,  .top = 600,  .width = 1935, .height = 315},
    {.name = "Label3", .left = 2160, .top = 600,  .width = 4575, .height = 255},
    {.name = "Text2",  .left = 120,  .top = 960,  .width = 6615, .height = 285},
    {.name = "Dir1",   .left = 120,  .top = 1440, .width = 3015, .height = 2790},
    {.name = "File1",  .left = 3240, .top = 1440, .width = 3495, .height = 2820},
};
constexpr Place pathBoxPlace = {.name = "Text1", .left = 120, .top = 4680, .width = 6615, .height = 285};
// clang-format on

} // namespace

FolderPanel::FolderPanel(QWidget *client, bool withPathBox, UserDialogs &dialogs)
    : QObject(client), dialogs_(dialogs), client_(client) {
    drive1_ = new QComboBox(client);
    drive1_->setObjectName(QStringLiteral("Drive1"));

    label3_ =
        yellowLabel(client, "Label3", QStringLiteral("Percorso della Cartella di Lavoro Precedentemente Memorizzata"),
                    YellowLabel::caption);
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The window's face is too wide for this long marker in its place: its
    // narrow cut keeps it whole.
    label3_->setFont(legacyFont(FontFace::smallFonts, 8.25, false));
    label3_->setVisible(false);

    text2_ = new QLineEdit(client);
    text2_->setObjectName(QStringLiteral("Text2"));

    dir1_ = new FolderList(client);
    dir1_->setObjectName(QStringLiteral("Dir1"));

    file1_ = new QListView(client);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    file1_->setUniformItemSizes(true);
    files_ = new QStringListModel(file1_);
    file1_->setModel(files_);

    if (withPathBox) {
        text1_ = new QLineEdit(client);
        text1_->setObjectName(QStringLiteral("Text1"));
        placeControls(client, {&pathBoxPlace, 1});
    }
    placeControls(client, panelPlaces);

    // Screen readers: the lists have no caption of their own on the window.
    drive1_->setAccessibleName(QStringLiteral("Unità"));
    dir1_->setAccessibleName(QStringLiteral("Cartelle"));
    file1_->setAccessibleName(QStringLiteral("File"));
    text2_->setAccessibleName(label3_->text());

    // At creation the lists stand on the program's current drive and folder.
    fillDrives();
    const QString drive = drives::currentDrive();
    if (!dir1_->setPath(drives::currentFolder(drive)))
        dir1_->setPath(drive);
    refreshFiles();

    connect(drive1_, &QComboBox::activated, this, &FolderPanel::driveChanged);
    connect(dir1_, &FolderList::changed, this, &FolderPanel::folderChanged);
    connect(dir1_, &FolderList::openFailed, this, &FolderPanel::folderOpenFailed);
    connect(dir1_, &FolderList::nameNotHeld, this, &FolderPanel::folderNameNotHeld);
}

void FolderPanel::fillDrives() {
    const QString current = drives::currentDrive();
    for (const drives::Drive &drive : drives::list()) {
        drive1_->addItem(drives::entryText(drive), drive.root);
        if (drive.root == current)
            drive1_->setCurrentIndex(drive1_->count() - 1);
    }
    shownDrive_ = drive1_->currentIndex();
}

void FolderPanel::refreshFiles() {
    FolderEntries listed = listFiles(dir1_->path());
    filesExact_ = std::move(listed.exact);
    files_->setStringList(listed.names);
}

QString FolderPanel::fileName(int row) const { return files_->index(row).data().toString(); }

bool FolderPanel::fileNameIsExact(int row) const { return row >= 0 && row < filesExact_.size() && filesExact_[row]; }

bool FolderPanel::isStoredFolder(const QString &folder) const {
    return !patprec_.isEmpty() && folder.toUpper() == patprec_.toUpper();
}

void FolderPanel::loadPanel() {
    // Steps 1 to 6; any failure skips to step 7.
    [this] {
        const auto record = readConfigRecord(configPanelRecordSize);
        if (!record)
            return;
        const ConfigRecord &stored = record.value();
        patprec_ = stored.workingFolder;
        if (!stored.driveText.isEmpty()) {
            const auto drive = drives::fromEntry(stored.driveText);
            if (!drive || !drives::isReady(*drive))
                return;
            drives::setCurrentDrive(drive->root);
        }
        // The drive list keeps the drive it showed at creation.
        const auto shown = drives::fromEntry(drive1_->currentText());
        if (!shown || !drives::isReady(*shown) || !dir1_->setPath(drives::currentFolder(shown->root)))
            return;
        if (!stored.workingFolder.isEmpty() && !dir1_->setPath(stored.workingFolder))
            return;
        text2_->setText(stored.workingFolder);
    }();
    if (text1_)
        text1_->setText(dir1_->path());
    label3_->setVisible(true);
}

void FolderPanel::folderChanged() {
    refreshFiles();
    if (text1_)
        text1_->setText(dir1_->path());
    label3_->setVisible(isStoredFolder(dir1_->path()));
    // The folder list has just been read from the disk: nothing to re-read.
}

void FolderPanel::driveChanged(int index) {
    // Choosing the entry that is already chosen is no change.
    if (index == shownDrive_)
        return;
    const auto drive = drives::fromEntry(drive1_->itemText(index));
    const auto refuse = [&](const QString &why) {
        dialogs_.message(client_->window(), why);
        drive1_->setCurrentIndex(shownDrive_);
    };
    if (!drive || !drives::isReady(*drive))
        return refuse(QStringLiteral("L'unità %1 non è pronta").arg(drive1_->itemText(index)));
    if (!dir1_->setPath(drives::currentFolder(drive->root)) && !dir1_->setPath(drive->root))
        return refuse(QStringLiteral("Impossibile aprire l'unità %1").arg(drive1_->itemText(index)));
    drives::setCurrentDrive(drive->root);
    shownDrive_ = index;
}

void FolderPanel::folderOpenFailed(const QString &folder) {
    dialogs_.message(client_->window(), QStringLiteral("Impossibile aprire la cartella %1").arg(folder));
}

void FolderPanel::folderNameNotHeld(const QString &folder) {
    dialogs_.message(client_->window(), QStringLiteral("Il nome della cartella %1 contiene byte che non formano un "
                                                       "testo UTF-8 valido: la cartella non può essere aperta")
                                            .arg(folder));
}

void FolderPanel::createFolder() {
    const QString here = dir1_->path();
    if (const auto drive = drives::containing(here))
        drives::setCurrentFolder(drive->root, here);
    const QString name = dialogs_.input(client_->window(), createPrompt);
    if (name.isEmpty()) {
        dir1_->refresh();
        return;
    }
    if (!isPlainFileName(name)) {
        dialogs_.message(client_->window(),
                         QStringLiteral("Nome della Cartella non valido - Il nome non può contenere \"/\", \"\\\" o "
                                        "caratteri di controllo né essere \".\" o \"..\": la Cartella non è "
                                        "stata creata"));
        return;
    }
    // The new folder goes inside the folder the list shows, whatever drive the
    // drive list shows.
    const QString target = QDir::toNativeSeparators(QDir(here).filePath(name));
    if (!QDir(here).mkdir(name)) {
        dialogs_.message(client_->window(), QStringLiteral("Impossibile creare la cartella %1").arg(target));
        dir1_->refresh();
        return;
    }
    const QString opened = here.endsWith(QDir::separator()) ? here + name : here + QDir::separator() + name;
    if (!dir1_->setPath(opened)) { // opening re-reads the list; failing, re-read it here
        dir1_->refresh();
        dialogs_.message(client_->window(), QStringLiteral("Impossibile aprire la cartella %1").arg(opened));
    }
}

void FolderPanel::deleteFolder() {
    const QString here = dir1_->path();
    if (isStoredFolder(here)) {
        dialogs_.message(client_->window(), cannotDeleteDefault);
    } else {
        // The parent: up to and including the last separator before the
        // folder's own name.
        const qsizetype cut = here.lastIndexOf(QDir::separator(), here.size() - 2);
        const bool removed = cut >= 0 && QDir().rmdir(here);
        if (!removed || !dir1_->setPath(here.left(cut + 1)))
            dialogs_.message(client_->window(), cannotDelete);
    }
    dir1_->refresh();
}

} // namespace quindra
