// The folder panel in the working-folder window, on temporary folder trees.
#include "tests/common/sandbox.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/common/windowfixture.h"
#include "ui/folders/folderlist.h"
#include "ui/folders/folderpanel.h"
#include "ui/folders/workingfolderwindow.h"
#include "ui/main/mainwindow.h"
#include "workdir/configfile.h"
#include "workdir/drives.h"
#include "workdir/folderlisting.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace quindra;

namespace {
// Shared by the rows of createFolder_data whose name is refused. It has no "%1", so the
// substitution in createFolder leaves it as it is.
const QString refusedFolderName =
    QStringLiteral("Nome della Cartella non valido - Il nome non può contenere \"/\", \"\\\" o caratteri di "
                   "controllo né essere \".\" o \"..\": la Cartella non è stata creata");
}

// Drives the real working-folder window through clicks, keys and signals, and checks the controls,
// the stored configuration record and the disk. Before each test, init builds a small tree under
// Lavori in a new home; a test then stores a record if it needs one, opens the window and acts on
// it. The record must be stored before the window opens, because the tests expect the window to
// show what was stored by then. The dialogs are scripted, so answers are queued before the click
// that asks for them.
class FolderPanelTest : public QObject {
    Q_OBJECT

private:
    // The path in the form the controls show, for comparing with their texts. File operations use
    // root->path directly.
    QString tree(const QString &relative) const { return QDir::toNativeSeparators(root->path(relative)); }
    // A failed QVERIFY leaves only this helper: the test is marked as failed, but its caller runs
    // on.
    void makeFile(const QString &relative) {
        QFile f(root->path(relative));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Writes the record straight to the configuration, without a window. As in makeFile, a failure
    // does not stop the caller.
    void store(const QString &drive, const QString &folder) { QVERIFY(writeConfigRecord({drive, folder}).ok()); }
    // The window's controls that the tests reach, each named as its objectName.
    struct PanelControls {
        // Its path() is the open folder, which can differ from the highlighted entry.
        FolderList *dir1 = nullptr;
        // The drives, in the order the volume list gives them.
        QComboBox *drive1 = nullptr;
        // Shows the open folder and follows the list.
        QLineEdit *text1 = nullptr;
        // Shows the stored working folder; empty when none is stored or the stored one is gone.
        QLineEdit *text2 = nullptr;
        // The marker. With a folder stored, it shows while the open folder is that one.
        QLabel *label3 = nullptr;
        // In order: store the open folder and close, create a folder, close without storing,
        // delete the open folder.
        QPushButton *command1 = nullptr, *command2 = nullptr, *command3 = nullptr, *command4 = nullptr;
    };
    // These pointers belong to the window and dangle once it closes, so a test that reopens the
    // window must find them again before using them.
    PanelControls c; // found by openWindow or findControls

    // The controls of `window` found; false after a failure naming each one
    // missing.
    [[nodiscard]] bool findControls() {
        // Cleared first, so that a failed search leaves null pointers and not those of an earlier
        // window.
        c = PanelControls();
        // Reached when the main window's menu item brought up no window under the expected name.
        if (!window) {
            QTest::qFail("no working-folder window", __FILE__, __LINE__);
            return false;
        }
        bool all = true;
        // The type to search for comes from the field itself: c.dir1 makes T a FolderList. The
        // search runs before `all` is updated, so one missing control does not keep the others
        // from being looked for and reported.
        const auto in = [&](auto *&control, const char *name) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(control)>>;
            control = testing::uniqueChild<T>(window.data(), QString::fromLatin1(name));
            all = all && control;
        };
        in(c.dir1, "Dir1");
        in(c.drive1, "Drive1");
        in(c.text1, "Text1");
        in(c.text2, "Text2");
        in(c.label3, "Label3");
        in(c.command1, "Command1");
        in(c.command2, "Command2");
        in(c.command3, "Command3");
        in(c.command4, "Command4");
        return all;
    }
    // The window made and shown, with its controls found; false after a failure.
    [[nodiscard]] bool openWindow() {
        // Made without a parent, so nothing else deletes it: it goes when it closes, or in
        // cleanup() if the test leaves it open.
        window = new WorkingFolderWindow(dialogs, nullptr);
        window->show();
        return findControls();
    }
    // Valid only while the window is open, as the panel is reached through it.
    FolderPanel &panel() const { return window->panel(); }
    QStringList files() const {
        QStringList names;
        for (int row = 0; row < panel().fileCount(); ++row)
            names << panel().fileName(row);
        return names;
    }
    // What a double click on the entry does.
    void openEntry(const QString &name) {
        // Recursive, because the entries are nested from the drive's root down. If several share
        // the name, the first one found is used, so tests should pick a name that is unique in the
        // list.
        const QList<QTreeWidgetItem *> found = c.dir1->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        FolderList *list = c.dir1;
        list->scrollToItem(found.first());
        // visualItemRect is in viewport coordinates, which is why the events below go to the
        // viewport and not to the list. Scrolling first brings the entry into view, so the point
        // lies where a user could click.
        const QPoint at = list->visualItemRect(found.first()).center();
        // A first click, then the second press that the system reports as a
        // double click, then its release.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
        // From the first click on only the point is used, never the item, so it does not matter if
        // opening the folder rebuilds the entries.
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &twice);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }

    // Must stay above the two references below: members are initialised in the order they are
    // declared.
    testing::WindowFixture fixture; // no main window: a working-folder window of the test's own
    ScriptedDialogs &dialogs = fixture.dialogs;
    // Refers to the pointer and not to the sandbox, because init() puts a new sandbox in it for
    // each test.
    std::unique_ptr<testfiles::Sandbox> &root = fixture.home;
    // Turns null by itself when the window is deleted, which is how the tests notice that it has
    // closed.
    QPointer<WorkingFolderWindow> window;

    // The sandbox's Lavori as a second drive, "USB", beside the root; its path.
    QString useLavoriAsADrive() const {
        const QString usb = root->path(QStringLiteral("Lavori"));
        // Captures the path by value, since the function outlives this call. The root comes first,
        // so the USB drive has index 1 in the drive list.
        drives::setVolumesForTesting([usb] {
            return QList<drives::Drive>{{QDir::rootPath(), QString()}, {usb, QStringLiteral("USB")}};
        });
        return usb;
    }

    // "Cartella di Lavoro" of `main` chosen: its window, with its controls
    // found; false after a failure.
    [[nodiscard]] bool openFromTheMainWindow(MainWindow &main) {
        // uniqueChild gives null when there is no such item, and the test then stops at its
        // caller's return.
        QAction *item = testing::uniqueChild<QAction>(main.menuBar(), QStringLiteral("Cartella"));
        if (!item)
            return false;
        item->trigger();
        // The window is a child of `main` here, so it must be closed or forgotten before `main`
        // goes out of scope; the QPointer takes care of the second.
        window = testing::uniqueChild<WorkingFolderWindow>(&main, QStringLiteral("Form3"));
        return findControls();
    }

private Q_SLOTS:
    void init() {
        // First, since it makes the sandbox that everything below is built in.
        fixture.init();
        // A test that returns early skips its own reset, so a volume list it left behind is
        // dropped here.
        drives::setVolumesForTesting(nullptr);
        // Antenne holds only the folder X, vuota holds nothing and .nascosta is hidden: one case
        // each for refusing a deletion, allowing it and leaving a folder out of the list.
        QVERIFY(QDir(root->home()).mkpath(QStringLiteral("Lavori/Antenne/X")));
        QVERIFY(QDir(root->home()).mkpath(QStringLiteral("Lavori/vuota")));
        QVERIFY(QDir(root->home()).mkpath(QStringLiteral("Lavori/.nascosta")));
        // The names differ in case and in number, so that plain character order and the expected
        // order disagree.
        makeFile(QStringLiteral("Lavori/disegno10.dat"));
        makeFile(QStringLiteral("Lavori/Disegno2.dat"));
        makeFile(QStringLiteral("Lavori/appunti.txt"));
        makeFile(QStringLiteral("Lavori/.nascosto"));
    }
    void cleanup() {
        // Before the fixture, so the window is gone while its home still exists. Deleting is
        // harmless when the window has closed already, as the QPointer is then null.
        delete window;
        c = PanelControls();
        fixture.cleanup();
    }

    void opensOnTheStoredWorkingFolder() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori")));
        QCOMPARE(c.text2->text(), tree(QStringLiteral("Lavori")));
        QCOMPARE(c.text1->text(), tree(QStringLiteral("Lavori")));
        QVERIFY(c.label3->isVisible());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Every file but hidden ones, in the order a user expects.
    void listsEveryFileButHiddenOnesInTheOrderAUserExpects() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        // Case is ignored and numbers compare by value: by characters alone "Disegno2" would come
        // before "appunti", and "disegno10" would sort by its "1" and not as ten. The hidden
        // ".nascosto" is missing.
        QCOMPARE(files(), (QStringList{"appunti.txt", "Disegno2.dat", "disegno10.dat"}));
    }

    // The folder list: the chain down to the folder, then its visible subfolders.
    void theFolderListShowsTheChainThenTheVisibleSubfolders() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        QTreeWidgetItem *current = c.dir1->currentItem();
        QVERIFY(current);
        QCOMPARE(current->text(0), QStringLiteral("Lavori"));
        // Two and not three: ".nascosta" is left out.
        QCOMPARE(current->childCount(), 2);
        QCOMPARE(current->child(0)->text(0), QStringLiteral("Antenne"));
        QCOMPARE(current->child(1)->text(0), QStringLiteral("vuota"));
        QTreeWidgetItem *top = c.dir1->topLevelItem(0);
        QVERIFY(top);
        QCOMPARE(top->text(0), QDir::toNativeSeparators(QDir::rootPath()));
    }

    void systemFilesAreNotListedButLinksToFilesAre() {
        const QString lavori = root->path(QStringLiteral("Lavori"));
        // A named pipe, which is neither a regular file nor a folder.
        QVERIFY(::mkfifo(QFile::encodeName(lavori + QStringLiteral("/tubo")).constData(), 0600) == 0);
        QVERIFY(QFile::link(lavori + QStringLiteral("/appunti.txt"), lavori + QStringLiteral("/collegamento.txt")));
        QVERIFY(QFile::link(lavori + QStringLiteral("/Antenne"), lavori + QStringLiteral("/Scorciatoia")));
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        // The link to a file is listed under its own name; the pipe and the link to a folder are
        // not.
        QCOMPARE(files(), (QStringList{"appunti.txt", "collegamento.txt", "Disegno2.dat", "disegno10.dat"}));
        QTreeWidgetItem *current = c.dir1->currentItem();
        QStringList folders;
        for (int i = 0; i < current->childCount(); ++i)
            folders << current->child(i)->text(0);
        // The link to a folder counts as a subfolder, sorted in among the real ones.
        QCOMPARE(folders, (QStringList{"Antenne", "Scorciatoia", "vuota"}));
    }

    void aStoredFolderThatIsGoneLeavesTheListOnTheDrivesFolder_data() {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("folder");
        // The first row has a drive that exists and a folder that does not; in the second neither
        // exists.
        QTest::newRow("folder gone") << QStringLiteral("/") << QStringLiteral("/no/such/folder/anywhere");
        QTest::newRow("drive gone") << QStringLiteral("/media/nobody/NOTHERE [X]") << QStringLiteral("/media/x");
    }
    void aStoredFolderThatIsGoneLeavesTheListOnTheDrivesFolder() {
        QFETCH(QString, drive);
        QFETCH(QString, folder);
        store(drive, folder);
        // Read before the window opens, so that the expected folder does not depend on anything
        // the window does.
        const QString before = drives::currentFolder(drives::currentDrive());
        if (!openWindow())
            return;
        QCOMPARE(c.dir1->path(), folderListPath(before));
        // The record still names the lost folder, but the window shows no stored folder for it.
        // The marker is visible all the same.
        QCOMPARE(c.text2->text(), QString());
        QCOMPARE(c.text1->text(), c.dir1->path());
        QVERIFY(c.label3->isVisible());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // On the program's current folder, as the lists stand at a first start.
    void aFirstRunOpensOnTheProgramsCurrentFolder() {
        // Nothing has been stored, so the new home has no record to read.
        if (!openWindow())
            return;
        QCOMPARE(c.dir1->path(), folderListPath(QDir::currentPath()));
        QCOMPARE(c.text1->text(), folderListPath(QDir::currentPath()));
        QCOMPARE(c.text2->text(), QString());
        QCOMPARE(panel().storedFolder(), QString());
    }

    void aFirstRunShowsTheMarkerUntilTheFirstChange() {
        if (!openWindow())
            return;
        // With no stored folder to compare with, the marker starts out visible and goes at the
        // first change of folder.
        QVERIFY(c.label3->isVisible());
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori"))));
        QVERIFY(!c.label3->isVisible());
        QCOMPARE(c.text1->text(), tree(QStringLiteral("Lavori")));
    }

    void theMarkerFollowsTheStoredFolderIgnoringLetterCase() {
        // The folder on disk is "Lavori", so a record with "LAVORI" names nothing where case
        // matters, and the list has to be moved there by hand below.
        store(QStringLiteral("/"), tree(QStringLiteral("LAVORI")));
        if (!openWindow())
            return;
        // The stored text differs in case: on this file system it names no folder.
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori"))));
        QVERIFY(c.label3->isVisible());
        openEntry(QStringLiteral("Antenne"));
        QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori/Antenne")));
        QVERIFY(!c.label3->isVisible());
        // Lavori is still in the list as part of the chain above Antenne, so the way back up is a
        // double click too.
        openEntry(QStringLiteral("Lavori"));
        QVERIFY(c.label3->isVisible());
    }

    void enterOpensTheHighlightedEntry() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        FolderList *list = c.dir1;
        list->setFocus();
        // Child 1 is "vuota", after "Antenne". Making it current only highlights it; the key press
        // opens it.
        list->setCurrentItem(list->currentItem()->child(1));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(list->path(), tree(QStringLiteral("Lavori/vuota")));
        QCOMPARE(files(), QStringList());
    }

    void aSingleClickOnlyHighlights() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        FolderList *list = c.dir1;
        QTreeWidgetItem *antenne = list->currentItem()->child(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(antenne).center());
        QCOMPARE(list->path(), tree(QStringLiteral("Lavori")));
        // Selecting now stores the open folder, not the highlighted one.
        QTest::mouseClick(c.command1, Qt::LeftButton);
        // The window is deleted through the event loop after the click, so the test waits for the
        // pointer to turn null.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(readConfigRecord(configRecordSize).value().workingFolder, tree(QStringLiteral("Lavori")));
    }

    void createFolder_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("created");
        QTest::addColumn<QString>("message");
        QTest::newRow("free name") << QStringLiteral("Nuova") << true << QString();
        QTest::newRow("cancel") << QString() << false << QString();
        // The "%1" stands for the full path, which is known only once the sandbox exists;
        // createFolder fills it in.
        QTest::newRow("existing") << QStringLiteral("vuota") << false
                                  << QStringLiteral("Impossibile creare la cartella %1");
        QTest::newRow("separator") << QStringLiteral("a/b") << false << refusedFolderName;
        QTest::newRow("parent") << QStringLiteral("..") << false << refusedFolderName;
        QTest::newRow("control character") << QStringLiteral("a\nb") << false << refusedFolderName;
        // The NUL is joined in as a QChar, so it sits inside the name and the "y" after it is not
        // cut off.
        QTest::newRow("NUL") << QStringLiteral("x") + QChar(0) + QStringLiteral("y") << false << refusedFolderName;
    }
    void createFolder() {
        QFETCH(QString, answer);
        QFETCH(bool, created);
        QFETCH(QString, message);
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        // Hidden entries are included, so that a stray hidden file or folder would show in the
        // comparison below.
        const QStringList before =
            QDir(root->path(QStringLiteral("Lavori"))).entryList(QDir::AllEntries | QDir::Hidden);
        // The null string of the "cancel" row is also what a cancelled input box returns.
        dialogs.answers = {answer};
        QTest::mouseClick(c.command2, Qt::LeftButton);
        QCOMPARE(dialogs.prompts, QStringList{"Inserire Nome della Cartella da Creare :"});
        // For "existing" the "%1" becomes the path of Lavori/vuota. An empty expected message
        // means that no message at all may appear.
        QCOMPARE(dialogs.messages,
                 message.isEmpty() ? QStringList() : QStringList{message.replace("%1", tree("Lavori/" + answer))});
        if (created) {
            QVERIFY(QFileInfo(root->path("Lavori/" + answer)).isDir());
            QCOMPARE(c.dir1->path(), tree("Lavori/" + answer));
            QCOMPARE(c.text1->text(), tree("Lavori/" + answer));
        } else {
            QCOMPARE(QDir(root->path(QStringLiteral("Lavori"))).entryList(QDir::AllEntries | QDir::Hidden), before);
            QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori")));
        }
        // The listing above covers Lavori itself; this makes sure that the first part of "a/b" was
        // not created beside it either.
        QVERIFY(!QFileInfo::exists(root->path(QStringLiteral("a"))));
        // Nothing is stored by creating a folder.
        QCOMPARE(readConfigRecord(configRecordSize).value().workingFolder, tree(QStringLiteral("Lavori")));
    }

    void theStoredWorkingFolderIsNotDeleted() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        // The window opened on the stored folder, so that is the one the button acts on.
        QTest::mouseClick(c.command4, Qt::LeftButton);
        QCOMPARE(dialogs.messages, QStringList{"Non è possibile Eliminare la Cartella di Defautl"});
        QVERIFY(QFileInfo(root->path(QStringLiteral("Lavori"))).isDir());
    }

    // An empty folder goes, and the list moves to its parent.
    void anEmptyFolderIsDeletedAndTheListMovesToItsParent() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/vuota"))));
        QTest::mouseClick(c.command4, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(root->path(QStringLiteral("Lavori/vuota"))));
        QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori")));
        // The parent is the stored folder, so the marker returns with the move.
        QVERIFY(c.label3->isVisible());
        QVERIFY(c.dir1->currentItem());
        // Only Antenne is left, which shows that the entries were read again after the deletion.
        QCOMPARE(c.dir1->currentItem()->childCount(), 1);
    }

    // A folder that holds something stays.
    void aFolderThatHoldsSomethingIsNotDeleted() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        // Antenne contains a folder but no file, so this also shows that a subfolder alone is
        // enough to refuse.
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        QTest::mouseClick(c.command4, Qt::LeftButton);
        QCOMPARE(dialogs.messages,
                 QStringList{"La cartella selezionata contiene altre cartelle o file - Non è possibile eliminarla"});
        QVERIFY(QFileInfo(root->path(QStringLiteral("Lavori/Antenne/X"))).isDir());
        QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori/Antenne")));
    }

    // A drive's root folder cannot go.
    void aDrivesRootFolderIsNotDeleted() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        if (!openWindow())
            return;
        QVERIFY(c.dir1->setPath(QDir::rootPath()));
        QTest::mouseClick(c.command4, Qt::LeftButton);
        // Only the number of messages is checked here, not the wording.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(c.dir1->path(), QDir::toNativeSeparators(QDir::rootPath()));
    }

    void aDriveThatIsNotReadyIsReported() {
        // Never created, so the volume is in the list but its folder cannot be opened.
        const QString gone = root->path(QStringLiteral("unmounted"));
        drives::setVolumesForTesting([&] {
            return QList<drives::Drive>{{QDir::rootPath(), QString()}, {gone, QStringLiteral("USB")}};
        });
        if (!openWindow())
            return;
        QComboBox *list = c.drive1;
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(1), QDir::toNativeSeparators(gone) + QStringLiteral(" [USB]"));
        const QString before = c.dir1->path();
        list->setCurrentIndex(1);
        // Setting the index from code does not send activated(), the signal for a user's choice,
        // so it is sent by hand. The index is set first because a real choice changes it before
        // the signal.
        Q_EMIT list->activated(1);
        QCOMPARE(dialogs.messages, QStringList{"L'unità " + list->itemText(1) + " non è pronta"});
        // The choice falls back to the root drive, so the drive box and the folder list still
        // agree.
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(c.dir1->path(), before);
        drives::setVolumesForTesting(nullptr);
    }

    void choosingADriveOpensItsCurrentFolder() {
        const QString usb = useLavoriAsADrive();
        if (!openWindow())
            return;
        c.drive1->setCurrentIndex(1);
        Q_EMIT c.drive1->activated(1);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori")));
        // The choice is also kept outside the window, as the program's current drive.
        QCOMPARE(drives::currentDrive(), usb);
        drives::setVolumesForTesting(nullptr);
    }

    // The folder list starts at the drive's own root, never above it.
    void theFolderListStartsAtTheDrivesRoot() {
        const QString usb = useLavoriAsADrive();
        if (!openWindow())
            return;
        c.drive1->setCurrentIndex(1);
        Q_EMIT c.drive1->activated(1);
        QCOMPARE(c.dir1->topLevelItemCount(), 1);
        // The top entry is the drive's own path, although that path lies deep below the system's
        // root.
        QCOMPARE(c.dir1->topLevelItem(0)->text(0), QDir::toNativeSeparators(usb));
        drives::setVolumesForTesting(nullptr);
    }

    // Choosing the drive that is already chosen changes nothing.
    void choosingTheDriveAlreadyChosenChangesNothing() {
        useLavoriAsADrive();
        if (!openWindow())
            return;
        c.drive1->setCurrentIndex(1);
        Q_EMIT c.drive1->activated(1);
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        // The same drive again, now with a subfolder open. Treated as a new choice, it would throw
        // the user back to the drive's current folder.
        Q_EMIT c.drive1->activated(1);
        QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori/Antenne")));
        drives::setVolumesForTesting(nullptr);
    }

    // Creating a folder makes the open folder its drive's current folder,
    // which outlasts the window.
    void creatingAFolderMakesTheOpenFolderTheDrivesCurrentOne() {
        const QString usb = useLavoriAsADrive();
        if (!openWindow())
            return;
        c.drive1->setCurrentIndex(1);
        Q_EMIT c.drive1->activated(1);
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        // A cancelled input box: the open folder becomes the drive's current one even though
        // nothing is created.
        dialogs.answers = {QString()};
        panel().createFolder();
        window->close();
        // The window must be gone before the next one is opened, as openWindow overwrites the
        // pointer.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(drives::currentFolder(usb), tree(QStringLiteral("Lavori/Antenne")));
        if (!openWindow())
            return;
        // Nothing was stored, so the drive and folder shown come from the program's current ones.
        QCOMPARE(c.drive1->currentText(), QDir::toNativeSeparators(usb) + QStringLiteral(" [USB]"));
        QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori/Antenne")));
        drives::setVolumesForTesting(nullptr);
    }

    // Chosen again while open: the same window, the list where the user left it.
    void chosenAgainTheWindowStaysWhereTheUserLeftIt() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        MainWindow main(dialogs, systemClock());
        if (!openFromTheMainWindow(main))
            return;
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        // The item is triggered directly, not through openFromTheMainWindow, so `window` and the
        // controls found earlier stay in use for the checks below.
        FIND_CONTROL(QAction, item, main.menuBar(), QStringLiteral("Cartella"));
        item->trigger();
        QCOMPARE(main.findChildren<WorkingFolderWindow *>().size(), 1);
        QCOMPARE(c.dir1->path(), tree(QStringLiteral("Lavori/Antenne")));
    }

    // The running main window keeps its folder; the next start takes the new one.
    void selectingAWorkingFolderStoresItForTheNextStart() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        MainWindow main(dialogs, systemClock());
        // Taken from the record when the main window is made, which is why the record is stored
        // first.
        QCOMPARE(main.workingFolder(), tree(QStringLiteral("Lavori")));
        if (!openFromTheMainWindow(main))
            return;
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        // Copied now, because the drive box is deleted with the window once the button is clicked.
        const QString drive = c.drive1->currentText();
        QTest::mouseClick(c.command1, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        const ConfigRecord stored = readConfigRecord(configRecordSize).value();
        QCOMPARE(stored.driveText, drive);
        QCOMPARE(stored.workingFolder, tree(QStringLiteral("Lavori/Antenne")));
        QCOMPARE(main.workingFolder(), tree(QStringLiteral("Lavori")));
        // A second main window stands for the next start of the program: it reads the new record,
        // while `main` keeps the folder it began with.
        MainWindow next(dialogs, systemClock());
        QCOMPARE(next.workingFolder(), tree(QStringLiteral("Lavori/Antenne")));
    }

    // Reopened, the window shows the stored folder with its marker.
    void reopenedTheWindowShowsTheStoredFolderWithItsMarker() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        MainWindow main(dialogs, systemClock());
        if (!openFromTheMainWindow(main))
            return;
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        QTest::mouseClick(c.command1, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        // Needed for the controls too: those of the first window no longer exist.
        if (!openFromTheMainWindow(main))
            return;
        QCOMPARE(c.text2->text(), tree(QStringLiteral("Lavori/Antenne")));
        QVERIFY(c.label3->isVisible());
    }

    // "Fine" stores nothing.
    void fineStoresNothing() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        MainWindow main(dialogs, systemClock());
        if (!openFromTheMainWindow(main))
            return;
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        QTest::mouseClick(c.command1, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        // A record written by the window itself, with Antenne in it. The second visit moves to
        // another folder before closing, so a store by "Fine" would change the record.
        const ConfigRecord stored = readConfigRecord(configRecordSize).value();
        if (!openFromTheMainWindow(main))
            return;
        QVERIFY(c.dir1->setPath(tree(QStringLiteral("Lavori/vuota"))));
        QTest::mouseClick(c.command3, Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        QCOMPARE(readConfigRecord(configRecordSize).value(), stored);
    }

    void aFailedStoreKeepsTheWindowOpen() {
        if (!openWindow())
            return;
        // remove() fails when there is no file, so its absence is accepted as well.
        QVERIFY(QFile::remove(configFilePath()) || !QFile::exists(configFilePath()));
        // A folder cannot be opened for writing as a file, so the store has to fail whatever
        // rights the test runs with.
        QVERIFY(QDir().mkpath(configFilePath())); // a folder where the file should be
        QTest::mouseClick(c.command1, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        // The user can try again or choose another way out, because the window stays.
        QVERIFY(window && window->isVisible());
    }

    // Run by record_faults_test.sh, as root, with QUINDRA_FULL_DISK naming a
    // full file system that has an empty folder "config".
    void aFailedStoreOnAFullDiskWritesNothing() {
        const QByteArray full = qgetenv("QUINDRA_FULL_DISK");
        if (full.isEmpty())
            QSKIP("needs a full file system (record_faults_test.sh)");
        const QString config = QFile::decodeName(full) + QStringLiteral("/config");
        // Set before the window opens, so that configFilePath() leads to the full disk and not to
        // the sandbox.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        if (!openWindow())
            return;
        QTest::mouseClick(c.command1, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].startsWith(QStringLiteral("Impossibile scrivere il file ") + configFilePath()),
                 qPrintable(dialogs.messages[0]));
        QVERIFY(window && window->isVisible());
        // Hidden and system entries count too, so neither a partly written record nor a temporary
        // file may be left behind.
        QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void theFocusOrderOfTheWindow() {
        if (!openWindow())
            return;
        const QStringList expected = {"Drive1",   "Dir1",     "File1",    "Command1", "Text1",
                                      "Command2", "Command3", "Command4", "Text2"};
        // The focus chain is a ring, so the walk can start at the control that should come first
        // and take as many steps as there are names expected.
        QWidget *w = c.drive1;
        QStringList order;
        for (int i = 0; i < expected.size(); ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            // The chain also holds widgets that take no focus and unnamed inner parts of the
            // controls; both are skipped, as the order is compared by object name.
            while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty())
                w = w->nextInFocusChain();
        }
        QCOMPARE(order, expected);
    }
};

// Widgets need a full QApplication, so this test cannot use the main function without a GUI.
QTEST_MAIN(FolderPanelTest)
#include "folderpanel_test.moc"
