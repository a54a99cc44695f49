// The letters that Alt reaches in every window of the program, in each of
// its languages: within one window (its controls and its menu bar's titles)
// and within one menu, no two texts may share one, or Alt and that letter
// would reach only the first of them.
#include "tests/common/filebytes.h"
#include "tests/common/sandbox.h"
#include "tests/ui/common/languagecheck.h"
#include "tests/ui/common/runs.h"
#include "tests/ui/common/linkedplots.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/common/windowfixture.h"
#include "ui/folders/folderpanel.h"
#include "ui/main/mainwindow.h"
#include "ui/plots/plotswindow.h"
#include "ui/savedfiles/filemanagerwindow.h"
#include "workdir/configfile.h"
#include "workdir/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace quindra;

namespace {

// The texts with a letter, each as "objectName \"text\"", by the letter's
// key.
using Letters = QMap<QString, QStringList>;

// What a window's letters come to: the clashes, a line each, and how many
// texts have a letter.
struct Findings {
    QStringList clashes;
    int lettered = 0;
};

void addText(Letters &letters, const QObject *owner, const QString &text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        letters[key.toString(QKeySequence::PortableText)] << QStringLiteral("%1 \"%2\"").arg(owner->objectName(), text);
}

// Adds to `findings` a line for each letter that more than one text of
// `letters` uses.
void addClashes(Findings &findings, const QString &where, const Letters &letters) {
    for (auto it = letters.begin(); it != letters.end(); ++it) {
        findings.lettered += static_cast<int>(it->size());
        if (it->size() > 1)
            findings.clashes << QStringLiteral("%1: %2 for %3").arg(where, it.key(), it->join(QStringLiteral(", ")));
    }
}

// A menu's visible items, its submenus' titles among them; then each submenu
// on its own.
void addMenu(Findings &findings, const QString &where, const QMenu *menu) {
    Letters letters;
    for (const QAction *a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            addText(letters, a->menu() ? static_cast<const QObject *>(a->menu()) : a, a->text());
    addClashes(findings, where + QStringLiteral(" menu ") + menu->objectName(), letters);
    for (const QAction *a : menu->actions())
        if (a->menu() && a->isVisible())
            addMenu(findings, where, a->menu());
}

// The letters of `window`: of its own visible controls (buttons, captions of
// an input, frames) and its menu bar's titles together, and of each of its
// menus.
Findings windowLetters(const QString &where, const QWidget *window) {
    Findings findings;
    Letters letters;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // A window of its own (a child window, a menu) has its own letters.
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            addText(letters, w, button->text());
        else if (const auto *label = qobject_cast<const QLabel *>(w); label && label->buddy())
            addText(letters, w, label->text());
        else if (const auto *frame = qobject_cast<const QGroupBox *>(w))
            addText(letters, w, frame->title());
        else if (const auto *bar = qobject_cast<const QMenuBar *>(w))
            for (const QAction *a : bar->actions())
                if (a->menu() && a->isVisible()) {
                    addText(letters, a->menu(), a->text());
                    addMenu(findings, where, a->menu());
                }
    }
    addClashes(findings, where, letters);
    return findings;
}

} // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture fixture;
    ScriptedDialogs &dialogs = fixture.dialogs;
    std::unique_ptr<MainWindow> &window = fixture.window;
    testing::MainWindowControls &form1 = fixture.form1;

    // A click on the first file of the manager's list: the mode's command shows.
    void clickFirstFile() {
        FIND_CONTROL(FileManagerWindow, manager, window.get(), QStringLiteral("Form2"));
        QVERIFY(manager->panel().fileCount() > 0);
        FIND_CONTROL(QListView, list, manager, QStringLiteral("File1"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QVERIFY(!manager->panel().pathBoxText().isEmpty());
    }

private Q_SLOTS:
    void init() {
        fixture.init();
        if (!fixture.storeWorkingFolder(QStringLiteral("Lavori")) ||
            !fixture.putFile(fixture.home->path(QStringLiteral("Lavori/disegno1.dat")),
                             testfiles::fixtureBytes(QUINDRA_FILE_FIXTURES, "example.dat")))
            return;
        if (!fixture.openMainWindow(systemClock(), testing::linkedPlotsWindow))
            return;
    }
    void cleanup() { fixture.cleanup(); }

    // Every window in each language, with its menus: the main window (after a
    // run, with its result), the drilling template, the diagrams, the file
    // manager in both its modes (a file chosen, so that the mode's command
    // shows), the viewer, the working folder and the about window.
    void noTwoTextsOfAWindowShareALetter_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("Italiano") << "it";
        QTest::newRow("English") << "en";
        QTest::newRow("Deutsch") << "de";
    }
    void noTwoTextsOfAWindowShareALetter() {
        QFETCH(QString, code);
        testfiles::calculateIn(*window, 8, "10", 7); // WR90, 10 GHz, 16 slots
        QVERIFY(dialogs.messages.isEmpty());
        form1.dimaForatura->trigger();
        form1.diagrammi->trigger();
        form1.apriFile->trigger();
        clickFirstFile();
        form1.vFile->trigger();
        form1.cartella->trigger();
        form1.info->trigger();
        // The open windows hear of the language as the user's choice tells them.
        testing::switchLanguage(*languageFromCode(code));

        QStringList found;
        // The windows whose texts have letters: a count of none there would
        // mean that nothing was read.
        // Each window found by its name: one missing fails, naming it.
        const auto check = [&](const QString &where, const QWidget *shown, bool hasLetters) {
            if (!shown)
                return;
            QVERIFY2(shown->isVisible(), qPrintable(where));
            const Findings findings = windowLetters(where, shown);
            QVERIFY2(!hasLetters || findings.lettered > 0, qPrintable(where));
            found << findings.clashes;
        };
        check(QStringLiteral("Form1"), window.get(), true);
        const auto form = [this](const char *name) {
            return testing::uniqueChild(window.get(), QString::fromLatin1(name));
        };
        check(QStringLiteral("DimaDiForatura"), form("DimaDiForatura"), true);
        check(QStringLiteral("Diagrammi"), testing::uniqueChild<PlotsWindow>(window.get(), QStringLiteral("Diagrammi")),
              true);
        check(QStringLiteral("Form2 Apri"), form("Form2"), false);
        check(QStringLiteral("Form4"), form("Form4"), false);
        check(QStringLiteral("Form3"), form("Form3"), false);
        check(QStringLiteral("Form5"), form("Form5"), false);
        // The manager in its other mode.
        form1.eliminaFile->trigger();
        clickFirstFile();
        check(QStringLiteral("Form2 Elimina"), form("Form2"), false);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
