/*
 * Drives a real main window the way a user would, by choosing, typing, clicking and pressing keys,
 * and compares labels, toolbar state, messages and saved bytes with fixed expectations. Qt Test
 * calls `init` before a test and `cleanup` after it, so a test starts with a fresh fixture and the
 * same clock. A test first prepares files and locale, then opens the window, gives it inputs, runs
 * the calculation and reads the outcome back. Dialogs are scripted: answers and confirmations are
 * queued before the action that asks for them, and the prompts, questions and messages raised are
 * kept for checking.
 */
#include "calc/catalogue.h"
#include "calc/design.h"
#include "calc/version.h"
#include "files/designfile.h"
#include "tests/common/filebytes.h"
#include "tests/common/nohome.h"
#include "tests/common/notafile.h"
#include "tests/common/sandbox.h"
#include "tests/ui/common/darkpalette.h"
#include "tests/ui/common/languagecheck.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/common/windowfixture.h"
#include "ui/common/dialogs.h"
#include "ui/common/pictures.h"
#include "ui/common/windowparts.h"
#include "ui/main/form1layout.h"
#include "ui/main/mainwindow.h"
#include "workdir/language.h"
#include "ui/main/selector.h"
#include "workdir/configfile.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QScopeGuard>
#include <QSet>
#include <QToolBar>

#include <cmath>
#include <memory>

#include <sys/stat.h>

using namespace quindra;

namespace {

// The program's version as its texts write it.
QString version() { return QString::fromLatin1(versionText.data(), static_cast<qsizetype>(versionText.size())); }

} // namespace

namespace {

// The day is above 12, so that day and month cannot be confused: 12/19/2025 in American English,
// 19/12/2025 in Italian. The hour after noon and the one-digit minute and second show the clock
// format too: 14:05:09 against 2:05:09 PM.
const QDateTime fixedNow(QDate(2025, 12, 19), QTime(14, 5, 9));

// The order matters: `firstWorkedExample` compares these labels one by one with its list of
// values, so Label49 stands before Label47 on purpose. A label added here needs a value at the
// same position there.
const QStringList valueLabels = {"Label16", "Label17", "Label18", "Label19", "Label20", "Label21",
                                 "Label22", "Label26", "Label27", "Label28", "Label31", "Label35",
                                 "Label49", "Label47", "Label52", "Label54", "Label56"};

// These lines are hidden while there is no result and shown by a completed run. Line5 is left out
// because it is visible from the start, as `startUp` checks.
const QStringList dimensionLines = {"Line1", "Line2", "Line3",  "Line4",  "Line6", "Line7",
                                    "Line8", "Line9", "Line10", "Line11", "Line12"};

} // namespace

// A slot named with `_data` fills the table for the test of the same name, which then runs once
// for a row. QVERIFY and its kin return only from the function they stand in. Helpers that open or
// calculate therefore report failure by their return value, and the test has to stop on it.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Must stay the first member: the references below are bound to its parts by their
    // initialisers, and members are initialised in the order of their declaration.
    testing::WindowFixture fixture;
    ScriptedDialogs &dialogs = fixture.dialogs;
    std::unique_ptr<testfiles::Sandbox> &home = fixture.home;
    std::unique_ptr<MainWindow> &window = fixture.window;
    testing::MainWindowControls &form1 = fixture.form1;
    // The window reads this through the function given to it in `open`, so a test that assigns a
    // new time moves the clock of the running window.
    QDateTime now = fixedNow; // the test's clock

    // A main window on the test's clock and a configuration of its own,
    // with its controls found; `workingFolder` is stored in it first when
    // given. False after a failure.
    [[nodiscard]] bool open(const QString &workingFolder = QString()) {
        // The test is for null, not for empty: the default argument stores nothing, while an empty
        // but non-null text would be stored as a folder. Storing comes before opening because the
        // window reads its folder at the start.
        if (!workingFolder.isNull() && !fixture.storeConfiguration(workingFolder))
            return false;
        // The lambda captures the test object, not a time, so each call gives the value `now` has
        // at that moment.
        return fixture.openMainWindow([this] { return now; });
    }

    // Counts from 1, separators included: item 5 is `actions().at(4)`, the save command. Items 3,
    // 5, 7 and 9 are open, save, print and the slot calculation; an index outside 1 to 9 is out of
    // the list's range.
    QAction *toolbarItem(int index) const { return form1.toolbar1->actions().at(index - 1); }
    // An action's text as the user reads it: without the mnemonic's "&".
    static QString shown(const QAction *action) { return QString(action->text()).remove(QRegularExpression("&(?!&)")); }
    // Both ways in must be open. After a run from Command1 the button is hidden while item 9 stays
    // enabled, and this reads false.
    bool offered() const { return form1.command1->isVisible() && toolbarItem(9)->isEnabled(); }

    // What the list's popup does when the user picks an entry.
    static void choose(Selector *s, int index) {
        // The index is set first, so that a handler of the signal finds the new entry in place.
        // QComboBox sends `activated` for a user's pick and not for `setCurrentIndex`, hence the
        // signal by hand; it also goes out when the entry is the one already chosen.
        s->setCurrentIndex(index);
        Q_EMIT s->activated(index);
    }

    void calculateWithCommand1() { QTest::mouseClick(form1.command1, Qt::LeftButton); }
    // A window whose working folder is Lavori in the sandbox, the guide of
    // the first worked example chosen; false after a failure.
    [[nodiscard]] bool openOnLavori(QString &folder) {
        // Set before anything can fail, so the caller's variable holds the path even when false is
        // returned.
        folder = home->path(QStringLiteral("Lavori"));
        // `mkpath` also succeeds when the folder is there already.
        if (!QDir().mkpath(folder)) {
            // QFAIL contains a bare `return` and cannot stand in a function that returns a bool;
            // the failure is recorded by the call behind it, and false tells the test to stop.
            QTest::qFail(qPrintable(QStringLiteral("cannot make ") + folder), __FILE__, __LINE__);
            return false;
        }
        if (!open(folder))
            return false;
        // Row 8 is WR90. Choosing it also writes 22.86 and 10.16 into the width and height boxes,
        // so that a frequency is the one input still wanted.
        choose(form1.combo1, 8);
        return true;
    }
    // The same with the guide at 10 GHz calculated.
    [[nodiscard]] bool openOnLavoriWithAResult(QString &folder) {
        // The failure has been recorded further down, so it is passed on without a second message.
        if (!openOnLavori(folder))
            return false;
        // The slot count stays at its first entry, 2. Setting the text after the row completes the
        // inputs, and Command1 is on offer when the next line clicks it.
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        return true;
    }

    // The text of the main window's label `label`; a label that is not
    // there, or not alone, fails the test, naming it, and reads as empty.
    QString value(const QString &label) const {
        const QLabel *found = testing::uniqueChild<QLabel>(window.get(), label);
        return found ? found->text() : QString();
    }
    // A failed check leaves this helper, not the test that called it: the test is marked as failed
    // but runs on with its next statement.
    void expectNoResult() {
        for (const QString &name : valueLabels)
            QVERIFY2(value(name).isEmpty(), qPrintable(name));
        // The picture, Command3 and the dimension lines belong to a result as much as the figures
        // do, so a half-cleared window is noticed as well.
        QVERIFY(!form1.image1->isVisible());
        QVERIFY(!form1.command3->isVisible());
        for (const QString &name : dimensionLines) {
            // Declares `line` as the control of that name under the window.
            FIND_CONTROL(QWidget, line, window.get(), name);
            QVERIFY2(!line->isVisible(), qPrintable(name));
        }
    }
    static QByteArray fileBytes(const QString &path) { return quindra::testfiles::fileBytes(path); }
    // Opening for writing empties a file that exists. A short write gives false, and the file is
    // closed when `f` goes out of scope, so the bytes can be read back as soon as this returns.
    static bool writeFile(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // Qt takes the root folder for a home it has not got; as root the
    // program could write there, and as anyone it would try.
    static QString noSave() {
        // The tail of a message that begins with `noHomeFolderReason()`; the tests compare the
        // joined text whole, so the leading dash and blanks count.
        return QStringLiteral(" - La Cartella di Lavoro non è disponibile: i File non possono essere salvati");
    }

    // The user's own log, not a design file.
    static QByteArray usersLog() {
        // The text has 106 bytes, six more than a design file. A design written over it would
        // change its start even if the tail were left, and comparing the whole text shows either
        // kind of damage.
        return QByteArray("the user's own log, not a design file: its first hundred bytes must stay as they are "
                          "and so must the rest\n");
    }

    // The locales a start is checked in, with the day as they write it.
    static void startLocales() {
        // Columns come before rows, and their names are the ones the tests fetch. A test may fetch
        // fewer: several here take the locale and leave the date.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("English (United States)")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("12/19/2025");
        QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << QStringLiteral("19/12/2025");
    }
    // The first worked example's design at 10.5 GHz, 8 slots, calculated in
    // a window whose working folder is Lavori; false after a failure.
    [[nodiscard]] bool openWithTheExampleCalculated(QString &folder) {
        // Entry 3 of the slot list is 8 slots: the entries are even numbers from 2, so position p
        // stands for 2 x (p + 1), and 7 gives 16, 11 gives 24.
        if (!openOnLavori(folder))
            return false;
        form1.text1->setText(QStringLiteral("10.5"));
        choose(form1.combo2, 3);
        calculateWithCommand1();
        return true;
    }

    // A first save that worked: its path in `saved`; false after a failure.
    [[nodiscard]] bool saveOnce(QString &folder, QString &saved) {
        // Gives the tests of failed saves a path in `lastSavedFile` that a later refusal has to
        // leave alone.
        if (!openOnLavoriWithAResult(folder))
            return false;
        // Queued before the trigger because the save asks for its name while the trigger is still
        // running.
        dialogs.answers = {QStringLiteral("primo")};
        toolbarItem(5)->trigger();
        saved = window->lastSavedFile();
        // If the save was refused, `saved` is empty, and an empty path does not exist, so this one
        // check covers a refusal as well as a missing file.
        if (!QFile::exists(saved)) {
            QTest::qFail(qPrintable(QStringLiteral("no first save ") + saved), __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // WR90 at 15 GHz, above its TE20 cut-off, calculated in Italian: the
    // window's band warning; nullptr after a failure.
    QLabel *calculateAboveTheBand() {
        // The warning writes its limit with the locale's decimal sign: 13,123 and not 13.123.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        if (!open())
            return nullptr;
        // The slot entry 7, 16 slots, keeps the run free of slot notices, so that a test can ask
        // for no messages at all while the warning is shown.
        choose(form1.combo1, 8);
        choose(form1.combo2, 7);
        form1.text1->setText(QStringLiteral("15")); // above WR90's TE20 cut-off
        calculateWithCommand1();
        // May be null; the tests check the pointer with RETURN_IF_MISSING before they use it.
        return testing::uniqueChild<QLabel>(window.get(), QStringLiteral("Label57"));
    }

    // The about window opened in Italian on the test's day; nullptr after a
    // failure.
    QWidget *openAbout() {
        // The date in the window's version line is written as the locale writes it, 19/12/2025
        // here.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        if (!open())
            return nullptr;
        // The about window is a child of the main window, which is why it is looked up there by
        // its name.
        form1.info->trigger();
        return testing::uniqueChild(window.get(), QStringLiteral("Form5"));
    }

    // The languages of "Lingua / Language" other than Italian: the item, its
    // code, and texts of the window in it.
    static void otherLanguages() {
        // One table serves four tests, which fetch the columns they need. `item` is the object
        // name of the menu's action, not its text, so it holds in whatever language the menu is
        // showing.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("calculate");
        QTest::addColumn<QString>("tools");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("warning");
        // Plain literals become QStrings in the table. The menu title keeps its "&" because it is
        // compared with the raw title.
        QTest::newRow("English") << "LinguaEnglish"
                                 << "en"
                                 << "Calculate"
                                 << "&Tools"
                                 << "Frequency"
                                 << "Warning: ";
        QTest::newRow("Deutsch") << "LinguaDeutsch"
                                 << "de"
                                 << "Berechnen"
                                 << "E&xtras"
                                 << "Frequenz"
                                 << "Warnung: ";
    }

    // WR90 at 15 GHz calculated, its band warning on screen; false after a
    // failure.
    [[nodiscard]] bool openWithABandWarning() {
        // The slot count is left at 2 here, and the run may tell notices of its own. Tests that go
        // on to check for silence count the messages first and compare with that count.
        if (!open())
            return false;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("15"));
        calculateWithCommand1();
        return true;
    }

private Q_SLOTS:
    void init() {
        // The fixture is set up anew before the clock is put back, because tests move `now` by a
        // second or a day and the next one has to begin on the same date.
        fixture.init();
        now = fixedNow;
    }
    void cleanup() { fixture.cleanup(); }

    // "Lingua / Language": every text of the open window changes at once.
    void languageChangesTheWindowAtOnce_data() { otherLanguages(); }
    void languageChangesTheWindowAtOnce() {
        QFETCH(QString, item);
        QFETCH(QString, calculate);
        QFETCH(QString, tools);
        QFETCH(QString, frequency);
        QFETCH(QString, warning);
        // The helper has recorded the failure; going on would use controls of a window that may
        // not be there.
        if (!openWithABandWarning())
            return;
        FIND_CONTROL(QLabel, label57, window.get(), QStringLiteral("Label57"));
        FIND_CONTROL(QLabel, label1, window.get(), QStringLiteral("Label1"));
        FIND_CONTROL(QMenu, strumenti, window->menuBar(), QStringLiteral("Strumenti"));
        FIND_CONTROL(QAction, chosen, window->menuBar(), item);
        // Shows that the warning is in Italian beforehand, so that the check after the switch
        // proves a change.
        QVERIFY(label57->toolTip().startsWith(QStringLiteral("Attenzione: ")));
        // The submenu's pointer is checked by itself, because the next line reads its name through
        // it.
        QVERIFY(strumenti->actions().last()->menu());
        QCOMPARE(strumenti->actions().last()->menu()->objectName(), QStringLiteral("Lingua"));

        // The texts change when the event is delivered, which can be after `trigger` has returned,
        // so the first comparison has to wait.
        chosen->trigger();
        // Qt tells the windows of a new language by an event of its own.
        QTRY_COMPARE(form1.command1->text(), calculate);
        // From here nothing waits: once the button speaks the new language, the other texts must
        // have changed along with it.
        QCOMPARE(strumenti->title(), tools);
        QCOMPARE(label1->text(), frequency);
        QVERIFY(label57->toolTip().startsWith(warning));
        // The start of the tooltip could be translated while the rest is left behind; an Italian
        // word from the middle of the sentence and one from the title show that.
        QVERIFY(!label57->toolTip().contains(QStringLiteral("monomodo")));
        QVERIFY(!window->windowTitle().contains(QStringLiteral("Software di")));
    }

    // The result and the inputs stay; the waveguide rows keep their
    // figures, without the Italian words; nothing is said.
    void aLanguageChangeKeepsTheResultAndTheInputs_data() { otherLanguages(); }
    void aLanguageChangeKeepsTheResultAndTheInputs() {
        QFETCH(QString, item);
        QFETCH(QString, calculate);
        if (!openWithABandWarning())
            return;
        FIND_CONTROL(QAction, chosen, window->menuBar(), item);
        // Kept as text, so that the comparison afterwards covers digits and decimal sign alike.
        const QString lambda0 = value(QStringLiteral("Label16"));
        const qsizetype messagesBefore = dialogs.messages.size(); // the run's notices
        chosen->trigger();
        QTRY_COMPARE(form1.command1->text(), calculate);
        QCOMPARE(value(QStringLiteral("Label16")), lambda0);
        // What was typed is the user's own text and is not written anew by the switch.
        QCOMPARE(form1.text1->text(), QStringLiteral("15"));
        // In Italian this row reads "da 8.2 - 12.4 Ghz  22.86mm  10.16mm". One expectation serves
        // English and German, because what is left consists of figures and units.
        QCOMPARE(form1.combo1->itemText(8), QStringLiteral("WR90  8.2 - 12.4 GHz  22.86 x 10.16 mm"));
        QCOMPARE(form1.combo1->currentText(), form1.combo1->itemText(8));
        // Compared with the count before the switch, not with zero, since the run may have spoken
        // already.
        QCOMPARE(dialogs.messages.size(), messagesBefore);
    }

    // The choice is checked in the menu and kept in its own file.
    void theLanguageChosenIsKeptInItsOwnFile_data() { otherLanguages(); }
    void theLanguageChosenIsKeptInItsOwnFile() {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QFETCH(QString, calculate);
        if (!openWithABandWarning())
            return;
        FIND_CONTROL(QAction, chosen, window->menuBar(), item);
        chosen->trigger();
        // The language has taken effect once this holds; the tick in the menu and the file are
        // read after it.
        QTRY_COMPARE(form1.command1->text(), calculate);
        QVERIFY(chosen->isChecked());
        // The file holds the code and a line feed, "en\n" for English, and nothing else: the
        // comparison is with the whole content.
        QCOMPARE(fileBytes(languageSettingPath()), code.toLatin1() + '\n');
    }

    // Italiano brings back the Italian word for word, and is kept.
    void italianoBringsBackTheItalianWordForWord_data() { otherLanguages(); }
    void italianoBringsBackTheItalianWordForWord() {
        QFETCH(QString, item);
        QFETCH(QString, calculate);
        if (!openWithABandWarning())
            return;
        // The controls are looked up once and used across both switches, so the window must put
        // new texts into the same objects and not build new ones.
        FIND_CONTROL(QLabel, label57, window.get(), QStringLiteral("Label57"));
        FIND_CONTROL(QMenu, strumenti, window->menuBar(), QStringLiteral("Strumenti"));
        FIND_CONTROL(QAction, chosen, window->menuBar(), item);
        FIND_CONTROL(QAction, italiano, window->menuBar(), QStringLiteral("LinguaItaliano"));
        const qsizetype messagesBefore = dialogs.messages.size();
        chosen->trigger();
        // This wait is needed before Italian is asked for. Without it the next one could be met by
        // a window still showing its first Italian text, and the way back would go untested.
        QTRY_COMPARE(form1.command1->text(), calculate);
        italiano->trigger();
        // The blank at the end is part of the button's text.
        QTRY_COMPARE(form1.command1->text(), QStringLiteral("Esegui Calcolo "));
        QCOMPARE(strumenti->title(), QStringLiteral("&Strumenti"));
        // Compared by its start, because the version and the day follow.
        QVERIFY(window->windowTitle().startsWith(
            QStringLiteral("QUINDRA - Software di Zorvak  su formule di Melquin - Ver.  ")));
        QVERIFY(label57->toolTip().startsWith(QStringLiteral("Attenzione: a 15 GHz")));
        // Going back to Italian writes its code into the file; the file is not removed.
        QCOMPARE(fileBytes(languageSettingPath()), QByteArray("it\n"));
        QCOMPARE(form1.combo1->itemText(8), QStringLiteral("WR90  da 8.2 - 12.4 Ghz  22.86mm  10.16mm"));
        QCOMPARE(dialogs.messages.size(), messagesBefore);
    }

    // A language change says the result, its band warning and the drilling
    // template's notes in the new words without running the calculation
    // again, in the main window or in the window that follows it.
    void aLanguageChangeCalculatesNothingAgain() {
        if (!openWithABandWarning())
            return;
        FIND_CONTROL(QAction, drillingItem, window->menuBar(), QStringLiteral("DimaForatura"));
        FIND_CONTROL(QAction, english, window->menuBar(), QStringLiteral("LinguaEnglish"));
        FIND_CONTROL(QLabel, label57, window.get(), QStringLiteral("Label57"));
        // The template is opened before the switch, so that a window already on screen has to
        // follow the change.
        drillingItem->trigger();
        FIND_CONTROL(QWidget, drilling, window.get(), QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QLabel, notes, drilling, QStringLiteral("Label6"));
        QVERIFY2(notes->text().contains(QStringLiteral("Avviso: a 15 GHz")), qPrintable(notes->text()));
        // Taken after the template has opened, so that runs made up to this point do not count
        // against the language change.
        const long long runs = designRunCount();

        english->trigger();
        QTRY_COMPARE(form1.command1->text(), QStringLiteral("Calculate"));
        QVERIFY(label57->toolTip().startsWith(QStringLiteral("Warning: at 15 GHz")));
        // Checks both sides: the Italian word is gone, and the English sentence with the same
        // frequency has come.
        QVERIFY2(!notes->text().contains(QStringLiteral("Avviso")), qPrintable(notes->text()));
        QVERIFY2(notes->text().contains(QStringLiteral("at 15 GHz")), qPrintable(notes->text()));
        // The exact count is compared, so even one repeated run that gave the same figures would
        // be noticed.
        QCOMPARE(designRunCount(), runs);
    }

    // In English and in German the main window (with a result and its band
    // warning on screen, its menus and toolbar) and the about window say
    // every text in that language, and each fits its control; back in
    // Italian they show their Italian word for word.
    void everyWindowSpeaksTheLanguageChosen_data() {
        // The rows cross two windows with two languages. `form` is an object name, and `caption`
        // is how the window's title begins.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Form1 English") << "Form1"
                                       << "en"
                                       << "QUINDRA - Software by Zorvak on Melquin's formulas";
        QTest::newRow("Form1 Deutsch") << "Form1"
                                       << "de"
                                       << "QUINDRA - Software von Zorvak nach Formeln von Melquin";
        QTest::newRow("Form5 English") << "Form5"
                                       << "en"
                                       << "About the Program";
        QTest::newRow("Form5 Deutsch") << "Form5"
                                       << "de" << QString::fromUtf8("Über das Programm");
    }
    void everyWindowSpeaksTheLanguageChosen() {
        QFETCH(QString, form);
        QFETCH(QString, code);
        QFETCH(QString, caption);
        // The result is dereferenced without a check, so `code` has to be one that
        // `languageFromCode` knows, as "en" and "de" are.
        const Language language = *languageFromCode(code);
        if (!open())
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("15")); // above the single-mode band: the warning shows
        calculateWithCommand1();
        // The about window is opened for its own rows, while the window still speaks Italian, so
        // the snapshot below holds its Italian texts.
        if (form == QStringLiteral("Form5"))
            form1.info->trigger();
        // The main window is not a child of itself, so it is taken directly; the about window is
        // searched for by name.
        QWidget *shown = form == QStringLiteral("Form1") ? window.get() : testing::uniqueChild(window.get(), form);
        RETURN_IF_MISSING(shown);
        FIND_CONTROL(QLabel, label13, window.get(), QStringLiteral("Label13"));
        // The clock shows once its timer has first ticked (the test's clock
        // stands still): not between the two readings.
        QTRY_VERIFY(!label13->text().isEmpty());
        // The reference for the way back: what the window showed in Italian before a switch, not a
        // list written by hand.
        const QStringList italian = testing::shownTexts(shown);

        // Switches without the menu, so this test depends on the texts and not on the menu item.
        testing::switchLanguage(language);
        QVERIFY2(shown->windowTitle().startsWith(caption), qPrintable(shown->windowTitle()));
        // The faults come back as text, empty when there are none, and so can serve as the failure
        // message.
        const QString faults = testing::languageFaults(shown, language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        testing::switchLanguage(Language::italian);
        // The whole list is compared, so one text left behind, changed or added fails the test.
        QCOMPARE(testing::shownTexts(shown), italian);
    }

    // Before any choice the waveguide list shows its first row's text, in
    // the language of the moment; a text typed over it stays as typed.
    void theGuideListBeforeAChoiceFollowsTheLanguage() {
        if (!open())
            return;
        // The box shows a row's text although nothing has been chosen, so the text alone does not
        // tell whether there is a choice.
        QCOMPARE(form1.combo1->currentText(), QStringLiteral("WR650  da 1.12 - 1.7  Ghz  165.1mm  82.55 mm"));
        testing::switchLanguage(Language::english);
        QCOMPARE(form1.combo1->currentText(), QStringLiteral("WR650  1.12 - 1.7 GHz  165.1 x 82.55 mm"));
        // Translating the shown text must not turn it into a choice: -1 means that no row is
        // chosen.
        QCOMPARE(form1.combo1->position(), -1);
        testing::switchLanguage(Language::italian);
        QCOMPARE(form1.combo1->currentText(), QStringLiteral("WR650  da 1.12 - 1.7  Ghz  165.1mm  82.55 mm"));
        // From here the text belongs to the user. "WR9" is also how a real row begins, and still
        // the switch must not complete or replace it.
        form1.combo1->setEditText(QStringLiteral("WR9"));
        testing::switchLanguage(Language::german);
        QCOMPARE(form1.combo1->currentText(), QStringLiteral("WR9"));
    }

    // The title carries the day in the locale's own form, so the start is checked under both
    // locales.
    void startUp_data() { startLocales(); }
    void startUp() {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        QLocale::setDefault(locale);
        if (!open())
            return;
        // Version and date are put together here from `version()` and the table; a new version
        // number needs no change in this test.
        QCOMPARE(window->windowTitle(), "QUINDRA - Software di Zorvak  su formule di Melquin - Ver.  " + version() + " - " + date);
        QCOMPARE(value("Label45"),
                 QStringLiteral("Versione del Software non definitiva e in fase di perfezionamento  -  Vers.") + version());
        // There are no inputs at the start, so neither the calculation nor the printing of a
        // result is on offer, and the progress bar stays hidden until a run.
        QVERIFY(!form1.command1->isVisible());
        QVERIFY(!form1.command3->isVisible());
        QVERIFY(!form1.progressBar1->isVisible());
        expectNoResult();
        FIND_CONTROL(QWidget, line5, window.get(), QStringLiteral("Line5"));
        QVERIFY(line5->isVisible());
    }

    // The toolbar: items 1, 2, 4, 6, 8 separators; only "open" enabled.
    void theToolbarAtTheStartOffersOnlyOpen_data() { startLocales(); }
    void theToolbarAtTheStartOffersOnlyOpen() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        if (!open())
            return;
        // Indexes count from 0 here, while the item numbers count from 1: item 9 is `items[8]`.
        const QList<QAction *> items = form1.toolbar1->actions();
        // Checked before the indexing below, which would run past the end of a shorter list.
        QCOMPARE(items.size(), 9);
        for (int i : {1, 2, 4, 6, 8})
            QVERIFY(items[i - 1]->isSeparator());
        // The data string identifies the command whatever the language of its text; the last one
        // is spelled with a capital, unlike the other three.
        QCOMPARE(items[2]->data().toString(), QStringLiteral("open"));
        QCOMPARE(items[4]->data().toString(), QStringLiteral("save"));
        QCOMPARE(items[6]->data().toString(), QStringLiteral("print"));
        QCOMPARE(items[8]->data().toString(), QStringLiteral("Slot"));
        QCOMPARE(items[2]->text(), QStringLiteral("Apri File"));
        QCOMPARE(items[8]->text(), QStringLiteral("Calcolo Slot"));
        QCOMPARE(items[8]->toolTip(), QStringLiteral("Premere il Bottone per Calcolo e Dimensionamento SLOT"));
        QVERIFY(items[2]->isEnabled());
        QVERIFY(!items[4]->isEnabled());
        QVERIFY(!items[6]->isEnabled());
        QVERIFY(!items[8]->isEnabled());
    }

    void theSelectorsAndTheBoxesAtTheStart_data() { startLocales(); }
    void theSelectorsAndTheBoxesAtTheStart() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        if (!open())
            return;
        // Eleven rows, positions 0 to 10; -1 stands for no choice.
        QCOMPARE(form1.combo1->count(), 11);
        QCOMPARE(form1.combo1->position(), -1);
        QCOMPARE(form1.combo1->currentText(), QString::fromUtf8(waveguideInitialText));
        QCOMPARE(form1.combo2->count(), 12);
        // The slot list, unlike the waveguide list, starts with a choice made: its first entry, 2
        // slots.
        QCOMPARE(form1.combo2->position(), 0);
        QCOMPARE(form1.combo2->currentText(), QStringLiteral("2"));
        // The last entry of either list is read, which shows the order as well as the length.
        QCOMPARE(form1.combo1->itemText(10), QStringLiteral("WR42  da 18 - 26.5 Ghz  10.668mm  4.318mm"));
        QCOMPARE(form1.combo2->itemText(11), QStringLiteral("24"));
        QVERIFY(form1.text1->text().isEmpty() && form1.text2->text().isEmpty() && form1.text3->text().isEmpty());
    }

    // A first start creates the configuration and has no working folder.
    void aFirstStartCreatesTheConfigurationWithoutAWorkingFolder_data() { startLocales(); }
    void aFirstStartCreatesTheConfigurationWithoutAWorkingFolder() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        if (!open())
            return;
        // Starting the program writes the configuration; the test has not stored one.
        QVERIFY(QFile::exists(configFilePath()));
        QCOMPARE(window->workingFolder(), QString());
        // A configuration that is not there yet is an ordinary first start and is not reported,
        // while one that cannot be read is.
        QVERIFY(dialogs.messages.isEmpty());
    }

    void workingFolderIsReadAtStartUp() {
        // The test does not make this folder. The path is taken from the configuration as it
        // stands.
        if (!open(QStringLiteral("/home/ham/Lavori")))
            return;
        QCOMPARE(window->workingFolder(), QStringLiteral("/home/ham/Lavori"));
        // A later choice of folder does not reach the running window.
        QVERIFY(writeConfigRecord({QStringLiteral("/"), QStringLiteral("/elsewhere")}).ok());
        // The folder is read once, at the start; the record written above belongs to the next
        // start.
        QCOMPARE(window->workingFolder(), QStringLiteral("/home/ham/Lavori"));
    }

    // Not offered yet: Return does nothing.
    void returnDoesNothingBeforeTheCalculationIsOffered() {
        if (!open())
            return;
        // With neither a frequency nor a guide there is nothing to calculate, and Label16 would be
        // the first place to show a run.
        QTest::keyClick(form1.text1, Qt::Key_Return);
        QVERIFY(value("Label16").isEmpty());
    }

    // Return runs the calculation where it is offered: in a box, in the slot
    // count's box, and on the focused button, which it presses.
    void returnRunsTheCalculationWhereItIsOffered_data() {
        // The expected wavelength in mm is 300 divided by the frequency in GHz: 300 / 10 = 30, 300
        // / 8.5 = 35.294, 300 / 12 = 25.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("lambda0");
        QTest::newRow("in Text3") << "Text3"
                                  << "10"
                                  << "30";
        QTest::newRow("in the slot count's box") << "Combo2"
                                                 << "8.5"
                                                 << "35.294";
        QTest::newRow("on the focused Command1") << "Command1"
                                                 << "12"
                                                 << "25";
    }
    void returnRunsTheCalculationWhereItIsOffered() {
        QFETCH(QString, where);
        QFETCH(QString, frequency);
        QFETCH(QString, lambda0);
        if (!open())
            return;
        choose(form1.combo1, 8);
        choose(form1.combo2, 7); // 16 slots: every offset is found
        form1.text1->setText(frequency);
        // Makes sure the calculation is on offer, so that a Return without effect can be told from
        // one that was not allowed.
        QVERIFY(offered());
        // The casts give the branches of the conditional one common type. For the slot count the
        // key goes to the box's line edit, the part of an editable combo box that is typed into.
        QWidget *target = where == "Text3"    ? static_cast<QWidget *>(form1.text3)
                          : where == "Combo2" ? static_cast<QWidget *>(form1.combo2->lineEdit())
                                              : static_cast<QWidget *>(form1.command1);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(value("Label16"), lambda0);
        // If the run did speak, the messages are joined into the failure text.
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
    }

    // Every menu and item has a letter of its own among its neighbours.
    void everyMenuAndItemHasALetterOfItsOwn() {
        if (!open())
            return;
        // Collects the letter after the first "&" in upper case: "&File" gives F, "E&xtras" gives
        // X. A text without "&", or with it at the very end, adds nothing and leaves the list
        // shorter than the group.
        const auto letters = [](const QList<QAction *> &actions) {
            QStringList found;
            for (const QAction *a : actions) {
                const qsizetype at = a->text().indexOf(QLatin1Char('&'));
                if (at >= 0 && at + 1 < a->text().size())
                    found << a->text().mid(at + 1, 1).toUpper();
            }
            return found;
        };
        // A letter has to be unique among the entries shown together, so the menu bar is one group
        // and each menu another; the same letter may come again in a different group.
        QList<QList<QAction *>> groups = {window->menuBar()->actions()};
        // `findChildren` goes down through all levels, so a menu inside a menu forms its own group
        // as well.
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
            groups << menu->actions();
        for (const QList<QAction *> &group : groups) {
            const QStringList found = letters(group);
            // Equal sizes mean that no entry is without a letter. A separator added to a menu
            // would count as one without and fail here.
            QCOMPARE(found.size(), group.size());
            // A set drops duplicates, so a letter used twice makes it smaller than the list: F, F,
            // V gives two against three.
            QCOMPARE(QSet<QString>(found.begin(), found.end()).size(), found.size());
        }
        QCOMPARE(window->menuBar()->actions().first()->text(), QStringLiteral("&File"));
    }

    void theCommandsHaveTheirShortcuts() {
        if (!open())
            return;
        // The shortcuts are compared as key combinations, not as text, so the language of the key
        // names has no part in it.
        QCOMPARE(form1.apriFile->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(form1.salvaImpostazioni->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(form1.fine->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(form1.info->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(toolbarItem(7)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        // The toolbar's print is the menu-less print command: its state is its own.
        QVERIFY(!toolbarItem(7)->isEnabled());
    }

    // Every control a user can reach with Tab, in every window, is announced
    // by name or by the caption it is linked to.
    void everyFocusableControlIsAnnounced() {
        if (!open())
            return;
        // A result is calculated first because Command3 appears with it, and hidden controls are
        // passed over below.
        choose(form1.combo1, 8);
        choose(form1.combo2, 7);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        // These five commands open the five other windows that are looked up by name just after.
        for (QAction *item : {form1.apriFile, form1.vFile, form1.cartella, form1.info, form1.dimaForatura})
            item->trigger();
        QList<QWidget *> windows = {window.get()};
        for (const char *name : {"Form2", "Form3", "Form4", "Form5", "DimaDiForatura"}) {
            FIND_CONTROL(QWidget, other, window.get(), QString::fromLatin1(name));
            windows << other;
        }
        int checked = 0;
        for (QWidget *w : windows) {
            QList<QWidget *> controls = w->findChildren<QWidget *>();
            // The toolbar makes its own buttons for its actions, so they are fetched through the
            // actions.
            for (QToolBar *toolbar : w->findChildren<QToolBar *>())
                for (QAction *a : toolbar->actions())
                    if (!a->isSeparator())
                        controls << toolbar->widgetForAction(a);
            for (QWidget *c : controls) {
                // Widgets that Qt builds inside its controls have no name or one that begins with
                // "qt_". They are left out, except tool buttons, which the next condition lets
                // through by their type.
                const bool ours = !c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_"));
                if (c->focusPolicy() == Qt::NoFocus || !c->isVisible() || (!ours && !qobject_cast<QToolButton *>(c)))
                    continue;
                // Asks what a screen reader would be given, which can differ from the text on
                // screen.
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
                QVERIFY(a);
                // A name made of blanks counts as none. Either a name or a linked caption is
                // enough.
                const bool named = !a->text(QAccessible::Name).trimmed().isEmpty();
                const bool captioned = !a->relations(QAccessible::Labelled).isEmpty();
                QVERIFY2(named || captioned, qPrintable(w->objectName() + "/" + c->objectName()));
                ++checked;
            }
        }
        // The loop skips a good deal, and a mistake in its conditions could make it skip
        // everything and pass; a lower bound on the number of checked controls rules that out.
        QVERIFY2(checked > 40, qPrintable(QString::number(checked)));
    }

    // A result's caption is read with its symbol and unit.
    void aResultsCaptionIsReadWithItsSymbolAndUnit_data() {
        // The names end in a symbol or a unit: the first two rows in λ0 and Δθ, the third in
        // "(dB)".
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("Label8") << "Label8" << QStringLiteral("Lunghezza d'onda nel vuoto λ0");
        QTest::newRow("Label10") << "Label10" << QStringLiteral("Ampiezza del lobo nel piano verticale Δθ");
        QTest::newRow("Label11") << "Label11" << QStringLiteral("Guadagno dell'antenna (dB)");
    }
    void aResultsCaptionIsReadWithItsSymbolAndUnit() {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        if (!open())
            return;
        choose(form1.combo1, 8);
        choose(form1.combo2, 7);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        // The text on the label is not what is compared: the symbol stands in a label beside it
        // and has to be joined to the spoken name.
        FIND_CONTROL(QLabel, label, window.get(), caption);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // The symbols drawn beside a result's caption are passed over; the
    // result is not.
    void theSymbolsBesideTheCaptionsArePassedOver() {
        if (!open())
            return;
        choose(form1.combo1, 8);
        choose(form1.combo2, 7);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        // These labels stay on the screen; it is the accessibility interface that must call them
        // invisible and give them no name, or their symbols would be read twice.
        for (const char *symbol : {"Label36", "Label37", "Label32", "Label33", "Label39", "Label38", "Label40",
                                   "Label41", "Label42", "Label12"}) {
            FIND_CONTROL(QLabel, label, window.get(), QString::fromLatin1(symbol));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
            QVERIFY2(accessible, symbol);
            QVERIFY2(accessible->state().invisible, symbol);
            QVERIFY2(accessible->text(QAccessible::Name).isEmpty(), symbol);
        }
        // The counter-check: a result must not be hidden from a screen reader by the same means.
        FIND_CONTROL(QLabel, label16, window.get(), QStringLiteral("Label16"));
        QAccessibleInterface *result = QAccessible::queryAccessibleInterface(label16);
        QVERIFY(result);
        QVERIFY(!result->state().invisible);
    }

    // Under a dark palette every label on a colour of its own keeps its
    // text readable: a contrast of 4.5:1 at least.
    void labelsReadUnderADarkPalette() {
        // The palette belongs to the whole application and would outlast this test, so the old one
        // is copied before it is replaced.
        const QPalette before = QApplication::palette();
        // Set before the window is opened, so that the window is built under the dark palette and
        // not changed to it later.
        QApplication::setPalette(testfiles::darkPalette());
        // The palette comes back however the test ends.
        auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        if (!open())
            return;
        choose(form1.combo1, 8);
        choose(form1.combo2, 7);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        // Opens the file manager, whose labels are checked along with those of the main window.
        form1.apriFile->trigger();
        // Relative luminance, from 0 for black to 1 for white. The contrast below is (lighter +
        // 0.05) / (darker + 0.05), which for white on black gives 1.05 / 0.05 = 21.
        const auto luminance = [](QRgb c) {
            const auto channel = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
        };
        // A label without a background of its own takes both colours from the palette, which pairs
        // them; the risk is in a fixed background under a text colour that changes.
        const auto onColourOfItsOwn = [](QLabel *label) {
            const auto *coloured = qobject_cast<ColouredLabel *>(label);
            return coloured && coloured->colours().background.isValid();
        };
        // Counts the labels that pass all the filters, for the lower bound at the end.
        int checked = 0;
        QList<QLabel *> labels = window->findChildren<QLabel *>();
        FIND_CONTROL(QWidget, manager, window.get(), QStringLiteral("Form2"));
        labels << manager->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // Where the window fixes both colours ("Con una fessura", yellow on
            // the window's grey; the status line, yellow on red) they stay as they are.
            bool bothFixed = false;
            // The table describes the main window, and object names such as Label6 come again in
            // other windows. Without this test a label of the file manager could be excused by a
            // row that is not about it.
            if (label->window() == window.get())
                for (const form1::Control &row : form1::controls())
                    if (row.name == label->objectName() && row.foreground.isValid())
                        bothFixed = true;
            // Blank and hidden labels have no text to read, and are left out with those the
            // filters above excuse.
            if (label->text().trimmed().isEmpty() || !onColourOfItsOwn(label) || bothFixed || !label->isVisible())
                continue;
            // The drawn pixels are measured, not the palette's entries, so the result covers
            // whatever decides the colours.
            const QImage image = label->grab().toImage();
            QHash<QRgb, int> counts;
            // Two pixels are left out on each side, so that a frame is not taken for text or
            // background.
            for (int y = 2; y < image.height() - 2; ++y)
                for (int x = 2; x < image.width() - 2; ++x)
                    ++counts[image.pixel(x, y)];
            // The colour found most often is taken as the background. The start value 0 needs no
            // special case: a colour that does not occur has the count 0 and gives way to the
            // first one that does.
            QRgb background = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(background))
                    background = it.key();
            // 1 is the contrast of a colour with itself, so a label whose text cannot be told from
            // its background stays at 1 and fails.
            double best = 1;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                const double a = luminance(it.key()), b = luminance(background);
                // Smoothed letters have edge pixels between the two colours, so the strongest
                // contrast in the picture is the one that stands for the text.
                best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
            }
            QVERIFY2(best >= 4.5,
                     qPrintable(QStringLiteral("%1 \"%2\": %3:1").arg(label->objectName(), label->text()).arg(best)));
            ++checked;
        }
        // The palette is put back by hand before the last check, and the guard is dismissed so
        // that it does not do so a second time.
        restore.dismiss();
        QApplication::setPalette(before);
        // As the filters may drop any number of labels, at least 31 must have been measured for
        // the test to mean something.
        QVERIFY2(checked > 30, qPrintable(QString::number(checked)));
    }

    // On a screen of two pixels to the point the pictures are drawn anew at
    // that size, not stretched: the toolbar's, the icon, the photograph.
    void picturesAreSharpAtTwiceTheResolution() {
        for (const char *name : {"open", "save", "print", "slot"}) {
            const QIcon icon = toolbarPicture(QString::fromLatin1(name));
            // The size is asked of the icon itself, so the single-scale picture is at a size the
            // icon provides.
            const QSize size = icon.availableSizes().first();
            const QImage one = icon.pixmap(size, 1.0).toImage();
            const QImage two = icon.pixmap(size, 2.0).toImage();
            // Twice the pixels each way is the first condition, but a stretched picture would meet
            // it too.
            QCOMPARE(two.size(), 2 * one.size());
            // QImage also compares the format, so two pictures in different formats would count as
            // different whatever they show. Converting first leaves a difference in the pixels as
            // the one way to pass.
            const QImage stretched =
                one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(two.format());
            // The picture must differ from the smooth stretching and from the plain one, which
            // repeats pixels.
            QVERIFY2(two != stretched && two != one.scaled(two.size()).convertToFormat(two.format()), name);
        }
        // 32 points at two pixels to the point make 64 pixels.
        QCOMPARE(programIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
        const QPixmap photo = antennaPhoto(2.0);
        // 137 x 455 points doubled are 274 x 910 pixels; divided by the ratio again they give the
        // size on screen, which must not grow with the resolution.
        QCOMPARE(photo.size(), QSize(274, 910));
        QCOMPARE(photo.deviceIndependentSize().toSize(), QSize(137, 455));
        QCOMPARE(antennaPhoto(1.0).size(), QSize(137, 455));
    }

    void theStandardButtonsSpeakItalian() {
        // The texts have to be installed before the lookup, which otherwise gives back the English
        // source text.
        QVERIFY(installItalianQtTexts());
        // "QPlatformTheme" is the context under which Qt looks up the texts of its standard
        // buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }

    void unreadableConfigurationLeavesTheWorkingFolderEmpty_data() {
        // `what` names the kind of obstacle to put in the configuration's place, and `reason` is
        // the part of the message that must tell it from the others.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder"
                                  << "è una cartella, non un file";
        QTest::newRow("a pipe") << "pipe"
                                << "è un file di sistema";
        QTest::newRow("a link to itself") << "loop"
                                          << "è un collegamento che rimanda a se stesso";
        QTest::newRow("not a record") << "garbage"
                                      << "non è valido";
    }
    void unreadableConfigurationLeavesTheWorkingFolderEmpty() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        // The obstacle has to stand there before the window opens, and the window is opened
        // without a folder, since storing one would write a configuration at this very path.
        const QString path = configFilePath();
        // No start has made the configuration's folder yet, so the test makes it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // (A pipe must not make the start wait for a writer.)
        if (what == QStringLiteral("garbage"))
            QVERIFY(writeFile(path, QByteArray::fromHex("ffff")));
        else
            QVERIFY(testfiles::makeNotAFile(path, what));
        if (!open())
            return;
        // What cannot be read counts as no folder, the same as on a first start.
        QCOMPARE(window->workingFolder(), QString());
        // The program starts, says once what is wrong and where designs go, and carries on.
        QTRY_COMPARE(dialogs.messages.size(), 1);
        const QString message = dialogs.messages[0];
        // The user needs both parts: which file it is, and what is the matter with it.
        QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("i File verranno salvati nella cartella ") + home->home()),
                 qPrintable(message));
        // The program must leave the obstacle as it found it. The conditions go from left to
        // right, so the content is read only for a regular file; reading the pipe here could wait
        // for a writer that does not come.
        QVERIFY(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile() || fileBytes(path) == "\xff\xff");
    }

    // The program starts, and says that no file can be saved.
    void withoutAHomeFolderTheUserIsToldAtTheStart() {
        // Takes the home folder away for as long as the object lives, and so it has to exist
        // before the window opens.
        testfiles::NoHome noHome;
        // An older configuration under the root folder would make the final check meaningless, so
        // the test is skipped rather than passed or failed.
        if (noHome.rootConfigWasThere())
            QSKIP("/.config exists already: what the program made there could not be told apart");
        if (!open())
            return;
        QTRY_COMPARE(dialogs.messages.size(), 1);
        // The whole text is compared: the reason first, what follows from it second.
        QCOMPARE(dialogs.messages[0], noHomeFolderReason() + noSave());
        // A program that took "/" for the home folder could have left a configuration there.
        QVERIFY(!noHome.somethingMade());
    }

    // A language chosen is spoken; the user hears that it is not kept.
    void withoutAHomeFolderALanguageChosenIsSpokenButNotKept() {
        testfiles::NoHome noHome;
        if (noHome.rootConfigWasThere())
            QSKIP("/.config exists already: what the program made there could not be told apart");
        if (!open())
            return;
        FIND_CONTROL(QAction, english, window->menuBar(), QStringLiteral("LinguaEnglish"));
        FIND_CONTROL(QAction, italiano, window->menuBar(), QStringLiteral("LinguaItaliano"));
        // The message from the start is awaited first, so that the one about the language is
        // surely number two.
        QTRY_COMPARE(dialogs.messages.size(), 1);
        english->trigger();
        QTRY_COMPARE(form1.command1->text(), QStringLiteral("Calculate"));
        QCOMPARE(dialogs.messages.size(), 2);
        // Here the reason stands alone, without the sentence about saving designs, because no
        // design is concerned.
        QCOMPARE(dialogs.messages[1], noHomeFolderReason());
        QVERIFY2(dialogs.messages[1].contains(QStringLiteral("HOME")), qPrintable(dialogs.messages[1]));
        italiano->trigger();
        QTRY_COMPARE(form1.command1->text(), QStringLiteral("Esegui Calcolo "));
        // Returning to Italian is a choice that cannot be kept either, and is reported like the
        // first one.
        QCOMPARE(dialogs.messages.size(), 3);
        QVERIFY(!noHome.somethingMade());
    }

    // A save says at once that there is nowhere to put the file, and asks no name.
    void withoutAHomeFolderNothingIsSaved() {
        testfiles::NoHome noHome;
        if (noHome.rootConfigWasThere())
            QSKIP("/.config exists already: what the program made there could not be told apart");
        if (!open())
            return;
        // If the start's message came later, it would be counted as the answer to the save.
        QTRY_COMPARE(dialogs.messages.size(), 1);
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        // The calculation may add messages too, so the count is taken right before the save.
        const qsizetype before = dialogs.messages.size();
        // The answer serves as a trap: a save that asked for a name would use it up.
        dialogs.answers = {QStringLiteral("senzacasa")};
        form1.salvaImpostazioni->trigger();
        QCOMPARE(dialogs.messages.size(), before + 1);
        QCOMPARE(dialogs.messages.last(), noHomeFolderReason() + noSave());
        // The answer is still in the queue, so no name was asked for.
        QCOMPARE(dialogs.answers.size(), 1);
        QCOMPARE(window->lastSavedFile(), QString());
        QVERIFY(!noHome.somethingMade());
        // With "/" taken for the home folder, the file would have landed here.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/senzacasa.dat")));
    }

    void aRelativeWorkingFolderIsNotUsed() {
        // "." would be wherever the program was started.
        QVERIFY(writeConfigRecord({QStringLiteral("/"), QStringLiteral(".")}).ok());
        // Opened without a folder, because a folder given here would replace the record just
        // written.
        if (!open())
            return;
        // The entry counts as not set; it is not resolved against the current directory.
        QCOMPARE(window->workingFolder(), QString());
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].startsWith(
                     QStringLiteral("La Cartella di Lavoro registrata \".\" non è un percorso completo")),
                 qPrintable(dialogs.messages[0]));
        QVERIFY(dialogs.messages[0].endsWith(QStringLiteral("i File verranno salvati nella cartella ") + home->home()));
        // The save goes to the home folder.
        choose(form1.combo1, 8);
        // Row 8 has supplied the sizes, and the frequency completes the inputs for a design to
        // save.
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        dialogs.answers = {QStringLiteral("relativo")};
        form1.salvaImpostazioni->trigger();
        // The ending ".dat" is added to the name given.
        QCOMPARE(window->lastSavedFile(), QDir::homePath() + QDir::separator() + QStringLiteral("relativo.dat"));
        QVERIFY(QFile::exists(window->lastSavedFile()));
    }

    // A link out of the folder: refused, naming the link and where it leads.
    void aSaveDoesNotFollowALinkOutOfItsFolder() {
        QString folder;
        if (!openOnLavoriWithAResult(folder))
            return;
        // Beside the working folder and not under it, so the link leads out of the folder designs
        // may be written to.
        const QString outside = home->path(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside));
        // Kept for the comparison at the end: a write through the link would change this content.
        const QByteArray log = usersLog();
        QVERIFY(writeFile(outside + QStringLiteral("/log.txt"), log));
        // The link is relative and is resolved from the folder it stands in, while the message
        // below has to name the resolved path. The name asked for, with ".dat" added, is that of
        // the link.
        QVERIFY(QFile::link(QStringLiteral("../outside/log.txt"), folder + QStringLiteral("/rapporto.dat")));
        dialogs.answers = {QStringLiteral("rapporto")};
        form1.salvaImpostazioni->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(folder + QStringLiteral("/rapporto.dat")) &&
                     dialogs.messages[0].contains(outside + QStringLiteral("/log.txt")),
                 qPrintable(dialogs.messages[0]));
        // The save is refused outright; the user is not offered to overwrite what the link leads
        // to.
        QVERIFY(dialogs.questions.isEmpty());
        QCOMPARE(fileBytes(outside + QStringLiteral("/log.txt")), log);
        // Still empty: a refused save leaves no path behind.
        QCOMPARE(window->lastSavedFile(), QString());
    }

    // A file that holds no design: asked; No leaves it, Yes writes the design over it.
    void aSaveOverAFileThatHoldsNoDesignAsksFirst() {
        QString folder;
        if (!openOnLavoriWithAResult(folder))
            return;
        const QByteArray log = usersLog();
        QVERIFY(writeFile(folder + QStringLiteral("/appunti.dat"), log));
        // One name for each of the two saves, and one confirmation for each question: the first is
        // turned down, the second accepted.
        dialogs.answers = {QStringLiteral("appunti"), QStringLiteral("appunti")};
        dialogs.confirmations = {false, true};
        form1.salvaImpostazioni->trigger();
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY2(dialogs.questions[0].contains(folder + QStringLiteral("/appunti.dat")),
                 qPrintable(dialogs.questions[0]));
        // Read between the two saves, because the second one replaces the content.
        QCOMPARE(fileBytes(folder + QStringLiteral("/appunti.dat")), log);
        form1.salvaImpostazioni->trigger();
        QCOMPARE(dialogs.questions.size(), 2);
        // A saved text is a two-byte length, low byte first, and then the characters: 01 00 and
        // "8", the catalogue row. The explicit size 3 is needed, since the zero byte would
        // otherwise end the literal.
        QCOMPARE(fileBytes(folder + QStringLiteral("/appunti.dat")).left(3), QByteArray("\x01\x00"
                                                                                        "8",
                                                                                        3));
    }

    // A design file: written over without a question, as every save is.
    void aSaveOverADesignFileAsksNothing() {
        QString folder;
        if (!openOnLavoriWithAResult(folder))
            return;
        // This first save makes the design file that the second one finds in its place.
        dialogs.answers = {QStringLiteral("appunti")};
        form1.salvaImpostazioni->trigger();
        QVERIFY(QFile::exists(folder + QStringLiteral("/appunti.dat")));
        dialogs.answers = {QStringLiteral("appunti")};
        // The new frequency makes the second design differ from the first.
        form1.text1->setText(QStringLiteral("11"));
        calculateWithCommand1();
        form1.salvaImpostazioni->trigger();
        // The scripted dialogs hold no confirmation here, because none may be asked for.
        QVERIFY(dialogs.questions.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(fileBytes(folder + QStringLiteral("/appunti.dat"))
                    .contains("\x02\x00"
                              "11"));
    }

    // A name that starts with "." would be a hidden file that Apri File never lists.
    void aSaveRefusesANameThatStartsWithADot() {
        QString folder;
        if (!openOnLavoriWithAResult(folder))
            return;
        // With the ending added this would be ".nascosto.dat".
        dialogs.answers = {QStringLiteral(".nascosto")};
        form1.salvaImpostazioni->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(QStringLiteral("cominciare con \".\"")), qPrintable(dialogs.messages[0]));
        // The message is not enough: nothing may have been written before it was shown.
        QVERIFY(!QFile::exists(folder + QStringLiteral("/.nascosto.dat")));
    }

    void calculationIsOffered_data() {
        // A row is a list of steps carried out in order, then whether Command1 is visible and
        // toolbar item 9 enabled at the end.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("command1");
        QTest::addColumn<bool>("toolbar9");
        // Spares each row the stream operators and fixes the order of the values to that of the
        // columns.
        const auto row = [](const char *name, QStringList steps, bool command1, bool toolbar9) {
            QTest::newRow(name) << steps << command1 << toolbar9;
        };
        row("nothing edited", {}, false, false);
        // The two orders in this row and the next must come to the same: it is the set of inputs
        // that counts, not which came last.
        row("frequency, then catalogue row", {"frequency", "row 8"}, true, true);
        row("catalogue row, then frequency", {"row 8", "frequency"}, true, true);
        row("frequency, width and height typed", {"frequency", "width", "height"}, true, true);
        row("only width and height", {"width", "height"}, false, false);
        row("only the catalogue row", {"row 8"}, false, false);
        // A run hides Command1 wherever it is started from, but item 9 is disabled only by a run
        // from the toolbar. That is why the two columns differ in this row alone.
        row("a run from Command1", {"frequency", "row 8", "Command1"}, false, true);
        row("a run from the toolbar", {"frequency", "row 8", "toolbar 9"}, false, false);
        row("Command1, then the toolbar", {"frequency", "row 8", "Command1", "toolbar 9"}, false, false);
        row("same row again after a run", {"frequency", "row 8", "Command1", "row 8"}, true, true);
        // Typing a slot count does not offer the calculation again, while choosing one from the
        // list does, as the next row shows.
        row("typed slot count after a run", {"frequency", "row 8", "toolbar 9", "type slots"}, false, false);
        row("chosen slot count after a run", {"frequency", "row 8", "toolbar 9", "slot 7"}, true, true);
        row("edited frequency after a run", {"frequency", "row 8", "toolbar 9", "frequency"}, true, true);
        // Taking the catalogue row away leaves the typed sizes in force, so the inputs stay
        // complete.
        row("no row chosen, typed sizes", {"frequency", "width", "height", "row -1"}, true, true);
    }
    void calculationIsOffered() {
        QFETCH(QStringList, steps);
        QFETCH(bool, command1);
        QFETCH(bool, toolbar9);
        if (!open())
            return;
        // Goes up with each "frequency" step, 10 and then 11, because setting a box to the text it
        // already has is no change and would not count as an edit.
        int frequency = 10;
        // "row 8" gives 8 from its fifth character on, "row -1" gives -1, "slot 7" gives 7 from
        // its sixth. A step that matches no branch is passed over in silence, so a misspelt one in
        // the table would do nothing.
        for (const QString &step : steps) {
            if (step == QStringLiteral("frequency"))
                form1.text1->setText(QString::number(frequency++));
            else if (step == QStringLiteral("width"))
                form1.text2->setText(QStringLiteral("22.86"));
            else if (step == QStringLiteral("height"))
                form1.text3->setText(QStringLiteral("10.16"));
            else if (step.startsWith(QStringLiteral("row ")))
                choose(form1.combo1, step.mid(4).toInt());
            else if (step.startsWith(QStringLiteral("slot ")))
                choose(form1.combo2, step.mid(5).toInt());
            else if (step == QStringLiteral("type slots"))
                QTest::keyClicks(form1.combo2->lineEdit(), QStringLiteral("6"));
            else if (step == QStringLiteral("Command1"))
                calculateWithCommand1();
            else if (step == QStringLiteral("toolbar 9"))
                toolbarItem(9)->trigger();
        }
        QCOMPARE(form1.command1->isVisible(), command1);
        QCOMPARE(toolbarItem(9)->isEnabled(), toolbar9);
        // None of the runs in the table may end in a message, which could otherwise explain the
        // final state instead of the rule under test.
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
    }

    void catalogueChoiceWritesWidthThenHeightNestedAndFocusesTheFrequency() {
        // The sizes are written with the locale's decimal sign, 22,86 here.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        if (!open())
            return;
        // A widget has the focus only in an active window, and activation takes a while, so it is
        // awaited before the focus is set or read.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Start values that differ from row 8's sizes, so that both boxes really change and both
        // send their signal.
        form1.text2->setText(QStringLiteral("1"));
        form1.text3->setText(QStringLiteral("2"));
        // The focus begins elsewhere; its arrival at Text1 is then the work of the choice.
        form1.text2->setFocus();
        QStringList order;
        // Connected after the start values, which would otherwise be in the list. The note about
        // Text3 at the time Text2 changes shows which of the two was written first.
        connect(form1.text2, &QLineEdit::textChanged, this,
                [&](const QString &t) { order << "Text2 " + t + " while Text3 " + form1.text3->text(); });
        connect(form1.text3, &QLineEdit::textChanged, this, [&](const QString &t) { order << "Text3 " + t; });
        choose(form1.combo1, 8);
        // Text3 still holds 2 when the width arrives: width first, height second, and each box
        // changed once.
        QCOMPARE(order, (QStringList{"Text2 22,86 while Text3 2", "Text3 10,16"}));
        QCOMPARE(QApplication::focusWidget(), form1.text1);
    }

    // Row 6 gives the height its text names.
    void aCatalogueRowGivesTheSizesItsTextNames() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        if (!open())
            return;
        // Row 8 first, so that row 6 has to replace sizes that are already there and not just fill
        // empty boxes.
        choose(form1.combo1, 8);
        choose(form1.combo1, 6);
        QCOMPARE(form1.text2->text(), QStringLiteral("40,38"));
        QCOMPARE(form1.text3->text(), QStringLiteral("19,28"));
    }

    // The same row chosen again changes nothing.
    void theSameCatalogueRowAgainChangesNothing() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        if (!open())
            return;
        choose(form1.combo1, 6);
        QStringList order;
        // Connected between the two choices, so the list holds what the second one alone does.
        connect(form1.text2, &QLineEdit::textChanged, this, [&](const QString &t) { order << "Text2 " + t; });
        connect(form1.text3, &QLineEdit::textChanged, this, [&](const QString &t) { order << "Text3 " + t; });
        // The handler does run again, since `choose` sends the signal by hand; the boxes get the
        // text they already have and stay silent.
        choose(form1.combo1, 6);
        QVERIFY(order.isEmpty());
    }

    void typingIntoASelectorChoosesNothing() {
        if (!open())
            return;
        Selector *combo1 = form1.combo1;
        // A size of the user's own, which a choice made by mistake would overwrite.
        form1.text2->setText(QStringLiteral("5"));
        // Listens for the selector's own signal, which is what a choice would send.
        QSignalSpy chosen(combo1, &Selector::selected);
        combo1->setFocus();
        QTest::keyClicks(combo1->lineEdit(), QStringLiteral("WR90"));
        QCOMPARE(combo1->position(), -1);
        // An editable combo box may add typed text to its list; the counts here and below show
        // that this one does not.
        QCOMPARE(combo1->count(), 11);
        // Typing the exact text of an entry and leaving the box is no choice either.
        Selector *combo2 = form1.combo2;
        QSignalSpy slotChosen(combo2, &Selector::selected);
        // Removes the 2 shown at the start, so that the typed digits make 16 and not 216 or 162.
        combo2->lineEdit()->clear();
        QTest::keyClicks(combo2->lineEdit(), QStringLiteral("16"));
        QTest::keyClick(combo2->lineEdit(), Qt::Key_Return);
        // The text is now the same as that of entry 7, and the position still says that no entry
        // is chosen.
        QCOMPARE(combo2->position(), -1);
        QCOMPARE(combo2->currentText(), QStringLiteral("16"));
        QCOMPARE(combo2->count(), 12);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(slotChosen.count(), 0);
        QCOMPARE(form1.text2->text(), QStringLiteral("5"));
        // The typed count is what a calculation reads.
        QCOMPARE(window->currentInput().slots, std::string("16"));
    }

    void choosingFromThePopupRunsTheHandlerEvenForTheSameEntry() {
        if (!open())
            return;
        Selector *combo1 = form1.combo1;
        QSignalSpy chosen(combo1, &Selector::selected);
        // The second round picks the entry already chosen. A signal for a changed index would stay
        // silent then, but the handler is expected to run both times.
        for (int round = 0; round < 2; ++round) {
            combo1->showPopup();
            QAbstractItemView *view = combo1->view();
            // The popup has to be on screen before its rows have a place that can be clicked.
            QTRY_VERIFY(view->isVisible());
            const QRect place = view->visualRect(view->model()->index(9, 0));
            // The click goes to the viewport, the part of an item view that receives the mouse and
            // whose coordinates `visualRect` uses.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
            // Waiting also sees to it that one round is finished before the next opens the popup
            // again.
            QTRY_COMPARE(chosen.count(), round + 1);
        }
        // The second signal carries the same row as its argument: 9, the guide of 19.05 x 9.525
        // mm.
        QCOMPARE(chosen.at(1).at(0).toInt(), 9);
        QCOMPARE(form1.text2->text(), QStringLiteral("19.05"));
        QCOMPARE(form1.text3->text(), QStringLiteral("9.525"));
    }

    void programSelectionRunsTheHandlerOnce() {
        if (!open())
            return;
        form1.text1->setText(QStringLiteral("10"));
        QSignalSpy chosen(form1.combo1, &Selector::selected);
        // The program's way to choose: one call sends the signal once and writes the sizes, with
        // no signal sent by hand as in `choose`.
        form1.combo1->selectPosition(8);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(form1.text2->text(), QStringLiteral("22.86"));
        QVERIFY(offered());
        form1.combo1->selectPosition(-1);
        // Taking the choice away is reported like a choice; it empties the list's text and leaves
        // the sizes alone.
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(form1.combo1->currentText(), QString());
        QCOMPARE(form1.text2->text(), QStringLiteral("22.86"));
    }

    void firstWorkedExample_data() {
        // The values stand in the order of `valueLabels`, 17 of each.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("values");
        // Many figures follow from the second, 39.755: half of it is 19.8775, three quarters are
        // 29.81625 and five eighths 24.846875. 7.5 is a quarter of the first, 30. After a change
        // to the calculation these ratios help to tell a slip in one label from a shift of the
        // whole result.
        const QStringList point = {"30",       "39.755",    "1.325",     "4.782",   "13.263", "1.969",
                                   "1.514",    "0.6",       "14.55",     "19.8775", "7.5",    "29.81625",
                                   "29.81625", "24.846875", "24.846875", "7.5",     "1.5902"};
        // Made from the first list by exchanging the decimal sign, so the two locales cannot drift
        // apart in their digits.
        QStringList comma = point;
        for (QString &v : comma)
            v.replace('.', ',');
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << point;
        QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << comma;
    }
    void firstWorkedExample() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, values);
        QLocale::setDefault(locale);
        if (!open())
            return;
        // Unlike elsewhere, the slot count is chosen last here, after the frequency; the
        // calculation must be on offer all the same.
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        choose(form1.combo2, 7);
        QVERIFY(offered());
        QList<int> progress;
        // Connected just before the run, so the list begins with the run's first step. The signal
        // comes for changed values only.
        connect(form1.progressBar1, &QProgressBar::valueChanged, this, [&](int v) { progress << v; });
        calculateWithCommand1();
        for (int i = 0; i < valueLabels.size(); ++i)
            QCOMPARE(value(valueLabels[i]), values[i]);
        // The closing 0 belongs to the run: the bar is emptied again once it has reached 100.
        QCOMPARE(progress, (QList<int>{1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0}));
        QVERIFY(form1.image1->isVisible());
        QVERIFY(form1.command3->isVisible());
        for (const QString &name : dimensionLines) {
            FIND_CONTROL(QWidget, line, window.get(), name);
            QVERIFY2(line->isVisible(), qPrintable(name));
        }
        QVERIFY(!form1.progressBar1->isVisible());
        QVERIFY(!form1.command1->isVisible());
        // Save and print are disabled at the start; a result enables them.
        QVERIFY(toolbarItem(5)->isEnabled());
        QVERIFY(toolbarItem(7)->isEnabled());
        QVERIFY(toolbarItem(9)->isEnabled());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void thirdWorkedExampleShowsBothNoticesAndCompletes() {
        if (!open())
            return;
        // Row 0 is the largest guide, WR650, at the top of its band. With the slot count left at 2
        // the slot searches find no value that fits.
        choose(form1.combo1, 0);
        form1.text1->setText(QStringLiteral("1.7"));
        QStringList labelsAtNotice;
        // Runs while the message is being shown, in the middle of the calculation, which is the
        // one moment when the half-filled labels can be read.
        dialogs.onMessage = [&](const QString &) {
            labelsAtNotice << value("Label20") + "|" + value("Label21") + "|" + value("Label26");
        };
        toolbarItem(9)->trigger();
        // The notices write decimals without a leading zero, and this is compared to the letter,
        // as is their order.
        QCOMPARE(dialogs.messages, (QStringList{"Dati Errati Fessure da un solo lato - Calcolato  .27 Impostato  .5",
                                                "Dati Errati Fessure su due lati - Calcolato  .453 Impostato  .5"}));
        // The notices come while the run stands at its slot searches.
        QCOMPARE(labelsAtNotice, (QStringList{"3.74||", "3.74||"}));
        // The values the searches would have given stay empty, yet the run goes on: the distance
        // in Label47 and the drawing below are there.
        QVERIFY(value("Label21").isEmpty());
        QVERIFY(value("Label22").isEmpty());
        QCOMPARE(value("Label47"), QStringLiteral("130.493125"));
        QVERIFY(form1.image1->isVisible());
        QVERIFY(form1.command3->isVisible());
        FIND_CONTROL(QWidget, line12, window.get(), QStringLiteral("Line12"));
        QVERIFY(line12->isVisible());
        // The run was started from the toolbar, so item 9 is disabled after it.
        QVERIFY(!toolbarItem(9)->isEnabled());
    }

    void validationFailureAfterACompletedRun() {
        if (!open())
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        // A complete result first, so that the failed run below has something to clear.
        calculateWithCommand1();
        QCOMPARE(value("Label56"), QStringLiteral("1.5902"));
        form1.text1->clear();
        // What the window shows at the moment of the message. It has to be noted in the callback,
        // because the bar is hidden and set to 0 again by the time the run returns.
        struct Seen {
            int progress;
            bool barVisible;
            QString label16;
        };
        QList<Seen> seen;
        dialogs.onMessage = [&](const QString &) {
            seen.append({form1.progressBar1->value(), form1.progressBar1->isVisible(), value("Label16")});
        };
        // Started from the toolbar, since a run from Command1 leaves item 9 enabled.
        toolbarItem(9)->trigger();
        QCOMPARE(dialogs.messages, QStringList{"Dati Errati o Mancanti per il campo Frequenza"});
        QCOMPARE(seen.size(), 1);
        // Validation fails at the step after the first: the progress list of a full run goes 1,
        // 10, 20.
        QCOMPARE(seen[0].progress, 10);
        QVERIFY(seen[0].barVisible);
        // The old result is gone before the message appears, so old figures are not shown beside a
        // complaint about new inputs.
        QVERIFY(seen[0].label16.isEmpty());
        expectNoResult();
        QVERIFY(!form1.progressBar1->isVisible());
        QCOMPARE(form1.progressBar1->value(), 0);
    }

    // After a run stopped by a message, save and print stay enabled but do
    // nothing without a result.
    void withoutAResultSaveAndPrintDoNothing() {
        if (!open())
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        // An empty frequency makes the next run stop at its validation; the earlier result is
        // cleared by it.
        form1.text1->clear();
        toolbarItem(9)->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(toolbarItem(5)->isEnabled() && toolbarItem(7)->isEnabled());
        // The message of the stopped run is dropped, so that the final check speaks of the
        // commands below alone.
        dialogs.messages.clear();
        toolbarItem(5)->trigger();
        form1.salvaImpostazioni->trigger();
        toolbarItem(7)->trigger();
        QTest::mouseClick(form1.command3, Qt::LeftButton);
        // No name was asked for, so the save gave up before its first dialog.
        QVERIFY(dialogs.prompts.isEmpty());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void cutOffIsRefusedWithTheGuidesCutOffFrequency() {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        if (!open())
            return;
        // The limit in mm and GHz is 300 / (2 x width): 300 / 45.72 = 6.56167979002625 for this
        // guide. 5 GHz is below it.
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("5"));
        calculateWithCommand1();
        QCOMPARE(dialogs.messages,
                 QStringList{"Dati Errati per il campo Frequenza - La Frequenza deve superare la frequenza di "
                             "taglio della Guida (6,56167979002625 GHz)"});
        // A refused frequency leaves no part of a result on screen, no more than a missing one
        // does.
        expectNoResult();
    }

    void valuesFitTheirLabels_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("frequency");
        // A position in the slot list, not a count: 7 is 16 slots, 3 is 8 and 0 is 2.
        QTest::addColumn<int>("slots");
        // Two locales times three guides give six rows. The small, the middle and the large guide
        // bring figures of different length.
        for (const auto &[name, locale] : {std::pair{"English", QLocale(QLocale::English, QLocale::UnitedStates)},
                                           std::pair{"Italian", QLocale(QLocale::Italian, QLocale::Italy)}}) {
            QTest::addRow("%s WR90 10 GHz", name) << locale << 8 << QStringLiteral("10") << 7;
            QTest::addRow("%s WR42 24 GHz", name) << locale << 10 << QStringLiteral("24") << 3;
            QTest::addRow("%s WR650 1.7 GHz", name) << locale << 0 << QStringLiteral("1.7") << 0;
        }
    }
    void valuesFitTheirLabels() {
        QFETCH(QLocale, locale);
        QFETCH(int, row);
        QFETCH(QString, frequency);
        QFETCH(int, slots);
        QLocale::setDefault(locale);
        if (!open())
            return;
        choose(form1.combo1, row);
        form1.text1->setText(frequency);
        choose(form1.combo2, slots);
        calculateWithCommand1();
        for (const QString &name : valueLabels) {
            FIND_CONTROL(QLabel, label, window.get(), name);
            // Measured in the label's own font against the room inside its frame. A label left
            // empty by a run needs no width and passes.
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(), qPrintable(QStringLiteral("%1 \"%2\" needs %3 px of %4")
                                                                             .arg(name, label->text())
                                                                             .arg(needed)
                                                                             .arg(label->contentsRect().width())));
        }
    }

    void everyCaptionFitsItsLabel() {
        if (!open())
            return;
        for (QLabel *label : window->centralWidget()->findChildren<QLabel *>()) {
            // Empty labels and those that show a picture have no caption to measure.
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            // The label's own alignment and word wrap are taken into account, so a caption may use
            // several lines if the height allows it.
            const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap | int(label->alignment()), label->text());
            const QString what = QStringLiteral("%1 \"%2\" needs %3x%4 of %5x%6")
                                     .arg(label->objectName(), label->text())
                                     .arg(needed.width())
                                     .arg(needed.height())
                                     .arg(room.width())
                                     .arg(room.height());
            QVERIFY2(needed.width() <= room.width(), qPrintable(what));
            // The height of a line includes room above and below the letters; a caption that goes
            // beyond the label may still be whole, and the finer check follows.
            if (needed.height() <= room.height())
                continue;
            // A label lower than its font's line: its letters, drawn from the
            // top, must still fit.
            QVERIFY2(label->alignment() & Qt::AlignTop, qPrintable(what));
            // The tight rectangle is measured from the baseline, negative upwards. With an ascent
            // of 12, letters from -9 to 2 cover rows 3 to 14 of the label, which fits a height of
            // 15 and not one of 14.
            const QRect ink = metrics.tightBoundingRect(label->text());
            QVERIFY2(metrics.ascent() + ink.top() >= 0 && metrics.ascent() + ink.bottom() < room.height(),
                     qPrintable(what));
        }
        // Buttons need 8 pixels more than their text, for the border.
        for (QPushButton *button : window->centralWidget()->findChildren<QPushButton *>())
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->objectName()));
    }

    // Cancel (or OK on an empty field) writes nothing.
    void cancelOnTheFileNameWritesNothing() {
        QString folder;
        if (!openWithTheExampleCalculated(folder))
            return;
        // A null text stands for Cancel.
        dialogs.answers = {QString()};
        toolbarItem(5)->trigger();
        QCOMPARE(dialogs.prompts, QStringList{"Inserire Nome del File da Salvare :"});
        // The folder is looked at as a whole, so a file under some other name would be noticed
        // too.
        QVERIFY(QDir(folder).isEmpty());
        QCOMPARE(window->lastSavedFile(), QString());
    }

    void saveWritesTheHundredBytesIntoTheWorkingFolder() {
        QString folder;
        if (!openWithTheExampleCalculated(folder))
            return;
        // The saved design is the one the stored fixture holds: row 8, 10.5 GHz and 8 slots.
        // Another input would change the bytes.
        dialogs.answers = {QStringLiteral("disegno1")};
        form1.salvaImpostazioni->trigger();
        const QString path = folder + QDir::separator() + QStringLiteral("disegno1.dat");
        QCOMPARE(window->lastSavedFile(), path);
        // Compared byte for byte with a file kept among the fixtures, so a change of the format
        // shows here even if the program can still read what it writes.
        QCOMPARE(fileBytes(path), quindra::testfiles::fixtureBytes(QUINDRA_FILE_FIXTURES, "example.dat"));
        QVERIFY(dialogs.messages.isEmpty());
        // Results and inputs stay as they were.
        QCOMPARE(value("Label16"), QStringLiteral("28.571"));
        QCOMPARE(form1.text1->text(), QStringLiteral("10.5"));
    }

    void saveRefusesNamesThatLeaveTheWorkingFolder_data() {
        // Each row is a name as it could be typed; the first two would lead to another folder, the
        // others are refused as well.
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("../fuori");
        QTest::newRow("absolute") << QStringLiteral("/tmp/fuori");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("dot dot") << QStringLiteral("..");
        // A name cut at the NUL would write another file.
        QTest::newRow("NUL") << QStringLiteral("x") + QChar(0) + QStringLiteral("y");
        QTest::newRow("line feed") << QStringLiteral("a\nb");
    }
    void saveRefusesNamesThatLeaveTheWorkingFolder() {
        QFETCH(QString, name);
        // Two levels deep, so that "../fuori" would end up in Lavori, inside the sandbox, where
        // the check below can find it.
        const QString folder = home->path(QStringLiteral("Lavori/sub"));
        QVERIFY(QDir().mkpath(folder));
        if (!open(folder))
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        dialogs.answers = {name};
        toolbarItem(5)->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        // The start and the end of the message are fixed and the middle is left open, as it may
        // differ with the name.
        QVERIFY(dialogs.messages[0].startsWith(QStringLiteral("Nome del File non valido")));
        QVERIFY(dialogs.messages[0].endsWith(QStringLiteral("il File non è stato salvato")));
        QVERIFY(QDir(folder).isEmpty());
        // Files alone are listed, because the folder "sub" is there by right.
        QCOMPARE(QDir(home->path(QStringLiteral("Lavori"))).entryList(QDir::Files), QStringList());
        QCOMPARE(window->lastSavedFile(), QString());
    }

    // A read-only design file of the same name is not replaced.
    void aReadOnlyDesignFileIsNotReplaced() {
        QString folder, saved;
        // The first save gives `lastSavedFile` a value, so that the refusal can be shown to leave
        // it alone.
        if (!saveOnce(folder, saved))
            return;
        const QString readOnly = folder + QDir::separator() + QStringLiteral("bloccato.dat");
        // A proper design file, so the refusal is owed to its permissions and not to its content,
        // which would have led to a question.
        QVERIFY(writeDesignFile(readOnly, designRecord(0, QStringLiteral("1.7"), QStringLiteral("165.1"),
                                                       QStringLiteral("82.55"), 0))
                    .ok());
        // Read before the attempt: this is what must still be there afterwards.
        const QByteArray old = fileBytes(readOnly);
        // Taken away after the file has been written, since the test could not fill it otherwise.
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
        dialogs.answers = {QStringLiteral("bloccato")};
        toolbarItem(5)->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(QDir::toNativeSeparators(readOnly)));
        QCOMPARE(fileBytes(readOnly), old);
        QCOMPARE(window->lastSavedFile(), saved);
    }

    // Texts over 90 bytes: the width's blanks do not stop the calculation,
    // but the record cannot hold them.
    void textsOverNinetyBytesAreNotSaved() {
        QString folder, saved;
        if (!saveOnce(folder, saved))
            return;
        // The width grows to 5 + 85 = 90 bytes and the other four texts come on top. A file has
        // 100 bytes, and five two-byte lengths leave 90 for the texts together.
        form1.text2->setText(QStringLiteral("22.86") + QString(85, QLatin1Char(' ')));
        calculateWithCommand1();
        // The calculation accepts the blanks, so the refusal below comes from the save.
        QVERIFY(form1.image1->isVisible());
        // Drops whatever the runs may have said; the count below is for the save.
        dialogs.messages.clear();
        dialogs.answers = {QStringLiteral("lungo")};
        toolbarItem(5)->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(QStringLiteral("oltre il limite di 90")),
                 qPrintable(dialogs.messages[0]));
        QVERIFY(!QFile::exists(folder + QDir::separator() + QStringLiteral("lungo.dat")));
        QCOMPARE(window->lastSavedFile(), saved);
    }

    void aNameTooLongForTheFileSystemSaysSoInABoxOfUsableSize() {
        QString folder;
        if (!openOnLavoriWithAResult(folder))
            return;
        // 300 letters and the ending ".dat" make the 304 characters the message names.
        dialogs.answers = {QString(300, QLatin1Char('n'))};
        form1.salvaImpostazioni->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        const QString message = dialogs.messages[0];
        QVERIFY2(message.contains(QStringLiteral("è troppo lungo per il file system (304 caratteri)")),
                 qPrintable(message));
        // No word of it wider than a box should be: the name is cut in its middle.
        qsizetype longest = 0;
        // A message box can break its lines at blanks only, so its longest word decides how wide
        // it gets. Uncut, the path would be longer than the folder by more than 300 characters; 60
        // are allowed.
        for (const QString &word : message.split(QLatin1Char(' ')))
            longest = std::max(longest, word.size());
        QVERIFY2(longest < folder.size() + 60, qPrintable(message));
        QCOMPARE(window->lastSavedFile(), QString());
    }

    void aMissingWorkingFolderIsReportedWithItsPath() {
        // The path is stored in the configuration, but the folder is not made, as if it had been
        // deleted since.
        const QString folder = home->path(QStringLiteral("sparita"));
        if (!open(folder))
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        dialogs.answers = {QStringLiteral("disegno")};
        toolbarItem(5)->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        // The message names the folder, which is where the user has to look.
        QVERIFY2(dialogs.messages[0].contains(QDir::toNativeSeparators(folder)), qPrintable(dialogs.messages[0]));
        QCOMPARE(window->lastSavedFile(), QString());
    }

    void withoutAWorkingFolderDesignsGoToTheHomeFolder() {
        if (!open())
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        dialogs.answers = {QStringLiteral("casa")};
        toolbarItem(5)->trigger();
        // Saving to the home folder is the rule when no folder has been chosen, and needs no
        // notice.
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(window->lastSavedFile(), QDir::homePath() + QDir::separator() + QStringLiteral("casa.dat"));
        // The size of a design file is fixed, whatever the length of its texts.
        QCOMPARE(fileBytes(window->lastSavedFile()).size(), 100);
    }

    void clockShowsDateAndTimeWithSeconds_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("later");
        // The second text is the clock one second on, in the same format.
        QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << QStringLiteral("19/12/2025 - 14:05:09")
                                 << QStringLiteral("19/12/2025 - 14:05:10");
        QTest::newRow("English (United States)")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("12/19/2025 - 2:05:09 PM")
            << QStringLiteral("12/19/2025 - 2:05:10 PM");
    }
    void clockShowsDateAndTimeWithSeconds() {
        QFETCH(QLocale, locale);
        QFETCH(QString, clock);
        QFETCH(QString, later);
        QLocale::setDefault(locale);
        if (!open())
            return;
        FIND_CONTROL(QLabel, label, window.get(), QStringLiteral("Label13"));
        FIND_CONTROL(QTimer, timer1, window.get(), QStringLiteral("Timer1"));
        // Waits for the first tick of the timer, as the label is empty until then.
        QTRY_COMPARE(label->text(), clock);
        QCOMPARE(timer1->interval(), 200);
        // No signal tells the window of this; the next tick, 200 ms later at most, reads the new
        // time.
        now = now.addSecs(1);
        QTRY_COMPARE(label->text(), later);
        // The later text is the wider concern in English, where "PM" is added, so the width is
        // checked under both locales.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width());
    }

    // The test runs with CUPS_SERVER naming a socket that does not exist: no
    // default printer. Cancel on the dialog prints nothing and says nothing.
    void cancelOnThePrintDialogPrintsNothing() {
        if (!open())
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        // No output file is set in the scripted dialogs, and the print dialog ends in Cancel.
        QTest::mouseClick(form1.command3, Qt::LeftButton);
        QVERIFY(dialogs.messages.isEmpty());
        // The result must outlast a cancelled print.
        QVERIFY(form1.image1->isVisible());
        QCOMPARE(value("Label16"), QStringLiteral("30"));
    }

    // Without a default printer the print dialog is offered: a PDF file
    // chosen in it gets the window's page, from the toolbar and from Ctrl+P.
    void printWithoutADefaultPrinterOffersThePrintDialog_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fromTheToolbar");
        QTest::newRow("the toolbar's print") << "stampa.pdf" << true;
        QTest::newRow("Ctrl+P") << "ctrl-p.pdf" << false;
    }
    void printWithoutADefaultPrinterOffersThePrintDialog() {
        QFETCH(QString, name);
        QFETCH(bool, fromTheToolbar);
        if (!open())
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        // Stands for the PDF file the user picks in the print dialog, and has to be set before the
        // command that opens it.
        dialogs.printerOutput = home->path(name);
        // The toolbar command is triggered directly, while the other row presses the keys in the
        // window, so that the shortcut itself is tested.
        if (fromTheToolbar)
            toolbarItem(7)->trigger();
        else
            QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        const QByteArray pdf = fileBytes(dialogs.printerOutput);
        // A PDF file begins with these characters; an empty or missing file fails here.
        QVERIFY2(pdf.startsWith("%PDF"), qPrintable(name));
        // Counts the page objects. The character after "Page" matters: without it "/Type /Pages",
        // the node that lists the pages, would be counted as a page.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(form1.image1->isVisible());
        QCOMPARE(value("Label16"), QStringLiteral("30"));
    }

    void theBandWarningShowsInTheMainWindow() {
        QLabel *warning = calculateAboveTheBand();
        // Leaves the test when the helper gave back no label.
        RETURN_IF_MISSING(warning);
        QVERIFY(warning->isVisible());
        // The limit is 300 / 22.86 = 13.123 GHz, twice the cut-off of the guide's first mode, and
        // 15 lies above it.
        const QString whole = QStringLiteral("Attenzione: a 15 GHz la guida non è più monomodo: sopra 13,123 GHz si "
                                             "propaga anche il modo TE20, e il progetto non vale più");
        // Tooltip and accessible description carry the whole sentence; the label's own text is
        // compared by its start.
        QCOMPARE(warning->toolTip(), whole);
        QCOMPARE(warning->accessibleDescription(), whole);
        QVERIFY(warning->text().startsWith(QStringLiteral("Attenzione: a 15 GHz la guida non è più monomodo")));
        QVERIFY(dialogs.messages.isEmpty()); // no modal box
        // Its text fits its label.
        const QRect room = warning->contentsRect();
        // The text is wrapped at the label's width, so it is the height of the lines that has to
        // fit.
        QVERIFY(QFontMetrics(warning->font())
                    .boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, warning->text())
                    .height() <= room.height());
    }

    // It covers no control of the window, also once "Esegui Calcolo " is offered again.
    void theBandWarningCoversNoControl() {
        QLabel *warning = calculateAboveTheBand();
        RETURN_IF_MISSING(warning);
        // The same number written differently: as a text it has changed, and that is enough to
        // offer the calculation again and show the button.
        form1.text1->setText(QStringLiteral("15.0"));
        QVERIFY(form1.command1->isVisible());
        // Direct children share one coordinate system with the warning; those further down have
        // places relative to their own parent and could not be compared. Frame1 is left out of the
        // comparison.
        for (QWidget *other : window->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != warning && other->isVisible() && other->objectName() != QStringLiteral("Frame1"))
                QVERIFY2(!other->geometry().intersects(warning->geometry()), qPrintable(other->objectName()));
    }

    // The next run clears it, or replaces it.
    void theNextRunClearsTheBandWarning() {
        QLabel *warning = calculateAboveTheBand();
        RETURN_IF_MISSING(warning);
        // 10 GHz lies inside the guide's band of 8.2 to 12.4 GHz, so the new run has nothing to
        // warn about.
        form1.text1->setText(QStringLiteral("10"));
        calculateWithCommand1();
        QVERIFY(!warning->isVisible());
        // The tooltip is emptied too; hiding the label alone would leave the old sentence in it.
        QVERIFY(warning->toolTip().isEmpty());
    }
    void theNextRunReplacesTheBandWarning() {
        QLabel *warning = calculateAboveTheBand();
        RETURN_IF_MISSING(warning);
        // Written with a comma, as the locale set by the helper is Italian. 8.2 GHz is about 1.25
        // times the cut-off of 6.562 GHz, and so brings the other warning.
        form1.text1->setText(QStringLiteral("8,2"));
        calculateWithCommand1();
        QVERIFY(warning->isVisible());
        QVERIFY2(warning->toolTip().contains(QStringLiteral("vicino al taglio")), qPrintable(warning->toolTip()));
    }

    // A run stopped by a message clears it too.
    void aRunStoppedByAMessageClearsTheBandWarning() {
        QLabel *warning = calculateAboveTheBand();
        RETURN_IF_MISSING(warning);
        QVERIFY(warning->isVisible());
        // Not a number, so the run ends at its validation.
        form1.text1->setText(QStringLiteral("x"));
        calculateWithCommand1();
        QVERIFY(!warning->isVisible());
    }

    void aTypedSlotCountIsSavedAsItsEntryOrTheUserHears_data() {
        // `field5` is the last text of the record with its length in front: the position of the
        // slot entry, not the count.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("field5");
        QTest::addColumn<bool>("told");
        // 16 is entry 7: one character, three bytes in all.
        QTest::newRow("16, an entry of the list") << "16"
                                                  << QByteArray("\x01\x00"
                                                                "7",
                                                                3)
                                                  << false;
        // The blank is disregarded in the search for the entry. 11 has two characters, so the
        // field takes four bytes.
        QTest::newRow("24 with a blank, the last entry") << " 24"
                                                         << QByteArray("\x02\x00"
                                                                       "11",
                                                                       4)
                                                         << false;
        // An odd number is in no entry. The file gets -1, no choice, and the user has to hear of
        // it because the typed 5 would be lost.
        QTest::newRow("5, which no entry holds") << "5"
                                                 << QByteArray("\x02\x00"
                                                               "-1",
                                                               4)
                                                 << true;
    }
    void aTypedSlotCountIsSavedAsItsEntryOrTheUserHears() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, field5);
        QFETCH(bool, told);
        const QString folder = home->path(QStringLiteral("Lavori"));
        QVERIFY(QDir().mkpath(folder));
        if (!open(folder))
            return;
        choose(form1.combo1, 8);
        form1.text1->setText(QStringLiteral("10"));
        QTest::keyClicks(form1.combo2->lineEdit(), QString(), Qt::NoModifier);
        // Selects the 2 that stands there, so that the typed text replaces it.
        form1.combo2->lineEdit()->selectAll();
        QTest::keyClicks(form1.combo2->lineEdit(), typed);
        // Typed text is no choice, even when an entry reads the same; the save has to look for the
        // entry itself.
        QCOMPARE(form1.combo2->position(), -1);
        QTest::keyClick(form1.combo2->lineEdit(), Qt::Key_Return); // calculates
        QVERIFY(form1.image1->isVisible());
        // Needed before the save, because the callback below looks for the file while the message
        // is on screen.
        const QString path = folder + QDir::separator() + QStringLiteral("fessure.dat");
        bool writtenWhenTold = false;
        // Notes whether the file is there at the moment of the message; after the save it exists
        // in any case.
        dialogs.onMessage = [&](const QString &) { writtenWhenTold = QFile::exists(path); };
        dialogs.answers = {QStringLiteral("fessure")};
        // Ctrl+S as a key press in the window, so the shortcut's path is covered as well.
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.prompts, QStringList{"Inserire Nome del File da Salvare :"});
        if (told) {
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY2(dialogs.messages[0].contains(QStringLiteral("numero di fessure 5")),
                     qPrintable(dialogs.messages[0]));
            QVERIFY(!writtenWhenTold); // told before anything is written
        } else {
            QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('|')));
        }
        const QByteArray bytes = fileBytes(path);
        // Checked before the parts are compared, so that a short file is reported by its size.
        QCOMPARE(bytes.size(), 100);
        // Four texts, each after its two-byte length: 3 + 4 + 7 + 7 = 21 bytes, so the slot field
        // begins at offset 21. The literals are split because a hex escape takes in the digits
        // that follow it: the zero byte and "8" written together would become one character.
        const QByteArray record = QByteArray("\x01\x00"
                                             "8"
                                             "\x02\x00"
                                             "10"
                                             "\x05\x00"
                                             "22.86"
                                             "\x05\x00"
                                             "10.16",
                                             21);
        QCOMPARE(bytes.left(21), record);
        QCOMPARE(bytes.mid(21, field5.size()), field5);
    }

    // The about window closes with Return and with Escape.
    void theAboutWindowClosesWithTheKey_data() {
        // The keys go through the table as int and are turned back into Qt::Key at the press.
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void theAboutWindowClosesWithTheKey() {
        QFETCH(int, key);
        if (!open())
            return;
        form1.info->trigger();
        FIND_CONTROL(QWidget, form5, window.get(), QStringLiteral("Form5"));
        // A QPointer becomes null when its widget is destroyed, so it can be asked after the
        // window has gone; a plain pointer would dangle.
        QPointer<QWidget> about = form5;
        about->activateWindow();
        // The window must be active before the key is sent, and activation takes effect through
        // the event loop.
        QTRY_VERIFY(about->isActiveWindow());
        QTest::keyClick(about, Qt::Key(key));
        // Closed is not enough: the window has to be destroyed, which happens a little later.
        QTRY_VERIFY(about.isNull());
    }

    // Ctrl+Q ends the program from another of its windows.
    void ctrlQEndsTheProgramFromAnotherWindow() {
        if (!open())
            return;
        // The viewer is opened from the menu and then given the key, so the main window is not the
        // one that receives it.
        form1.vFile->trigger();
        FIND_CONTROL(QWidget, form4, window.get(), QStringLiteral("Form4"));
        QPointer<QWidget> viewer = form4;
        viewer->activateWindow();
        QTRY_VERIFY(viewer->isActiveWindow());
        QTest::keyClick(viewer, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
        // The viewer may be destroyed or merely hidden by now, and either will do; the null test
        // comes first because a null pointer cannot be asked for its visibility.
        QTRY_VERIFY(viewer.isNull() || !viewer->isVisible());
    }

    void aDesignFileNamedAtTheStartIsLoaded() {
        // `quindra FILE.dat`: the design comes in as "Carica File Selezionato" brings it.
        const QString path = home->path(QStringLiteral("wr90.dat"));
        // The last argument is a position in the slot list: 7, shown as 16 below.
        QVERIFY(writeDesignFile(
                    path, designRecord(8, QStringLiteral("10"), QStringLiteral("22.86"), QStringLiteral("10.16"), 7))
                    .ok());
        if (!open())
            return;
        // Called once the window is open, with the path a start would be given.
        window->openDesignFile(path);
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(form1.combo1->position(), 8);
        QCOMPARE(form1.text1->text(), QStringLiteral("10"));
        QCOMPARE(form1.combo2->currentText(), QStringLiteral("16"));
        QCOMPARE(value("Label45"), QStringLiteral("I Dati Attulamente Impostati Provengono dal File : ") + path);
        // The loaded inputs are complete, so the calculation is on offer at once.
        QVERIFY(offered());
    }

    // One that cannot be read: the manager's message, and the window as it was.
    void aDesignFileNamedAtTheStartThatCannotBeReadChangesNothing() {
        if (!open())
            return;
        // The sandbox has no file of this name.
        window->openDesignFile(home->path(QStringLiteral("manca.dat")));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(home->path(QStringLiteral("manca.dat"))),
                 qPrintable(dialogs.messages[0]));
        QVERIFY(form1.text1->text().isEmpty());
        QCOMPARE(form1.combo1->position(), -1);
        // The line still shows the version and does not name a file as the source of the inputs.
        QVERIFY(value("Label45").endsWith(QStringLiteral("Vers.") + version()));
        QVERIFY(!offered());
    }

    void aTypedGuideAndReturnChooseItsRow_data() {
        // Typed text is matched with the beginning of a row: "WR6" finds WR650, row 0. -1 stands
        // for no match.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("WR90") << "WR90" << 8;
        QTest::newRow("any letter case") << "wr42" << 10;
        QTest::newRow("the first row that starts so") << "WR6" << 0;
        QTest::newRow("no row") << "WR999" << -1;
    }
    void aTypedGuideAndReturnChooseItsRow() {
        QFETCH(QString, typed);
        QFETCH(int, row);
        if (!open())
            return;
        QLineEdit *edit = form1.combo1->lineEdit();
        // The box shows the text of the first row at the start; it is selected so that the typing
        // replaces it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(form1.combo1->position(), -1); // typing alone chooses nothing
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(form1.combo1->position(), row);
        // For a match the sizes are those of the catalogue, asked for with a point as decimal
        // sign, and the focus moves on to the frequency.
        if (row >= 0) {
            QCOMPARE(form1.text2->text(), QString::fromStdString(waveguidePreset(row, '.')->width));
            QCOMPARE(QApplication::focusWidget(), form1.text1);
        } else {
            // Text without a match must not bring in the sizes of some other guide.
            QVERIFY(form1.text2->text().isEmpty());
        }
    }

    void aboutWindowShowsTheVersionWithTheDayItOpens() {
        QWidget *about = openAbout();
        RETURN_IF_MISSING(about);
        FIND_CONTROL(QLabel, label6, about, QStringLiteral("Label6"));
        FIND_CONTROL(QLabel, label2, about, QStringLiteral("Label2"));
        FIND_CONTROL(QLabel, label5, about, QStringLiteral("Label5"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Informazioni su Prodotto"));
        // The day comes from the test's clock, not from the machine's.
        QCOMPARE(label6->text(), QStringLiteral("Versione  : ") + version() + QStringLiteral(" - Del 19/12/2025"));
        QCOMPARE(label2->text(), QStringLiteral("Per sitemi Windows  a 32 bit"));
        QVERIFY(!label5->text().isEmpty());
    }

    // Chosen again while open: brought to the front, not rewritten.
    void theAboutWindowChosenAgainIsNotRewritten() {
        QWidget *about = openAbout();
        RETURN_IF_MISSING(about);
        FIND_CONTROL(QLabel, label6, about, QStringLiteral("Label6"));
        // One day on, so that a window written anew would show 20/12 and give itself away.
        now = now.addDays(1);
        form1.info->trigger();
        // A second window of the same name would be counted here.
        QCOMPARE(window->findChildren<QWidget *>("Form5").size(), 1);
        QCOMPARE(label6->text(), QStringLiteral("Versione  : ") + version() + QStringLiteral(" - Del 19/12/2025"));
    }

    // "OK" closes and destroys it; the next opening shows that day's date.
    void okClosesTheAboutWindowAndTheNextOpeningShowsThatDay() {
        {
            // The inner block ends the life of these names, so that the second window can be
            // called `about` too and the dead pointer cannot be used by mistake.
            QWidget *about = openAbout();
            RETURN_IF_MISSING(about);
            FIND_CONTROL(QPushButton, ok, about, QStringLiteral("Command2"));
            // Changed while the first window is open; the date shows in the second one.
            now = now.addDays(1);
            QPointer<QWidget> closed = about;
            QTest::mouseClick(ok, Qt::LeftButton);
            // Waits until the first window is gone, so that the search further down can find none
            // but the new one.
            QTRY_VERIFY(closed.isNull());
        }
        form1.info->trigger();
        FIND_CONTROL(QWidget, about, window.get(), QStringLiteral("Form5"));
        FIND_CONTROL(QLabel, label6, about, QStringLiteral("Label6"));
        QCOMPARE(label6->text(), QStringLiteral("Versione  : ") + version() + QStringLiteral(" - Del 20/12/2025"));
        // "OK" closes the about window alone and leaves the program running.
        QVERIFY(window->isVisible());
    }

    void fineEndsTheProgramWithAllItsWindows() {
        if (!open())
            return;
        // Looked up before the about window opens, because that window has a button named Command2
        // as well.
        FIND_CONTROL(QPushButton, fine, window.get(), QStringLiteral("Command2"));
        form1.info->trigger();
        FIND_CONTROL(QWidget, form5, window.get(), QStringLiteral("Form5"));
        QPointer<QWidget> about = form5;
        QVERIFY(about->isVisible());
        QTest::mouseClick(fine, Qt::LeftButton);
        // The main window is gone as soon as the click returns; the other one is given time.
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(about.isNull() || !about->isVisible());
    }

    void controlsCarryTheirNamesTextsAndPlaces_data() {
        QTest::addColumn<QString>("name");
        // Left, top, width and height. The test expects exact values, so a control that moves by
        // one pixel fails.
        QTest::addColumn<QRect>("place"); // in pixels of the client area
        QTest::addColumn<QString>("text");
        QTest::newRow("Label23") << "Label23" << QRect(0, 48, 641, 25)
                                 << "QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare";
        QTest::newRow("Text1") << "Text1" << QRect(104, 176, 41, 19) << QString();
        QTest::newRow("Combo1") << "Combo1" << QRect(8, 144, 305, 21) << QString::fromUtf8(waveguideInitialText);
        QTest::newRow("Command1") << "Command1" << QRect(40, 304, 105, 33) << "Esegui Calcolo ";
        QTest::newRow("Label16") << "Label16" << QRect(408, 88, 49, 17) << QString();
        QTest::newRow("Label24") << "Label24" << QRect(200, 304, 201, 17) << "Diametro fessura in -  mm    ";
        QTest::newRow("Image1") << "Image1" << QRect(504, 80, 141, 459) << QString();
        QTest::newRow("Label45") << "Label45" << QRect(0, 520, 497, 17)
                                 << "Versione del Software non definitiva e in fase di perfezionamento  -  Vers." +
                                        version();
    }
    void controlsCarryTheirNamesTextsAndPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        if (!open())
            return;
        FIND_CONTROL(QWidget, w, window.get(), name);
        QCOMPARE(w->geometry(), place);
        // The text is read in the way the control's type provides. For a line edit, such as Text1,
        // the place alone is compared.
        if (auto *label = qobject_cast<QLabel *>(w))
            QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QPushButton *>(w))
            QCOMPARE(button->text(), text);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            QCOMPARE(combo->currentText(), text);
    }

    // Lines stand between their two ends: Line3 from (7800, 4320) to (7800, 2160) twips.
    void linesStandBetweenTheirEnds() {
        if (!open())
            return;
        FIND_CONTROL(QWidget, line3, window.get(), QStringLiteral("Line3"));
        const QRect place = line3->geometry();
        // At 15 twips to the pixel, 7800 is 520, 4320 is 288 and 2160 is 144, so both ends must
        // lie inside the widget.
        QVERIFY(place.contains(QPoint(520, 288)) && place.contains(QPoint(520, 144)));
        // The widget may be somewhat wider than the line it draws, but a vertical line must stay
        // narrow.
        QVERIFY(place.width() < 8);
    }

    void controlsCarryTheirTooltips() {
        if (!open())
            return;
        FIND_CONTROL(QWidget, label31, window.get(), QStringLiteral("Label31"));
        FIND_CONTROL(QWidget, frame1, window.get(), QStringLiteral("Frame1"));
        // The blank at the end belongs to the text.
        QCOMPARE(form1.text1->toolTip(), QStringLiteral("Inserire la Frequenza in \"GHz\" "));
        QCOMPARE(label31->toolTip(), QStringLiteral("mm (Dato puramente teorico per adattare impedenza a 50 om)"));
        QCOMPARE(frame1->toolTip(), QStringLiteral("Area Pulsanti di Comando"));
    }

    // The toolbar follows the window's width; other controls keep their places.
    void theToolbarFollowsTheWindowsWidth() {
        if (!open())
            return;
        FIND_CONTROL(QWidget, label16, window.get(), QStringLiteral("Label16"));
        // Both sides grow, so a control tied to either of them would be seen to move.
        window->resize(window->width() + 100, window->height() + 50);
        // The toolbar gets its new width when the resize has been handled, so the comparison
        // waits.
        QTRY_COMPARE(form1.toolbar1->width(), window->centralWidget()->width());
        QCOMPARE(label16->geometry(), QRect(408, 88, 49, 17));
    }

    void controlsCarryTheirNamesForScreenReaders() {
        if (!open())
            return;
        FIND_CONTROL(QWidget, label47, window.get(), QStringLiteral("Label47"));
        QCOMPARE(form1.text1->accessibleName(), QStringLiteral("Frequenza"));
        QCOMPARE(form1.combo2->accessibleName(), QStringLiteral("N° Fessure"));
        QCOMPARE(form1.combo1->accessibleName(), QStringLiteral("Seleziona Tipo Guida Rettangolare"));
        // A result label has no name of its own, because a name could be read in place of its
        // figure; what the figure means is put in the description.
        QCOMPARE(label47->accessibleName(), QString());
        QCOMPARE(label47->accessibleDescription(),
                 QStringLiteral("Distanza asse lanciatore/asse prima vite taratura in  mm"));
    }

    // The menus, as they show (the "&" of a mnemonic only underlines its letter).
    void theMenusShowTheirTexts() {
        if (!open())
            return;
        // Compared without the "&", so that moving a mnemonic to another letter does not break
        // this test.
        QCOMPARE(shown(form1.apriFile), QStringLiteral("Apri File"));
        QCOMPARE(shown(form1.cartella), QStringLiteral("Cartella di Lavoro"));
        QCOMPARE(shown(form1.info), QStringLiteral("Informazioni su Prodotto"));
        QStringList titles;
        for (QAction *menu : window->menuBar()->actions())
            titles << shown(menu);
        // The order of the menus is compared along with their titles.
        QCOMPARE(titles, (QStringList{"File", "Visualizza", "Strumenti", "?"}));
    }
};

// Supplies `main` with a QApplication, which widgets need. The generated file is included after
// the class because the class is declared in this source and not in a header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
