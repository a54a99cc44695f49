/*
 * Makes the drive, folder and file lists and the path boxes inside a window and keeps them in
 * step. The folder list's path leads: when setPath moves it to another folder, changed() runs
 * folderChanged nested, which refills the file list, the path box and the marker before setPath
 * returns. A choice in the drive list moves the folder list, or is put back when the drive cannot
 * be opened. loadPanel applies the stored record to the finished controls, and the create and
 * delete commands work on the folder shown.
 */
#include "ui/folders/folderpanel.h"

#include "files/paths.h"
#include "files/translated.h"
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

QString said(const char *text) { return translated("Cartelle", text); }

// The panel's texts, the same in the three windows.
// clang-format off
constexpr ShownText panelTexts[] = {
    {"Label3", QT_TRANSLATE_NOOP("Cartelle", "Percorso della Cartella di Lavoro Precedentemente Memorizzata")},
    // Screen readers: the lists have no caption of their own on the window.
    {"Drive1", QT_TRANSLATE_NOOP("Cartelle", "Unità")},
    {"Dir1",   QT_TRANSLATE_NOOP("Cartelle", "Cartelle")},
    {"File1",  QT_TRANSLATE_NOOP("Cartelle", "File")},
};
// clang-format on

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

// client is the Qt parent of this object and of its controls, so the window destroys them all and
// nothing here is deleted by hand.
FolderPanel::FolderPanel(QWidget *client, bool withPathBox, UserDialogs &dialogs)
    : QObject(client), dialogs_(dialogs), client_(client) {
    driveList_ = new QComboBox(client);
    driveList_->setObjectName(QStringLiteral("Drive1"));

    storedMarker_ = yellowLabel(client, "Label3", QString(), YellowLabel::caption);
    storedMarker_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The window's face is too wide for this long marker in its place: its
    // narrow cut keeps it whole.
    storedMarker_->setFont(legacyFont(FontFace::smallFonts, 8.25, false));
    storedMarker_->setVisible(false);

    storedFolderBox_ = new QLineEdit(client);
    storedFolderBox_->setObjectName(QStringLiteral("Text2"));

    folderList_ = new FolderList(client);
    folderList_->setObjectName(QStringLiteral("Dir1"));

    fileList_ = new QListView(client);
    fileList_->setObjectName(QStringLiteral("File1"));
    fileList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileList_->setUniformItemSizes(true);
    files_ = new QStringListModel(fileList_);
    fileList_->setModel(files_);

    if (withPathBox) {
        pathBox_ = new QLineEdit(client);
        pathBox_->setObjectName(QStringLiteral("Text1"));
        placeControls(client, {&pathBoxPlace, 1});
    }
    placeControls(client, panelPlaces);

    showTexts();

    // At creation the lists stand on the program's current drive and folder.
    fillDrives();
    // When the drive's current folder cannot be listed, the list falls back to the drive itself.
    const QString drive = drives::currentDrive();
    if (!folderList_->setPath(drives::currentFolder(drive)))
        folderList_->setPath(drive);
    refreshFiles();

    // Connected only after the lists are filled, so the set-up above does not run the slots. That
    // is why refreshFiles() had to be called directly.
    connect(driveList_, &QComboBox::activated, this, &FolderPanel::driveChanged);
    connect(folderList_, &FolderList::changed, this, &FolderPanel::folderChanged);
    connect(folderList_, &FolderList::openFailed, this, &FolderPanel::folderOpenFailed);
    connect(folderList_, &FolderList::nameNotHeld, this, &FolderPanel::folderNameNotHeld);
    connect(fileList_, &QListView::clicked, this,
            [this](const QModelIndex &index) { Q_EMIT fileClicked(index.row()); });
    // The selection model belongs to the model set above. refreshFiles() replaces only the strings
    // in files_, never the model, so this connection stays good; calling setModel() again would
    // need a new one.
    connect(fileList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                // An invalid index means that no row is current, so there is nothing to report.
                if (current.isValid())
                    Q_EMIT fileHighlighted(current.row());
            });
}

void FolderPanel::showTexts() {
    // Qualified because this method hides the free function of the same name.
    quindra::showTexts(client_, "Cartelle", panelTexts);
    // Must follow the call above: it copies the marker's new text, so that screen readers have a
    // name for the box even while the marker is hidden.
    storedFolderBox_->setAccessibleName(storedMarker_->text());
}

// The entry's text, not the drive's root. Whoever needs the drive itself turns the text back with
// drives::fromEntry(), as loadPanel() does.
QString FolderPanel::chosenDrive() const { return driveList_->currentText(); }

QString FolderPanel::chosenFolder() const { return folderList_->path(); }

QString FolderPanel::pathBoxText() const { return pathBox_ ? pathBox_->text() : QString(); }

void FolderPanel::setPathBoxText(const QString &text) {
    if (pathBox_)
        pathBox_->setText(text);
}

int FolderPanel::fileCount() const { return files_->rowCount(); }

// The folder list's own refresh() raises no changed(), so the file list has to be read again here.
void FolderPanel::refresh() {
    folderList_->refresh();
    refreshFiles();
}

// Gives null for Part::pathBox when the panel was made without that box.
QWidget *FolderPanel::part(Part which) const {
    switch (which) {
    case Part::driveList: return driveList_;
    case Part::folderList: return folderList_;
    case Part::fileList: return fileList_;
    case Part::pathBox: return pathBox_;
    case Part::storedFolderBox: return storedFolderBox_;
    }
    return nullptr;
}

void FolderPanel::fillDrives() {
    const QString current = drives::currentDrive();
    for (const drives::Drive &drive : drives::list()) {
        // The root is stored with the entry, but loadPanel() and driveChanged() find the drive
        // again from the text, so entryText() and fromEntry() have to agree.
        driveList_->addItem(drives::entryText(drive), drive.root);
        if (drive.root == current)
            driveList_->setCurrentIndex(driveList_->count() - 1);
    }
    // Read back from the box instead of set in the loop: if no root matches the current drive, the
    // box has made its first entry current, and with no drives the index is -1.
    shownDrive_ = driveList_->currentIndex();
}

// Names and exact flags come from one listing and are replaced together, so row n of the model and
// filesExact_[n] speak of the same file.
void FolderPanel::refreshFiles() {
    FolderEntries listed = listFiles(folderList_->path());
    filesExact_ = std::move(listed.exact);
    files_->setStringList(listed.names);
}

// A row outside the list gives an invalid index and so an empty name.
QString FolderPanel::fileName(int row) const { return files_->index(row).data().toString(); }

// A row outside the list counts as not exact.
bool FolderPanel::fileNameIsExact(int row) const { return row >= 0 && row < filesExact_.size() && filesExact_[row]; }

// Letter case is ignored, so /Home/Lavoro matches a stored /home/lavoro. While nothing is stored,
// no folder matches.
bool FolderPanel::isStoredFolder(const QString &folder) const {
    return !storedFolder_.isEmpty() && folder.toUpper() == storedFolder_.toUpper();
}

// The steps sit in a lambda so that a failing one can return early and still reach the lines after
// it. What earlier steps did is not undone: the program's current drive may have changed although
// the stored folder did not open.
void FolderPanel::loadPanel() {
    // Steps 1 to 6; any failure skips to step 7.
    [this] {
        const auto record = readConfigRecord(configPanelRecordSize);
        if (!record)
            return;
        const ConfigRecord &stored = record.value();
        // Kept before the drive is checked: folderChanged(), run by the setPath() calls below,
        // already compares with it, and it stays known if a later step gives up.
        storedFolder_ = stored.workingFolder;
        // A record without a drive leaves the program's current drive alone, while an unknown or
        // unready drive ends the loading.
        if (!stored.driveText.isEmpty()) {
            const auto drive = drives::fromEntry(stored.driveText);
            if (!drive || !drives::isReady(*drive))
                return;
            drives::setCurrentDrive(drive->root);
        }
        // The drive list keeps the drive it showed at creation.
        const auto shown = drives::fromEntry(driveList_->currentText());
        // The shown drive's current folder is opened before the stored one. If the stored folder
        // then fails to open, the list stays on this first folder.
        if (!shown || !drives::isReady(*shown) || !folderList_->setPath(drives::currentFolder(shown->root)))
            return;
        if (!stored.workingFolder.isEmpty() && !folderList_->setPath(stored.workingFolder))
            return;
        // Reached only when the stored folder was opened or the record names none; after a failure
        // the box keeps what it had.
        storedFolderBox_->setText(stored.workingFolder);
    }();
    // folderChanged() fills this box only when the folder becomes another one. Loading that stops
    // early or reopens the same folder raises no signal, so the box is filled here too.
    if (pathBox_)
        pathBox_->setText(folderList_->path());
    storedMarker_->setVisible(true);
}

void FolderPanel::folderChanged() {
    refreshFiles();
    // Replaces whatever a window had put there through setPathBoxText().
    if (pathBox_)
        pathBox_->setText(folderList_->path());
    storedMarker_->setVisible(isStoredFolder(folderList_->path()));
    // The folder list has just been read from the disk: nothing to re-read.
}

void FolderPanel::driveChanged(int index) {
    // Choosing the entry that is already chosen is no change.
    if (index == shownDrive_)
        return;
    // The box already shows the new entry at this point; shownDrive_ still holds the last accepted
    // one, which is the way back for a refusal.
    const auto drive = drives::fromEntry(driveList_->itemText(index));
    const auto refuse = [&](const QString &why) {
        dialogs_.message(client_->window(), why);
        // activated() is raised only by the user's choices, so putting the entry back does not run
        // this slot again.
        driveList_->setCurrentIndex(shownDrive_);
    };
    if (!drive || !drives::isReady(*drive))
        return refuse(said(QT_TRANSLATE_NOOP("Cartelle", "L'unità %1 non è pronta")).arg(driveList_->itemText(index)));
    // The drive's current folder is tried first, then its root: if /media/usb/old is gone,
    // /media/usb is opened. The program's current drive has not been touched yet, so a refusal
    // leaves it as it was.
    if (!folderList_->setPath(drives::currentFolder(drive->root)) && !folderList_->setPath(drive->root))
        return refuse(
            said(QT_TRANSLATE_NOOP("Cartelle", "Impossibile aprire l'unità %1")).arg(driveList_->itemText(index)));
    // The drive and shownDrive_ follow only once a folder is open; while folderChanged() runs
    // inside setPath() both still have their old values.
    drives::setCurrentDrive(drive->root);
    shownDrive_ = index;
}

void FolderPanel::folderOpenFailed(const QString &folder) {
    dialogs_.message(client_->window(),
                     said(QT_TRANSLATE_NOOP("Cartelle", "Impossibile aprire la cartella %1")).arg(folder));
}

void FolderPanel::folderNameNotHeld(const QString &folder) {
    dialogs_.message(client_->window(),
                     said(QT_TRANSLATE_NOOP("Cartelle", "Il nome della cartella %1 contiene byte che non formano "
                                                        "un testo UTF-8 valido: la cartella non può "
                                                        "essere aperta"))
                         .arg(folder));
}

void FolderPanel::createFolder() {
    // A copy is needed: path() returns a reference to the list's own string, which setPath() below
    // replaces.
    const QString here = folderList_->path();
    // The folder shown becomes its drive's current folder even if no folder is created afterwards.
    if (const auto drive = drives::containing(here))
        drives::setCurrentFolder(drive->root, here);
    const QString name = dialogs_.input(
        client_->window(), said(QT_TRANSLATE_NOOP("Cartelle", "Inserire Nome della Cartella da Creare :")));
    // An empty name creates nothing and shows no message; the list is only read again.
    if (name.isEmpty()) {
        folderList_->refresh();
        return;
    }
    // Checked before mkdir(), which would follow separators: "../x" would make a folder beside the
    // one shown, not inside it.
    if (!isPlainFileName(name)) {
        dialogs_.message(client_->window(),
                         said(QT_TRANSLATE_NOOP("Cartelle", "Nome della Cartella non valido - Il nome non può "
                                                            "contenere \"/\", \"\\\" o caratteri di controllo "
                                                            "né essere \".\" o \"..\": la Cartella non è stata "
                                                            "creata")));
        return;
    }
    // The new folder goes inside the folder the list shows, whatever drive the
    // drive list shows.
    const QString target = QDir::toNativeSeparators(QDir(here).filePath(name));
    // mkdir() also returns false when the folder already exists, so a duplicate name ends here
    // with the same message.
    if (!QDir(here).mkdir(name)) {
        dialogs_.message(client_->window(),
                         said(QT_TRANSLATE_NOOP("Cartelle", "Impossibile creare la cartella %1")).arg(target));
        folderList_->refresh();
        return;
    }
    // A folder that already ends in the separator gets no second one: "/" and "a" give "/a",
    // "/home" and "a" give "/home/a".
    const QString opened = here.endsWith(QDir::separator()) ? here + name : here + QDir::separator() + name;
    if (!folderList_->setPath(opened)) { // opening re-reads the list; failing, re-read it here
        folderList_->refresh();
        dialogs_.message(client_->window(),
                         said(QT_TRANSLATE_NOOP("Cartelle", "Impossibile aprire la cartella %1")).arg(opened));
    }
}

void FolderPanel::deleteFolder() {
    // Copied for the same reason as in createFolder(): the parent's path is cut from it while the
    // list moves away.
    const QString here = folderList_->path();
    if (isStoredFolder(here)) {
        dialogs_.message(client_->window(),
                         said(QT_TRANSLATE_NOOP("Cartelle", "Non è possibile Eliminare la Cartella di Defautl")));
    } else {
        // The parent: up to and including the last separator before the
        // folder's own name.
        const qsizetype cut = here.lastIndexOf(QDir::separator(), here.size() - 2);
        // For "/home/a", of 7 characters, the search starts at index 5 and finds the separator
        // there, so left(6) is "/home/". rmdir() removes only an empty folder, so one with
        // contents stays whole.
        const bool removed = cut >= 0 && QDir().rmdir(here);
        // Once the folder is gone the list has to leave it, so its parent is opened; this runs
        // folderChanged() and brings the other controls along.
        if (!removed || !folderList_->setPath(here.left(cut + 1)))
            dialogs_.message(
                client_->window(),
                said(QT_TRANSLATE_NOOP(
                    "Cartelle",
                    "La cartella selezionata contiene altre cartelle o file - Non è possibile eliminarla")));
    }
    folderList_->refresh();
}

} // namespace quindra
