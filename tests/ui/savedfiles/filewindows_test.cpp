// The saved-file manager and viewer, opened from the main window, on
// temporary folders.
#include "files/designfile.h"
#include "tests/common/filebytes.h"
#include "tests/common/notafile.h"
#include "tests/common/sandbox.h"
#include "tests/ui/common/languagecheck.h"
#include "tests/ui/common/scripteddialogs.h"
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

class FileWindowsTest : public QObject {
    Q_OBJECT

private:
    QString lavori(const QString &name = QString()) const {
        const QString folder = QDir::toNativeSeparators(root->path(QStringLiteral("Lavori")));
        return name.isEmpty() ? folder : folder + QDir::separator() + name;
    }
    void put(const QString &name, const QByteArray &bytes) {
        QFile f(lavori(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    static QByteArray fixture(const char *name) {
        return quindra::testfiles::fixtureBytes(QUINDRA_FILE_FIXTURES, name);
    }
    void menu(const char *name) { window->menuBar()->findChild<QAction *>(QString::fromLatin1(name))->trigger(); }
    FileManagerWindow *manager() const { return window->findChild<FileManagerWindow *>(QStringLiteral("Form2")); }
    QWidget *managerControl(const char *name) const {
        return manager()->findChild<QWidget *>(QString::fromLatin1(name));
    }
    // A click on the file's entry in File1.
    void clickFile(const QString &name) {
        auto *list = static_cast<QListView *>(managerControl("File1"));
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (manager()->panel().fileName(row) != name)
                continue;
            const QModelIndex index = list->model()->index(row, 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return;
        }
        QFAIL(qPrintable("no file " + name));
    }
    QStringList listedFiles(FolderPanel &panel) const {
        QStringList names;
        for (int row = 0; row < panel.fileCount(); ++row)
            names << panel.fileName(row);
        return names;
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<testfiles::Sandbox> root;
    std::unique_ptr<MainWindow> window;

private Q_SLOTS:
    void init() {
        root = std::make_unique<testfiles::Sandbox>();
        dialogs = ScriptedDialogs();
        QVERIFY(QDir(root->home()).mkpath(QStringLiteral("Lavori")));
        QVERIFY(writeConfigRecord({QStringLiteral("/"), lavori()}).ok());
        put(QStringLiteral("disegno1.dat"), fixture("example.dat"));
        put(QStringLiteral("tipizzato.dat"), fixture("typed-slots.dat"));
        put(QStringLiteral("corto.dat"), fixture("short.dat"));
        put(QStringLiteral("note.txt"), "not a design");
        window = std::make_unique<MainWindow>(dialogs, systemClock());
        window->show();
    }
    void cleanup() {
        testing::switchLanguage(Language::italian);
        window.reset();
        root.reset();
    }

    void theModesShowOnlyTheirOwnCommand() {
        menu("ApriFile");
        QVERIFY(manager());
        QCOMPARE(manager()->windowTitle(), QStringLiteral("Gestione  FILE Salvati"));
        QCOMPARE(manager()->panel().chosenFolder(), lavori());
        QCOMPARE(listedFiles(manager()->panel()),
                 (QStringList{"corto.dat", "disegno1.dat", "note.txt", "tipizzato.dat"}));
        QVERIFY(!managerControl("Command1")->isVisible() && !managerControl("Command2")->isVisible());
        clickFile(QStringLiteral("note.txt"));
        QCOMPARE(manager()->panel().pathBoxText(), lavori(QStringLiteral("note.txt")));
        QVERIFY(managerControl("Command1")->isVisible());
        QVERIFY(!managerControl("Command2")->isVisible());
        // "Elimina File" while open: the same window, now in the other mode.
        FileManagerWindow *first = manager();
        menu("EliminaFile");
        QCOMPARE(manager(), first);
        QVERIFY(!managerControl("Command1")->isVisible());
        QVERIFY(!managerControl("Command2")->isVisible());
        clickFile(QStringLiteral("disegno1.dat"));
        QVERIFY(managerControl("Command2")->isVisible());
        QVERIFY(!managerControl("Command1")->isVisible());
        // Closed with "Fine" and opened again: created anew, both commands hidden.
        QPointer<FileManagerWindow> closing = manager();
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command3")), Qt::LeftButton);
        QTRY_VERIFY(closing.isNull());
        window->findChild<QToolBar *>(QStringLiteral("Toolbar1"))->actions().at(2)->trigger();
        QVERIFY(manager());
        QVERIFY(!managerControl("Command1")->isVisible() && !managerControl("Command2")->isVisible());
        QCOMPARE(manager()->panel().chosenFolder(), lavori());
    }

    void loadingTheExampleFillsTheMainWindow() {
        menu("ApriFile");
        clickFile(QStringLiteral("disegno1.dat"));
        QPointer<FileManagerWindow> open = manager();
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command1")), Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(window->findChild<Selector *>(QStringLiteral("Combo1"))->position(), 8);
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("10.5"));
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), QStringLiteral("22.86"));
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text3"))->text(), QStringLiteral("10.16"));
        QCOMPARE(window->findChild<Selector *>(QStringLiteral("Combo2"))->position(), 3);
        QCOMPARE(window->findChild<Selector *>(QStringLiteral("Combo2"))->currentText(), QStringLiteral("8"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label45"))->text(),
                 "I Dati Attulamente Impostati Provengono dal File : " + lavori(QStringLiteral("disegno1.dat")));
        QTRY_VERIFY(open.isNull());
        // The loaded inputs offer the calculation.
        QVERIFY(window->findChild<QPushButton *>(QStringLiteral("Command1"))->isVisible());
        QCOMPARE(window->currentInput().slots, std::string("8"));
        // The status line names the file in the language chosen, and again
        // in Italian word for word.
        testing::switchLanguage(Language::german);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label45"))->text(),
                 "Die eingestellten Daten stammen aus der Datei: " + lavori(QStringLiteral("disegno1.dat")));
        testing::switchLanguage(Language::italian);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label45"))->text(),
                 "I Dati Attulamente Impostati Provengono dal File : " + lavori(QStringLiteral("disegno1.dat")));
    }

    void loadingAFileWithoutListPositions() {
        window->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("99"));
        menu("ApriFile");
        clickFile(QStringLiteral("tipizzato.dat"));
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command1")), Qt::LeftButton);
        auto *combo1 = window->findChild<Selector *>(QStringLiteral("Combo1"));
        QCOMPARE(combo1->position(), -1);
        QCOMPARE(combo1->currentText(), QString());
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), QString());
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text3"))->text(), QStringLiteral("10.16"));
        QCOMPARE(window->findChild<Selector *>(QStringLiteral("Combo2"))->currentText(), QString());
    }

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
        menu("ApriFile");
        clickFile(name);
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command1")), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(message), qPrintable(dialogs.messages[0]));
        QVERIFY(manager() && manager()->isVisible());
        QCOMPARE(window->findChild<Selector *>(QStringLiteral("Combo1"))->position(), -1);
        QVERIFY(window->findChild<QLineEdit *>(QStringLiteral("Text1"))->text().isEmpty());
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("Label45"))->text().startsWith(QStringLiteral("Versione")));
    }

    void aStoredPositionOutsideItsListIsRefused() {
        QByteArray record = encodeDesignRecord({QStringLiteral("11"), QStringLiteral("10"), QStringLiteral("22.86"),
                                                QStringLiteral("10.16"), QStringLiteral("3")})
                                .value();
        put(QStringLiteral("fuori.dat"), record);
        menu("ApriFile");
        clickFile(QStringLiteral("fuori.dat"));
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command1")), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(QStringLiteral("\"11\"")));
        QVERIFY(window->findChild<QLineEdit *>(QStringLiteral("Text1"))->text().isEmpty());
    }

    void deleteRemovesTheFileButNotAReadOnlyOne() {
        menu("EliminaFile");
        clickFile(QStringLiteral("note.txt"));
        QPushButton *remove = qobject_cast<QPushButton *>(managerControl("Command2"));
        QTest::mouseClick(remove, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!QFile::exists(lavori(QStringLiteral("note.txt"))));
        QVERIFY(!listedFiles(manager()->panel()).contains(QStringLiteral("note.txt")));
        QVERIFY(manager()->isVisible() && remove->isVisible());
        QCOMPARE(manager()->panel().pathBoxText(), lavori(QStringLiteral("note.txt")));
        // Again: the file is gone.
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(dialogs.messages, QStringList{"Il file " + lavori(QStringLiteral("note.txt")) + " non esiste"});
        // A read-only file stays.
        QVERIFY(QFile::setPermissions(lavori(QStringLiteral("disegno1.dat")), QFileDevice::ReadOwner));
        clickFile(QStringLiteral("disegno1.dat"));
        dialogs.messages.clear();
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(QStringLiteral("sola lettura")));
        QVERIFY(QFile::exists(lavori(QStringLiteral("disegno1.dat"))));
    }

    void aFileReachedWithTheKeyboardCountsAsClicked() {
        menu("ApriFile");
        auto *list = static_cast<QListView *>(managerControl("File1"));
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Down); // from corto.dat to disegno1.dat
        QCOMPARE(manager()->panel().pathBoxText(), lavori(QStringLiteral("disegno1.dat")));
        QVERIFY(managerControl("Command1")->isVisible());
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command1")), Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
        QCOMPARE(window->findChild<Selector *>(QStringLiteral("Combo1"))->position(), 8);
    }

    void namesThatAreNotUtf8AreShownButNeverActedOn() {
        // Two files whose names differ only in a byte that is not UTF-8: the
        // program shows both the same way, and must load or delete neither
        // in place of the other.
        const QByteArray folder = QFile::encodeName(lavori());
        for (const QByteArray &name : {QByteArray("a\xe8.dat"), QByteArray("a\xe9.dat")}) {
            QFile f(QFile::decodeName(folder + "/" + name));
            const int fd = ::open((folder + "/" + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QVERIFY(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(f.write(fixture("example.dat")), 100);
        }
        const QString shown = QStringLiteral("a\uFFFD.dat");
        menu("ApriFile");
        QCOMPARE(listedFiles(manager()->panel()).count(shown), 2);
        clickFile(shown);
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command1")), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(QStringLiteral("UTF-8")), qPrintable(dialogs.messages[0]));
        QCOMPARE(window->findChild<Selector *>(QStringLiteral("Combo1"))->position(), -1);
        menu("EliminaFile");
        clickFile(shown);
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command2")), Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 2);
        for (const char *name : {"a\xe8.dat", "a\xe9.dat"})
            QVERIFY(::access((folder + "/" + name).constData(), F_OK) == 0);
        QCOMPARE(listedFiles(manager()->panel()).count(shown), 2);
    }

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
            dialogs.messages.clear();
            menu(mode);
            clickFile(QStringLiteral("note.txt")); // shows the mode's command
            manager()->panel().setPathBoxText(path);
            const char *command = QByteArray(mode) == "ApriFile" ? "Command1" : "Command2";
            QTest::mouseClick(qobject_cast<QPushButton *>(managerControl(command)), Qt::LeftButton);
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY2(dialogs.messages[0].contains(reason), qPrintable(dialogs.messages[0]));
            QVERIFY(QFileInfo(path).isSymLink() || QFileInfo::exists(path) || kind == QStringLiteral("pipe"));
        }
    }

    void theViewerListsTheStoredFolder() {
        menu("VFile");
        auto *viewer = window->findChild<FileViewerWindow *>(QStringLiteral("Form4"));
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Gestione Visualizzazione FILE Salvati"));
        const auto viewerControl = [&](const char *name) {
            return viewer->findChild<QWidget *>(QString::fromLatin1(name));
        };
        auto *dir1 = static_cast<FolderList *>(viewerControl("Dir1"));
        auto *text2 = static_cast<QLineEdit *>(viewerControl("Text2"));
        QCOMPARE(dir1->path(), lavori());
        QCOMPARE(text2->text(), lavori());
        QVERIFY(viewerControl("Label3")->isVisible());
        QVERIFY(!viewer->panel().part(FolderPanel::Part::pathBox));
        QVERIFY(!viewer->findChild<QLineEdit *>(QStringLiteral("Text1")));
        QCOMPARE(listedFiles(viewer->panel()).size(), 4);
        // A click on a file changes nothing.
        auto *list = static_cast<QListView *>(viewerControl("File1"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(dir1->path(), lavori());
        QCOMPARE(text2->text(), lavori());
        // Chosen again while open: brought to the front, not reloaded.
        QVERIFY(dir1->setPath(root->home()));
        menu("VFile");
        QCOMPARE(window->findChildren<FileViewerWindow *>().size(), 1);
        QCOMPARE(dir1->path(), QDir::toNativeSeparators(root->home()));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void everyTextOfTheFolderWindowsFits() {
        menu("ApriFile");
        menu("VFile");
        menu("Cartella");
        for (const char *name : {"Form2", "Form3", "Form4"}) {
            QWidget *form = window->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(form, name);
            for (QLabel *label : form->findChildren<QLabel *>()) {
                const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
                QVERIFY2(needed <= label->contentsRect().width(),
                         qPrintable(QStringLiteral("%1 %2 needs %3 of %4")
                                        .arg(QLatin1String(name), label->objectName())
                                        .arg(needed)
                                        .arg(label->contentsRect().width())));
            }
            for (QPushButton *button : form->findChildren<QPushButton *>()) {
                const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
                QVERIFY2(needed + 8 <= button->width(),
                         qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), button->objectName())));
            }
        }
    }

    // In English and in German each window says every text in that language,
    // each fits its control, and the change comes without closing the
    // window; back in Italian it shows its Italian word for word.
    void everyFolderWindowSpeaksTheLanguageChosen_data() {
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
        const Language language = *languageFromCode(code);
        menu(command.toLatin1().constData());
        QWidget *shown = window->findChild<QWidget *>(form);
        QVERIFY(shown);
        if (form == QStringLiteral("Form2"))
            clickFile(QStringLiteral("disegno1.dat")); // the mode's command shows
        const QStringList italian = testing::shownTexts(shown);

        testing::switchLanguage(language);
        QCOMPARE(shown->windowTitle(), caption);
        const QString faults = testing::languageFaults(shown, language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        testing::switchLanguage(Language::italian);
        QCOMPARE(testing::shownTexts(shown), italian);
    }

    // Escape closes each folder window as its "Fine" does, from the control
    // that has the focus; the main window stays.
    void escapeClosesTheWindow_data() {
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
        menu(command.toLatin1().constData());
        QPointer<QWidget> shown = window->findChild<QWidget *>(form);
        QVERIFY(shown);
        QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), kind);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto *control = shown->findChild<QWidget *>(focused);
        QVERIFY(control);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key_Escape);
        QTRY_VERIFY(shown.isNull() || !shown->isVisible());
        QVERIFY(window->isVisible());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aDesignSavedAndLoadedBack() {
        // The whole road: calculate, save, load back.
        auto *combo1 = window->findChild<Selector *>(QStringLiteral("Combo1"));
        combo1->setCurrentIndex(10);
        Q_EMIT combo1->activated(10);
        window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("24,0"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        dialogs.answers = {QStringLiteral("banda K")};
        window->findChild<QToolBar *>(QStringLiteral("Toolbar1"))->actions().at(4)->trigger();
        QVERIFY(dialogs.messages.isEmpty());
        window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        menu("ApriFile");
        clickFile(QStringLiteral("banda K.dat"));
        QTest::mouseClick(qobject_cast<QPushButton *>(managerControl("Command1")), Qt::LeftButton);
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("24,0"));
        QCOMPARE(combo1->position(), 10);
        QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), QStringLiteral("10.668"));
    }
};

QTEST_MAIN(FileWindowsTest)
#include "filewindows_test.moc"
