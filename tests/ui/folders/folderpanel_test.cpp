// The folder panel in the working-folder window, on temporary folder trees.
#include "tests/common/sandbox.h"
#include "tests/ui/common/scripteddialogs.h"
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
const QString refusedFolderName =
    QStringLiteral("Nome della Cartella non valido - Il nome non può contenere \"/\", \"\\\" o caratteri di "
                   "controllo né essere \".\" o \"..\": la Cartella non è stata creata");
}

class FolderPanelTest : public QObject {
    Q_OBJECT

private:
    QString tree(const QString &relative) const { return QDir::toNativeSeparators(root->path(relative)); }
    void makeFile(const QString &relative) {
        QFile f(root->path(relative));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    void store(const QString &drive, const QString &folder) { QVERIFY(writeConfigRecord({drive, folder}).ok()); }
    WorkingFolderWindow *openWindow() {
        window = new WorkingFolderWindow(dialogs, nullptr);
        window->show();
        return window;
    }
    FolderPanel &panel() const { return window->panel(); }
    // The panel's controls, found by their names.
    template <typename T> T *control(const char *name) const {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    FolderList *dir1() const { return control<FolderList>("Dir1"); }
    QComboBox *drive1() const { return control<QComboBox>("Drive1"); }
    QLineEdit *text1() const { return control<QLineEdit>("Text1"); }
    QLineEdit *text2() const { return control<QLineEdit>("Text2"); }
    QLabel *label3() const { return control<QLabel>("Label3"); }
    QStringList files() const {
        QStringList names;
        for (int row = 0; row < panel().fileCount(); ++row)
            names << panel().fileName(row);
        return names;
    }
    // What a double click on the entry does.
    void openEntry(const QString &name) {
        const QList<QTreeWidgetItem *> found = dir1()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        FolderList *list = dir1();
        list->scrollToItem(found.first());
        const QPoint at = list->visualItemRect(found.first()).center();
        // A first click, then the second press that the system reports as a
        // double click, then its release.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(list->viewport(), &twice);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<testfiles::Sandbox> root;
    QPointer<WorkingFolderWindow> window;

private Q_SLOTS:
    void init() {
        root = std::make_unique<testfiles::Sandbox>();
        drives::setVolumesForTesting(nullptr);
        dialogs = ScriptedDialogs();
        QVERIFY(QDir(root->home()).mkpath(QStringLiteral("Lavori/Antenne/X")));
        QVERIFY(QDir(root->home()).mkpath(QStringLiteral("Lavori/vuota")));
        QVERIFY(QDir(root->home()).mkpath(QStringLiteral("Lavori/.nascosta")));
        makeFile(QStringLiteral("Lavori/disegno10.dat"));
        makeFile(QStringLiteral("Lavori/Disegno2.dat"));
        makeFile(QStringLiteral("Lavori/appunti.txt"));
        makeFile(QStringLiteral("Lavori/.nascosto"));
    }
    void cleanup() {
        delete window;
        root.reset();
    }

    void opensOnTheStoredWorkingFolder() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        openWindow();
        QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori")));
        QCOMPARE(text2()->text(), tree(QStringLiteral("Lavori")));
        QCOMPARE(text1()->text(), tree(QStringLiteral("Lavori")));
        QVERIFY(label3()->isVisible());
        // Every file but hidden ones, in the order a user expects.
        QCOMPARE(files(), (QStringList{"appunti.txt", "Disegno2.dat", "disegno10.dat"}));
        // The folder list: the chain down to the folder, then its visible subfolders.
        QTreeWidgetItem *current = dir1()->currentItem();
        QCOMPARE(current->text(0), QStringLiteral("Lavori"));
        QCOMPARE(current->childCount(), 2);
        QCOMPARE(current->child(0)->text(0), QStringLiteral("Antenne"));
        QCOMPARE(current->child(1)->text(0), QStringLiteral("vuota"));
        QTreeWidgetItem *top = dir1()->topLevelItem(0);
        QCOMPARE(top->text(0), QDir::toNativeSeparators(QDir::rootPath()));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void systemFilesAreNotListedButLinksToFilesAre() {
        const QString lavori = root->path(QStringLiteral("Lavori"));
        QVERIFY(::mkfifo(QFile::encodeName(lavori + QStringLiteral("/tubo")).constData(), 0600) == 0);
        QVERIFY(QFile::link(lavori + QStringLiteral("/appunti.txt"), lavori + QStringLiteral("/collegamento.txt")));
        QVERIFY(QFile::link(lavori + QStringLiteral("/Antenne"), lavori + QStringLiteral("/Scorciatoia")));
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        openWindow();
        QCOMPARE(files(), (QStringList{"appunti.txt", "collegamento.txt", "Disegno2.dat", "disegno10.dat"}));
        QTreeWidgetItem *current = dir1()->currentItem();
        QStringList folders;
        for (int i = 0; i < current->childCount(); ++i)
            folders << current->child(i)->text(0);
        QCOMPARE(folders, (QStringList{"Antenne", "Scorciatoia", "vuota"}));
    }

    void aStoredFolderThatIsGoneLeavesTheListOnTheDrivesFolder_data() {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder gone") << QStringLiteral("/") << QStringLiteral("/no/such/folder/anywhere");
        QTest::newRow("drive gone") << QStringLiteral("/media/nobody/NOTHERE [X]") << QStringLiteral("/media/x");
    }
    void aStoredFolderThatIsGoneLeavesTheListOnTheDrivesFolder() {
        QFETCH(QString, drive);
        QFETCH(QString, folder);
        store(drive, folder);
        const QString before = drives::currentFolder(drives::currentDrive());
        openWindow();
        QCOMPARE(dir1()->path(), folderListPath(before));
        QCOMPARE(text2()->text(), QString());
        QCOMPARE(text1()->text(), dir1()->path());
        QVERIFY(label3()->isVisible());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void firstRunShowsTheMarkerUntilTheFirstChange() {
        openWindow();
        // On the program's current folder, as the lists stand at a first start.
        QCOMPARE(dir1()->path(), folderListPath(QDir::currentPath()));
        QCOMPARE(text1()->text(), folderListPath(QDir::currentPath()));
        QCOMPARE(text2()->text(), QString());
        QCOMPARE(panel().storedFolder(), QString());
        QVERIFY(label3()->isVisible());
        QVERIFY(dir1()->setPath(tree(QStringLiteral("Lavori"))));
        QVERIFY(!label3()->isVisible());
        QCOMPARE(text1()->text(), tree(QStringLiteral("Lavori")));
    }

    void theMarkerFollowsTheStoredFolderIgnoringLetterCase() {
        store(QStringLiteral("/"), tree(QStringLiteral("LAVORI")));
        openWindow();
        // The stored text differs in case: on this file system it names no folder.
        QVERIFY(dir1()->setPath(tree(QStringLiteral("Lavori"))));
        QVERIFY(label3()->isVisible());
        openEntry(QStringLiteral("Antenne"));
        QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori/Antenne")));
        QVERIFY(!label3()->isVisible());
        openEntry(QStringLiteral("Lavori"));
        QVERIFY(label3()->isVisible());
    }

    void enterOpensTheHighlightedEntry() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        openWindow();
        FolderList *list = dir1();
        list->setFocus();
        list->setCurrentItem(list->currentItem()->child(1));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(list->path(), tree(QStringLiteral("Lavori/vuota")));
        QCOMPARE(files(), QStringList());
    }

    void aSingleClickOnlyHighlights() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        openWindow();
        FolderList *list = dir1();
        QTreeWidgetItem *antenne = list->currentItem()->child(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(antenne).center());
        QCOMPARE(list->path(), tree(QStringLiteral("Lavori")));
        // Selecting now stores the open folder, not the highlighted one.
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        QCOMPARE(readConfigRecord(configRecordSize).value().workingFolder, tree(QStringLiteral("Lavori")));
    }

    void createFolder_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("created");
        QTest::addColumn<QString>("message");
        QTest::newRow("free name") << QStringLiteral("Nuova") << true << QString();
        QTest::newRow("cancel") << QString() << false << QString();
        QTest::newRow("existing") << QStringLiteral("vuota") << false
                                  << QStringLiteral("Impossibile creare la cartella %1");
        QTest::newRow("separator") << QStringLiteral("a/b") << false << refusedFolderName;
        QTest::newRow("parent") << QStringLiteral("..") << false << refusedFolderName;
        QTest::newRow("control character") << QStringLiteral("a\nb") << false << refusedFolderName;
        QTest::newRow("NUL") << QStringLiteral("x") + QChar(0) + QStringLiteral("y") << false << refusedFolderName;
    }
    void createFolder() {
        QFETCH(QString, answer);
        QFETCH(bool, created);
        QFETCH(QString, message);
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        openWindow();
        const QStringList before =
            QDir(root->path(QStringLiteral("Lavori"))).entryList(QDir::AllEntries | QDir::Hidden);
        dialogs.answers = {answer};
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(dialogs.prompts, QStringList{"Inserire Nome della Cartella da Creare :"});
        QCOMPARE(dialogs.messages,
                 message.isEmpty() ? QStringList() : QStringList{message.replace("%1", tree("Lavori/" + answer))});
        if (created) {
            QVERIFY(QFileInfo(root->path("Lavori/" + answer)).isDir());
            QCOMPARE(dir1()->path(), tree("Lavori/" + answer));
            QCOMPARE(text1()->text(), tree("Lavori/" + answer));
        } else {
            QCOMPARE(QDir(root->path(QStringLiteral("Lavori"))).entryList(QDir::AllEntries | QDir::Hidden), before);
            QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori")));
        }
        QVERIFY(!QFileInfo::exists(root->path(QStringLiteral("a"))));
        // Nothing is stored by creating a folder.
        QCOMPARE(readConfigRecord(configRecordSize).value().workingFolder, tree(QStringLiteral("Lavori")));
    }

    void deleteFolder() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        openWindow();
        QPushButton *remove = window->findChild<QPushButton *>(QStringLiteral("Command4"));
        // The stored working folder is refused.
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(dialogs.messages, QStringList{"Non è possibile Eliminare la Cartella di Defautl"});
        QVERIFY(QFileInfo(root->path(QStringLiteral("Lavori"))).isDir());
        // An empty folder goes, and the list moves to its parent.
        QVERIFY(dir1()->setPath(tree(QStringLiteral("Lavori/vuota"))));
        dialogs.messages.clear();
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(root->path(QStringLiteral("Lavori/vuota"))));
        QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori")));
        QVERIFY(label3()->isVisible());
        QCOMPARE(dir1()->currentItem()->childCount(), 1);
        // A folder that holds something stays.
        QVERIFY(dir1()->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(dialogs.messages,
                 QStringList{"La cartella selezionata contiene altre cartelle o file - Non è possibile eliminarla"});
        QVERIFY(QFileInfo(root->path(QStringLiteral("Lavori/Antenne/X"))).isDir());
        QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori/Antenne")));
        // A drive's root folder cannot go.
        dialogs.messages.clear();
        QVERIFY(dir1()->setPath(QDir::rootPath()));
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dir1()->path(), QDir::toNativeSeparators(QDir::rootPath()));
    }

    void aDriveThatIsNotReadyIsReported() {
        const QString gone = root->path(QStringLiteral("unmounted"));
        drives::setVolumesForTesting([&] {
            return QList<drives::Drive>{{QDir::rootPath(), QString()}, {gone, QStringLiteral("USB")}};
        });
        openWindow();
        QComboBox *list = drive1();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(1), QDir::toNativeSeparators(gone) + QStringLiteral(" [USB]"));
        const QString before = dir1()->path();
        list->setCurrentIndex(1);
        Q_EMIT list->activated(1);
        QCOMPARE(dialogs.messages, QStringList{"L'unità " + list->itemText(1) + " non è pronta"});
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(dir1()->path(), before);
        drives::setVolumesForTesting(nullptr);
    }

    void choosingADriveOpensItsCurrentFolder() {
        const QString usb = root->path(QStringLiteral("Lavori"));
        drives::setVolumesForTesting([&] {
            return QList<drives::Drive>{{QDir::rootPath(), QString()}, {usb, QStringLiteral("USB")}};
        });
        openWindow();
        drive1()->setCurrentIndex(1);
        Q_EMIT drive1()->activated(1);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori")));
        QCOMPARE(drives::currentDrive(), usb);
        // The folder list starts at the drive's own root, never above it.
        QCOMPARE(dir1()->topLevelItemCount(), 1);
        QCOMPARE(dir1()->topLevelItem(0)->text(0), QDir::toNativeSeparators(usb));
        // Creating a folder makes the open folder its drive's current folder,
        // which outlasts the window.
        QVERIFY(dir1()->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        // Choosing the drive that is already chosen changes nothing.
        Q_EMIT drive1()->activated(1);
        QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori/Antenne")));
        dialogs.answers = {QString()};
        panel().createFolder();
        window->close();
        QTRY_VERIFY(window.isNull());
        QCOMPARE(drives::currentFolder(usb), tree(QStringLiteral("Lavori/Antenne")));
        openWindow();
        QCOMPARE(drive1()->currentText(), QDir::toNativeSeparators(usb) + QStringLiteral(" [USB]"));
        QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori/Antenne")));
        drives::setVolumesForTesting(nullptr);
    }

    void selectingAWorkingFolderStoresItForTheNextStart() {
        store(QStringLiteral("/"), tree(QStringLiteral("Lavori")));
        MainWindow main(dialogs, systemClock());
        QCOMPARE(main.workingFolder(), tree(QStringLiteral("Lavori")));
        QAction *item = main.menuBar()->findChild<QAction *>(QStringLiteral("Cartella"));
        item->trigger();
        window = main.findChild<WorkingFolderWindow *>(QStringLiteral("Form3"));
        QVERIFY(window);
        QVERIFY(dir1()->setPath(tree(QStringLiteral("Lavori/Antenne"))));
        // Chosen again while open: the same window, the list where the user left it.
        item->trigger();
        QCOMPARE(main.findChildren<WorkingFolderWindow *>().size(), 1);
        QCOMPARE(dir1()->path(), tree(QStringLiteral("Lavori/Antenne")));
        const QString drive = drive1()->currentText();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        const ConfigRecord stored = readConfigRecord(configRecordSize).value();
        QCOMPARE(stored.driveText, drive);
        QCOMPARE(stored.workingFolder, tree(QStringLiteral("Lavori/Antenne")));
        // The running main window keeps its folder; the next start takes the new one.
        QCOMPARE(main.workingFolder(), tree(QStringLiteral("Lavori")));
        MainWindow next(dialogs, systemClock());
        QCOMPARE(next.workingFolder(), tree(QStringLiteral("Lavori/Antenne")));
        // Reopened, the window shows the stored folder with its marker.
        item->trigger();
        window = main.findChild<WorkingFolderWindow *>(QStringLiteral("Form3"));
        QCOMPARE(text2()->text(), tree(QStringLiteral("Lavori/Antenne")));
        QVERIFY(label3()->isVisible());
        // "Fine" stores nothing.
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        QCOMPARE(readConfigRecord(configRecordSize).value(), stored);
    }

    void aFailedStoreKeepsTheWindowOpen() {
        openWindow();
        QVERIFY(QFile::remove(configFilePath()) || !QFile::exists(configFilePath()));
        QVERIFY(QDir().mkpath(configFilePath())); // a folder where the file should be
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(window && window->isVisible());
    }

    // Run by record_faults_test.sh, as root, with QUINDRA_FULL_DISK naming a
    // full file system that has an empty folder "config".
    void aFailedStoreOnAFullDiskWritesNothing() {
        const QByteArray full = qgetenv("QUINDRA_FULL_DISK");
        if (full.isEmpty())
            QSKIP("needs a full file system (record_faults_test.sh)");
        const QString config = QFile::decodeName(full) + QStringLiteral("/config");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        openWindow();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].startsWith(QStringLiteral("Impossibile scrivere il file ") + configFilePath()),
                 qPrintable(dialogs.messages[0]));
        QVERIFY(window && window->isVisible());
        QCOMPARE(QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void theFocusOrderOfTheWindow() {
        openWindow();
        const QStringList expected = {"Drive1",   "Dir1",     "File1",    "Command1", "Text1",
                                      "Command2", "Command3", "Command4", "Text2"};
        QWidget *w = window->findChild<QWidget *>(QStringLiteral("Drive1"));
        QStringList order;
        for (int i = 0; i < expected.size(); ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty())
                w = w->nextInFocusChain();
        }
        QCOMPARE(order, expected);
    }
};

QTEST_MAIN(FolderPanelTest)
#include "folderpanel_test.moc"
