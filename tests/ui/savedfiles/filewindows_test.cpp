// The saved-file manager and viewer, opened from the main window, on
// temporary folders.
#include "files/designfile.h"
#include "tests/common/filebytes.h"
#include "tests/common/notafile.h"
#include "tests/common/sandbox.h"
#include "tests/ui/common/languagecheck.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/common/windowfixture.h"
#include "ui/folders/folderlist.h"
#include "ui/folders/folderpanel.h"
#include "ui/main/mainwindow.h"
#include "ui/main/selector.h"
#include "ui/savedfiles/filemanagerwindow.h"
#include "ui/savedfiles/fileviewerwindow.h"
#include "workdir/configfile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quindra;

// Drives the saved-file manager (Form2) and viewer (Form4) as a user would: a menu or toolbar
// action opens the window, then mouse clicks and keys act on controls found by object name. Qt
// Test runs init before and cleanup after each test function, and again for each data row, so
// tests share no files or windows. Results are read from the main window's controls, from the
// files on disk and from the messages that `dialogs` collects. Most tests click a file first,
// because the load and delete commands stay hidden until then.
class FileWindowsTest : public QObject {
    Q_OBJECT

private:
    // Must stay the first member: the references below bind to its parts.
    testing::WindowFixture fixture;
    ScriptedDialogs &dialogs = fixture.dialogs;
    // A reference to the pointer, not to the folder object. When the fixture puts another object
    // in it, this name follows. The same holds for `window`.
    std::unique_ptr<testfiles::Sandbox> &root = fixture.home;
    std::unique_ptr<MainWindow> &window = fixture.window;
    testing::MainWindowControls &form1 = fixture.form1;

    // Native separators, because the result is compared as text with what the windows show.
    // Without a name it gives the folder with no separator at the end; lavori("note.txt") gives
    // that folder, one separator and note.txt.
    QString lavori(const QString &name = QString()) const {
        const QString folder = QDir::toNativeSeparators(root->path(QStringLiteral("Lavori")));
        return name.isEmpty() ? folder : folder + QDir::separator() + name;
    }
    [[nodiscard]] bool put(const QString &name, const QByteArray &bytes) {
        return testing::WindowFixture::putFile(lavori(name), bytes);
    }
    static QByteArray fixtureFile(const char *name) {
        return quindra::testfiles::fixtureBytes(QUINDRA_FILE_FIXTURES, name);
    }
    // The manager window, if it is open.
    FileManagerWindow *openedManager() const { return window->findChild<FileManagerWindow *>(QStringLiteral("Form2")); }
    // A click on the file's entry in File1 of the manager.
    void clickFile(const QString &name) {
        // The manager must be open already; the helper looks it up and does not open it.
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QListView, list, manager, QStringLiteral("File1"));
        // Row numbers of the panel and of the list's model are taken as the same. The first row
        // with the name wins, which matters when two files are shown with the same name.
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (manager->panel().fileName(row) != name)
                continue;
            const QModelIndex index = list->model()->index(row, 0);
            // visualRect is in viewport coordinates, so the click goes to the viewport and not to
            // the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return;
        }
        // QFAIL records the failure but returns from this helper only; the calling test goes on
        // with its next statement.
        QFAIL(qPrintable("no file " + name));
    }
    // A click on the manager's command `name`.
    void pressManagerCommand(const char *name) {
        // Looked up again at each press, since a manager closed and reopened is another object.
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QPushButton, command, manager, QString::fromLatin1(name));
        QTest::mouseClick(command, Qt::LeftButton);
    }
    // Names come in row order, so comparing the result with a list checks the sorting too.
    static QStringList listedFiles(FolderPanel &panel) {
        QStringList names;
        for (int row = 0; row < panel.fileCount(); ++row)
            names << panel.fileName(row);
        return names;
    }

private Q_SLOTS:
    void init() {
        // The order matters: the fixture first, then the stored working folder, then the files in
        // it, and the main window last, so that it starts with all of them in place. A step that
        // fails ends the set-up there.
        fixture.init();
        if (!fixture.storeWorkingFolder(QStringLiteral("Lavori")))
            return;
        // One file for each case: a complete design, a design without list positions, a record of
        // 99 bytes where 100 are needed, and a text of 12 bytes. Tests that count or list the
        // folder rely on exactly these four.
        const std::pair<const char *, QByteArray> files[] = {{"disegno1.dat", fixtureFile("example.dat")},
                                                             {"tipizzato.dat", fixtureFile("typed-slots.dat")},
                                                             {"corto.dat", fixtureFile("short.dat")},
                                                             {"note.txt", "not a design"}};
        for (const auto &[name, bytes] : files)
            if (!put(QString::fromLatin1(name), bytes))
                return;
        if (!fixture.openMainWindow())
            return;
    }
    void cleanup() { fixture.cleanup(); }

    void apriFileListsTheWorkingFolderWithBothCommandsHidden() {
        // trigger() runs the action's slots before it returns, so the window can be looked up on
        // the next line without waiting.
        form1.apriFile->trigger();
        QVERIFY(openedManager());
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QWidget, command1, manager, QStringLiteral("Command1"));
        FIND_CONTROL(QWidget, command2, manager, QStringLiteral("Command2"));
        QCOMPARE(manager->windowTitle(), QStringLiteral("Gestione  FILE Salvati"));
        QCOMPARE(manager->panel().chosenFolder(), lavori());
        // The files were written in another order, disegno1.dat first; the list shows them by
        // name.
        QCOMPARE(listedFiles(manager->panel()),
                 (QStringList{"corto.dat", "disegno1.dat", "note.txt", "tipizzato.dat"}));
        QVERIFY(!command1->isVisible() && !command2->isVisible());
    }

    void aFileClickedShowsTheLoadCommandOnly() {
        form1.apriFile->trigger();
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QWidget, command1, manager, QStringLiteral("Command1"));
        FIND_CONTROL(QWidget, command2, manager, QStringLiteral("Command2"));
        // A text file is enough to bring up the load command: a click does not judge the contents,
        // which are checked when loading.
        clickFile(QStringLiteral("note.txt"));
        QCOMPARE(manager->panel().pathBoxText(), lavori(QStringLiteral("note.txt")));
        QVERIFY(command1->isVisible());
        QVERIFY(!command2->isVisible());
    }

    // "Elimina File" while open: the same window, now in the other mode.
    void eliminaFileTurnsTheOpenManagerToDeleting() {
        form1.apriFile->trigger();
        FIND_CONTROL(FileManagerWindow, first, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QWidget, command1, first, QStringLiteral("Command1"));
        FIND_CONTROL(QWidget, command2, first, QStringLiteral("Command2"));
        // Brings up the load command first, so that finding it hidden below shows the change of
        // mode and not just the state of a new window.
        clickFile(QStringLiteral("note.txt"));
        form1.eliminaFile->trigger();
        // The same pointer means the open window was changed and not replaced, so command1 and
        // command2 found above are still valid.
        QCOMPARE(openedManager(), first);
        QVERIFY(!command1->isVisible());
        QVERIFY(!command2->isVisible());
        // The change of mode hid both commands; a new click brings up the one for the present
        // mode.
        clickFile(QStringLiteral("disegno1.dat"));
        QVERIFY(command2->isVisible());
        QVERIFY(!command1->isVisible());
    }

    // Closed with "Fine" and opened again: created anew, both commands hidden.
    void closedWithFineTheManagerOpensAnew() {
        form1.apriFile->trigger();
        {
            // The inner block ends these names before the second manager is looked up under the
            // same name.
            FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
            FIND_CONTROL(QPushButton, command3, manager, QStringLiteral("Command3"));
            clickFile(QStringLiteral("note.txt"));
            // A QPointer turns null when its object is destroyed, so it can be asked about the
            // window after the click, where a plain pointer would dangle.
            QPointer<FileManagerWindow> closing = manager;
            QTest::mouseClick(command3, Qt::LeftButton);
            // Runs the event loop until the old window is destroyed. Without the wait, the lookup
            // by name further down could find the old manager instead of a new one.
            QTRY_VERIFY(closing.isNull());
        }
        // Reopened from the toolbar this time, so the test also covers that way in.
        form1.toolbar1->actions().at(2)->trigger();
        QVERIFY(openedManager());
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QWidget, command1, manager, QStringLiteral("Command1"));
        FIND_CONTROL(QWidget, command2, manager, QStringLiteral("Command2"));
        QVERIFY(!command1->isVisible() && !command2->isVisible());
        QCOMPARE(manager->panel().chosenFolder(), lavori());
    }

    void loadingTheExampleFillsTheMainWindow() {
        form1.apriFile->trigger();
        clickFile(QStringLiteral("disegno1.dat"));
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QPushButton, load, manager, QStringLiteral("Command1"));
        // A successful load closes the manager. From the click on, only this guarded pointer may
        // be asked about it.
        QPointer<FileManagerWindow> open = manager;
        QTest::mouseClick(load, Qt::LeftButton);
        // Checked before the values, so that a refused load fails here and not on a control that
        // was left empty.
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(form1.combo1->position(), 8);
        QCOMPARE(form1.text1->text(), QStringLiteral("10.5"));
        QCOMPARE(form1.text2->text(), QStringLiteral("22.86"));
        QCOMPARE(form1.text3->text(), QStringLiteral("10.16"));
        // Position and text differ: entry 3 of this list reads "8". The last line of the test
        // checks that the calculation gets the text "8" and not the position.
        QCOMPARE(form1.combo2->position(), 3);
        QCOMPARE(form1.combo2->currentText(), QStringLiteral("8"));
        QCOMPARE(form1.label45->text(),
                 "I Dati Attulamente Impostati Provengono dal File : " + lavori(QStringLiteral("disegno1.dat")));
        // The window goes away through the event loop, so the test waits for it instead of
        // checking once.
        QTRY_VERIFY(open.isNull());
        // The loaded inputs offer the calculation.
        QVERIFY(form1.command1->isVisible());
        QCOMPARE(window->currentInput().slots, std::string("8"));
    }

    // The status line names the file loaded in the language chosen, and
    // again in Italian word for word.
    void theStatusLineNamesTheLoadedFileInTheLanguageChosen() {
        form1.apriFile->trigger();
        clickFile(QStringLiteral("disegno1.dat"));
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QPushButton, load, manager, QStringLiteral("Command1"));
        QTest::mouseClick(load, Qt::LeftButton);
        // No file is loaded again after this: the line must be built anew in the new language with
        // the path it had.
        testing::switchLanguage(Language::german);
        QCOMPARE(form1.label45->text(),
                 "Die eingestellten Daten stammen aus der Datei: " + lavori(QStringLiteral("disegno1.dat")));
        testing::switchLanguage(Language::italian);
        QCOMPARE(form1.label45->text(),
                 "I Dati Attulamente Impostati Provengono dal File : " + lavori(QStringLiteral("disegno1.dat")));
    }

    void loadingAFileWithoutListPositions() {
        // A value put in beforehand. Finding the field empty afterwards shows that the load
        // cleared it; without this line, a field that was never touched would pass too.
        form1.text2->setText(QStringLiteral("99"));
        form1.apriFile->trigger();
        clickFile(QStringLiteral("tipizzato.dat"));
        pressManagerCommand("Command1");
        auto *combo1 = form1.combo1;
        // Position -1 means that no entry is chosen, and the text is then empty. The file gives
        // neither list a choice, while text3 is still filled from it.
        QCOMPARE(combo1->position(), -1);
        QCOMPARE(combo1->currentText(), QString());
        QCOMPARE(form1.text2->text(), QString());
        QCOMPARE(form1.text3->text(), QStringLiteral("10.16"));
        QCOMPARE(form1.combo2->currentText(), QString());
    }

    // Each row gives a file and a part of the message expected for it. corto.dat is one byte short
    // of 100 and its message states the length found; note.txt has 12 bytes.
    void aBadFileChangesNothingAndKeepsTheManagerOpen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << QStringLiteral("corto.dat")
                               << QStringLiteral("non è un file di dati valido: il file è lungo 99 byte");
        QTest::newRow("not a design") << QStringLiteral("note.txt") << QStringLiteral("meno dei 100");
    }
    void aBadFileChangesNothingAndKeepsTheManagerOpen() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        form1.apriFile->trigger();
        clickFile(name);
        pressManagerCommand("Command1");
        // The count comes first because QCOMPARE leaves the test when it fails, so messages[0] is
        // not read from an empty list.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(message), qPrintable(dialogs.messages[0]));
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        QVERIFY(manager->isVisible());
        // The main window is as it was at the start: nothing chosen, nothing typed, and the status
        // line still shows the version and not a file.
        QCOMPARE(form1.combo1->position(), -1);
        QVERIFY(form1.text1->text().isEmpty());
        QVERIFY(form1.label45->text().startsWith(QStringLiteral("Versione")));
    }

    void aStoredPositionOutsideItsListIsRefused() {
        // A record that encodes properly and differs from a good one only in its first position.
        // Position 10 is a valid choice in aDesignSavedAndLoadedBack, so 11 is the first one past
        // the end of that list.
        QByteArray record = encodeDesignRecord({QStringLiteral("11"), QStringLiteral("10"), QStringLiteral("22.86"),
                                                QStringLiteral("10.16"), QStringLiteral("3")})
                                .value();
        QVERIFY(put(QStringLiteral("fuori.dat"), record));
        form1.apriFile->trigger();
        clickFile(QStringLiteral("fuori.dat"));
        pressManagerCommand("Command1");
        QCOMPARE(dialogs.messages.size(), 1);
        // The message quotes the stored value, so the user can see which one was refused.
        QVERIFY(dialogs.messages[0].contains(QStringLiteral("\"11\"")));
        QVERIFY(form1.text1->text().isEmpty());
    }

    void deleteRemovesTheFileAndKeepsTheManagerOpen() {
        form1.eliminaFile->trigger();
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QPushButton, remove, manager, QStringLiteral("Command2"));
        clickFile(QStringLiteral("note.txt"));
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!QFile::exists(lavori(QStringLiteral("note.txt"))));
        // The list must be read again after the deletion; checking the disk alone would miss an
        // entry left behind.
        QVERIFY(!listedFiles(manager->panel()).contains(QStringLiteral("note.txt")));
        QVERIFY(manager->isVisible() && remove->isVisible());
        // The path box keeps the name of the deleted file and the command stays visible, so a
        // second press acts on the same path. The next test depends on this.
        QCOMPARE(manager->panel().pathBoxText(), lavori(QStringLiteral("note.txt")));
    }

    // Deleted again: the file is gone.
    void aFileDeletedAlreadyIsNamedAsGone() {
        form1.eliminaFile->trigger();
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QPushButton, remove, manager, QStringLiteral("Command2"));
        clickFile(QStringLiteral("note.txt"));
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        // No new click on the list is possible, as the entry is gone; the path still in the box is
        // what gets used.
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(dialogs.messages, QStringList{"Il file " + lavori(QStringLiteral("note.txt")) + " non esiste"});
    }

    void aReadOnlyFileIsNotDeleted() {
        form1.eliminaFile->trigger();
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QPushButton, remove, manager, QStringLiteral("Command2"));
        // On Unix, removing a file needs write permission on its folder, not on the file, so the
        // system itself would allow this deletion. The refusal has to come from the program's own
        // check.
        QVERIFY(QFile::setPermissions(lavori(QStringLiteral("disegno1.dat")), QFileDevice::ReadOwner));
        clickFile(QStringLiteral("disegno1.dat"));
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(QStringLiteral("sola lettura")));
        QVERIFY(QFile::exists(lavori(QStringLiteral("disegno1.dat"))));
    }

    void aFileReachedWithTheKeyboardCountsAsClicked() {
        form1.apriFile->trigger();
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        FIND_CONTROL(QListView, list, manager, QStringLiteral("File1"));
        FIND_CONTROL(QPushButton, load, manager, QStringLiteral("Command1"));
        list->setFocus();
        // Sets the starting row in code, so that the key press below is a move from row 0 to row
        // 1. It is that move which must fill the path box and show the command.
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Down); // from corto.dat to disegno1.dat
        QCOMPARE(manager->panel().pathBoxText(), lavori(QStringLiteral("disegno1.dat")));
        QVERIFY(load->isVisible());
        QTest::mouseClick(load, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
        QCOMPARE(form1.combo1->position(), 8);
    }

    void namesThatAreNotUtf8AreShownButNeverActedOn() {
        // Two files whose names differ only in a byte that is not UTF-8: the
        // program shows both the same way, and must load or delete neither
        // in place of the other.
        const QByteArray folder = QFile::encodeName(lavori());
        // In UTF-8, e8 and e9 each begin a sequence of three bytes, but here a dot follows, so
        // both are malformed and are shown as U+FFFD.
        for (const QByteArray &name : {QByteArray("a\xe8.dat"), QByteArray("a\xe9.dat")}) {
            QFile f(QFile::decodeName(folder + "/" + name));
            // Opened through the system call with the raw name, since going through a QString
            // would lose the byte. O_EXCL fails if the file exists, so two successes prove two
            // separate files.
            const int fd = ::open((folder + "/" + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            // QFile only writes through the descriptor here. AutoCloseHandle makes it close the
            // descriptor when f goes out of scope at the end of each round.
            QVERIFY(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(f.write(fixtureFile("example.dat")), 100);
        }
        const QString shown = QStringLiteral("a\uFFFD.dat");
        form1.apriFile->trigger();
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        QCOMPARE(listedFiles(manager->panel()).count(shown), 2);
        // Both rows show the same name and clickFile takes the first. Either would do, as neither
        // may be loaded.
        clickFile(shown);
        pressManagerCommand("Command1");
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(QStringLiteral("UTF-8")), qPrintable(dialogs.messages[0]));
        QCOMPARE(form1.combo1->position(), -1);
        // The refused load left the manager open, so this switches the same window to deleting,
        // and `manager` stays valid for the last check.
        form1.eliminaFile->trigger();
        clickFile(shown);
        pressManagerCommand("Command2");
        QCOMPARE(dialogs.messages.size(), 2);
        // Asked by raw bytes, because the name as shown cannot tell the two files apart.
        for (const char *name : {"a\xe8.dat", "a\xe9.dat"})
            QVERIFY(::access((folder + "/" + name).constData(), F_OK) == 0);
        QCOMPARE(listedFiles(manager->panel()).count(shown), 2);
    }

    // `kind` tells makeNotAFile what to put at the path; `reason` is the part of the message
    // expected both when loading and when deleting.
    void aTypedPathThatIsNoDesignFileIsRefusedAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder"
                                << "è una cartella, non un file";
        QTest::newRow("pipe") << "pipe"
                              << "è un file di sistema";
        QTest::newRow("link to itself") << "loop"
                                        << "è un collegamento che rimanda a se stesso";
        QTest::newRow("link to nothing") << "dangling"
                                         << "è un collegamento a un file che non esiste";
    }
    void aTypedPathThatIsNoDesignFileIsRefusedAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = lavori(QStringLiteral("oggetto"));
        QVERIFY(testfiles::makeNotAFile(path, kind));
        for (const char *mode : {"ApriFile", "EliminaFile"}) {
            // Both modes run in one test, so the messages of the first are dropped; the count of 1
            // below then belongs to the present mode.
            dialogs.messages.clear();
            FIND_CONTROL(QAction, item, window->menuBar(), QString::fromLatin1(mode));
            item->trigger();
            FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
            // Wrapped in a QByteArray to compare the characters; == on two const char pointers
            // would compare addresses.
            const char *command = QByteArray(mode) == "ApriFile" ? "Command1" : "Command2";
            FIND_CONTROL(QPushButton, button, manager, QString::fromLatin1(command));
            clickFile(QStringLiteral("note.txt")); // shows the mode's command
            // Typed after the click, because a click on a file writes that file's path into the
            // box.
            manager->panel().setPathBoxText(path);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY2(dialogs.messages[0].contains(reason), qPrintable(dialogs.messages[0]));
            // exists() follows links and so is false for a link to nothing or to itself, though
            // the link is still there; isSymLink() covers those two.
            QVERIFY(QFileInfo(path).isSymLink() || QFileInfo::exists(path) || kind == QStringLiteral("pipe"));
        }
    }

    void theViewerListsTheStoredFolder() {
        form1.vFile->trigger();
        QVERIFY(window->findChild<FileViewerWindow *>(QStringLiteral("Form4")));
        FIND_CONTROL(FileViewerWindow, viewer, window.get(), QStringLiteral("Form4"));
        FIND_CONTROL(FolderList, dir1, viewer, QStringLiteral("Dir1"));
        FIND_CONTROL(QLineEdit, text2, viewer, QStringLiteral("Text2"));
        FIND_CONTROL(QWidget, label3, viewer, QStringLiteral("Label3"));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Gestione Visualizzazione FILE Salvati"));
        // Opened without any choice by the user, the viewer already stands in the stored working
        // folder.
        QCOMPARE(dir1->path(), lavori());
        QCOMPARE(text2->text(), lavori());
        QVERIFY(label3->isVisible());
        // The viewer has no path box: the panel reports none, and no Text1 exists in the window
        // either.
        QVERIFY(!viewer->panel().part(FolderPanel::Part::pathBox));
        QVERIFY(!viewer->findChild<QLineEdit *>(QStringLiteral("Text1")));
        QCOMPARE(listedFiles(viewer->panel()).size(), 4);
    }

    void aClickOnAFileInTheViewerChangesNothing() {
        form1.vFile->trigger();
        FIND_CONTROL(FileViewerWindow, viewer, window.get(), QStringLiteral("Form4"));
        FIND_CONTROL(FolderList, dir1, viewer, QStringLiteral("Dir1"));
        FIND_CONTROL(QLineEdit, text2, viewer, QStringLiteral("Text2"));
        FIND_CONTROL(QListView, list, viewer, QStringLiteral("File1"));
        // Row 0 is clicked directly, since clickFile works on the manager's list and not on this
        // one.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(dir1->path(), lavori());
        QCOMPARE(text2->text(), lavori());
    }

    // Chosen again while open: brought to the front, not reloaded.
    void theViewerChosenAgainIsNotReloaded() {
        form1.vFile->trigger();
        FIND_CONTROL(FileViewerWindow, viewer, window.get(), QStringLiteral("Form4"));
        FIND_CONTROL(FolderList, dir1, viewer, QStringLiteral("Dir1"));
        // Moves the viewer away from the working folder. A reload would bring it back to Lavori,
        // so finding it still here shows that there was none.
        QVERIFY(dir1->setPath(root->home()));
        form1.vFile->trigger();
        QCOMPARE(window->findChildren<FileViewerWindow *>().size(), 1);
        QCOMPARE(dir1->path(), QDir::toNativeSeparators(root->home()));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void everyTextOfTheFolderWindowsFits() {
        // All three windows are open together, so that one loop can measure them.
        form1.apriFile->trigger();
        form1.vFile->trigger();
        form1.cartella->trigger();
        for (const char *name : {"Form2", "Form3", "Form4"}) {
            FIND_CONTROL(QWidget, form, window.get(), QString::fromLatin1(name));
            for (QLabel *label : form->findChildren<QLabel *>()) {
                // Measures the text as a single line in the label's own font. It is compared with
                // contentsRect, which leaves out frame and margins.
                const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
                QVERIFY2(needed <= label->contentsRect().width(),
                         qPrintable(QStringLiteral("%1 %2 needs %3 of %4")
                                        .arg(QLatin1String(name), label->objectName())
                                        .arg(needed)
                                        .arg(label->contentsRect().width())));
            }
            for (QPushButton *button : form->findChildren<QPushButton *>()) {
                const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
                // Leaves 8 pixels beyond the text for the button's edges: a text 60 wide needs a
                // button of at least 68.
                QVERIFY2(needed + 8 <= button->width(),
                         qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), button->objectName())));
            }
        }
    }

    // In English and in German each window says every text in that language,
    // each fits its control, and the change comes without closing the
    // window; back in Italian it shows its Italian word for word.
    void everyFolderWindowSpeaksTheLanguageChosen_data() {
        // `command` and `form` are object names, of the menu action and of the window it opens.
        // Form2 comes in both modes because each shows a different command, whose text has to be
        // checked too.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Form2 English") << "ApriFile"
                                       << "Form2"
                                       << "en"
                                       << "Saved Files";
        QTest::newRow("Form2 Deutsch") << "ApriFile"
                                       << "Form2"
                                       << "de"
                                       << "Gespeicherte Dateien";
        QTest::newRow("Form2 deleting, English") << "EliminaFile"
                                                 << "Form2"
                                                 << "en"
                                                 << "Saved Files";
        QTest::newRow("Form2 deleting, Deutsch") << "EliminaFile"
                                                 << "Form2"
                                                 << "de"
                                                 << "Gespeicherte Dateien";
        QTest::newRow("Form3 English") << "Cartella"
                                       << "Form3"
                                       << "en"
                                       << "Working Folder";
        QTest::newRow("Form3 Deutsch") << "Cartella"
                                       << "Form3"
                                       << "de"
                                       << "Arbeitsordner";
        QTest::newRow("Form4 English") << "VFile"
                                       << "Form4"
                                       << "en"
                                       << "View Saved Files";
        QTest::newRow("Form4 Deutsch") << "VFile"
                                       << "Form4"
                                       << "de"
                                       << "Gespeicherte Dateien ansehen";
    }
    void everyFolderWindowSpeaksTheLanguageChosen() {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, code);
        QFETCH(QString, caption);
        // Dereferenced without a check, so a new row must use a code that languageFromCode knows.
        const Language language = *languageFromCode(code);
        FIND_CONTROL(QAction, item, window->menuBar(), command);
        item->trigger();
        FIND_CONTROL(QWidget, shown, window.get(), form);
        if (form == QStringLiteral("Form2"))
            clickFile(QStringLiteral("disegno1.dat")); // the mode's command shows
        // Taken before the first switch, after the click has brought up the command, so the
        // comparison at the end covers that text as well.
        const QStringList italian = testing::shownTexts(shown);

        testing::switchLanguage(language);
        QCOMPARE(shown->windowTitle(), caption);
        // An empty result means no fault was found; otherwise the text becomes the failure
        // message.
        const QString faults = testing::languageFaults(shown, language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        testing::switchLanguage(Language::italian);
        QCOMPARE(testing::shownTexts(shown), italian);
    }

    // Escape closes each folder window as its "Fine" does, from the control
    // that has the focus; the main window stays.
    void escapeClosesTheWindow_data() {
        // The rows put the focus in a file list, a text field and a folder list, because Escape
        // first reaches the focused control and must still close the window from there. `kind` is
        // the class name with its namespace, as the meta-object gives it.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Form2 loading") << "ApriFile"
                                       << "Form2"
                                       << "quindra::FileManagerWindow"
                                       << "File1";
        QTest::newRow("Form2 deleting") << "EliminaFile"
                                        << "Form2"
                                        << "quindra::FileManagerWindow"
                                        << "Text1";
        QTest::newRow("Form4") << "VFile"
                               << "Form4"
                               << "quindra::FileViewerWindow"
                               << "Dir1";
        QTest::newRow("Form3") << "Cartella"
                               << "Form3"
                               << "quindra::WorkingFolderWindow"
                               << "Text1";
    }
    void escapeClosesTheWindow() {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, kind);
        QFETCH(QString, focused);
        FIND_CONTROL(QAction, item, window->menuBar(), command);
        item->trigger();
        FIND_CONTROL(QWidget, opened, window.get(), form);
        // Closing may destroy the window or only hide it, and the wait below accepts either. With
        // a plain pointer, isVisible() could be called on a destroyed object.
        QPointer<QWidget> shown = opened;
        QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), kind);
        // A control gets the application's focus only in the active window, so the window must be
        // active before setFocus can show in focusWidget().
        QVERIFY(QTest::qWaitForWindowActive(shown));
        FIND_CONTROL(QWidget, control, opened, focused);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key_Escape);
        QTRY_VERIFY(shown.isNull() || !shown->isVisible());
        QVERIFY(window->isVisible());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aDesignSavedAndLoadedBack() {
        // The whole road: calculate, save, load back.
        auto *combo1 = form1.combo1;
        // Setting the index in code does not emit activated(), which QComboBox sends for a user's
        // choice, so the next line emits it by hand.
        combo1->setCurrentIndex(10);
        Q_EMIT combo1->activated(10);
        // Typed with a decimal comma. The text must come back from the file as "24,0", neither
        // rounded nor turned into a point.
        form1.text1->setText(QStringLiteral("24,0"));
        QTest::mouseClick(form1.command1, Qt::LeftButton);
        // The answer has to be ready before the save is triggered, because the name is asked for
        // while the action runs. "banda K" becomes banda K.dat in the working folder.
        dialogs.answers = {QStringLiteral("banda K")};
        form1.toolbar1->actions().at(4)->trigger();
        QVERIFY(dialogs.messages.isEmpty());
        // Overwrites the saved value, so that "24,0" at the end can only come from the file.
        form1.text1->setText(QStringLiteral("1"));
        form1.apriFile->trigger();
        clickFile(QStringLiteral("banda K.dat"));
        pressManagerCommand("Command1");
        QCOMPARE(form1.text1->text(), QStringLiteral("24,0"));
        QCOMPARE(combo1->position(), 10);
        // Never typed in this test: the value goes into the file with the design and comes back
        // with it.
        QCOMPARE(form1.text2->text(), QStringLiteral("10.668"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so its moc output has to be included below it.
QTEST_MAIN(FileWindowsTest)
#include "filewindows_test.moc"
