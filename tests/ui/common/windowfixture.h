// What every window test sets up before each of its tests: a home of the
// test's own, the scripted dialogs, and (when the test asks for it) the main
// window with the controls the tests reach, found by their objectName.
#pragma once

#include "tests/common/sandbox.h"
#include "tests/ui/common/controls.h"
#include "tests/ui/common/languagecheck.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/common/datetime.h"
#include "ui/main/mainwindow.h"
#include "ui/main/modules.h"
#include "ui/main/selector.h"
#include "workdir/configfile.h"
#include "workdir/language.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace quindra::testing {

// The controls of the main window that the tests reach, and its menu items;
// each named as its objectName.
struct MainWindowControls {
    Selector *combo1 = nullptr;
    Selector *combo2 = nullptr;
    QLineEdit *text1 = nullptr;
    QLineEdit *text2 = nullptr;
    QLineEdit *text3 = nullptr;
    QPushButton *command1 = nullptr;
    QPushButton *command3 = nullptr;
    QWidget *image1 = nullptr;
    QLabel *label45 = nullptr;
    QProgressBar *progressBar1 = nullptr;
    QToolBar *toolbar1 = nullptr;
    QAction *apriFile = nullptr;
    QAction *eliminaFile = nullptr;
    QAction *salvaImpostazioni = nullptr;
    QAction *fine = nullptr;
    QAction *vFile = nullptr;
    QAction *dimaForatura = nullptr;
    QAction *diagrammi = nullptr;
    QAction *cartella = nullptr;
    QAction *info = nullptr;

    // Finds every one of them in `window`; false, after a failure naming
    // each one missing, when any is.
    bool find(const MainWindow &window) {
        bool all = true;
        const auto in = [&all](const QObject *parent, auto *&control, const char *name) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(control)>>;
            control = uniqueChild<T>(parent, QString::fromLatin1(name));
            all = all && control;
        };
        in(&window, combo1, "Combo1");
        in(&window, combo2, "Combo2");
        in(&window, text1, "Text1");
        in(&window, text2, "Text2");
        in(&window, text3, "Text3");
        in(&window, command1, "Command1");
        in(&window, command3, "Command3");
        in(&window, image1, "Image1");
        in(&window, label45, "Label45");
        in(&window, progressBar1, "ProgressBar1");
        in(&window, toolbar1, "Toolbar1");
        const QMenuBar *menus = window.menuBar();
        in(menus, apriFile, "ApriFile");
        in(menus, eliminaFile, "EliminaFile");
        in(menus, salvaImpostazioni, "SalvaImpostazioni");
        in(menus, fine, "Fine");
        in(menus, vFile, "VFile");
        in(menus, dimaForatura, "DimaForatura");
        in(menus, diagrammi, "Diagrammi");
        in(menus, cartella, "Cartella");
        in(menus, info, "Info");
        return all;
    }
};

class WindowFixture {
public:
    ScriptedDialogs dialogs;
    std::unique_ptr<testfiles::Sandbox> home; // a home and a configuration of the test's own
    std::unique_ptr<MainWindow> window;       // made by openMainWindow
    MainWindowControls form1;                 // found by openMainWindow

    // For the test class's init(): a new home, the dialogs with nothing
    // scripted, no window.
    void init() {
        home = std::make_unique<testfiles::Sandbox>();
        dialogs = ScriptedDialogs();
        QVERIFY(home->isValid());
    }
    // For the test class's cleanup(): Italian again, the window and the home
    // gone.
    void cleanup() {
        switchLanguage(Language::italian);
        form1 = MainWindowControls();
        window.reset();
        home.reset();
    }

    // The folder `relative` made in the home and stored as the working
    // folder; false after a failure.
    [[nodiscard]] bool storeWorkingFolder(const QString &relative) {
        const QString folder = QDir::toNativeSeparators(home->path(relative));
        if (!QDir().mkpath(folder)) {
            QTest::qFail(qPrintable(QStringLiteral("cannot make the folder ") + folder), __FILE__, __LINE__);
            return false;
        }
        return storeConfiguration(folder);
    }
    // `folder` stored as the working folder, as it is (it may not be
    // there); false after a failure.
    [[nodiscard]] bool storeConfiguration(const QString &folder) {
        if (!writeConfigRecord({QStringLiteral("/"), folder}).ok()) {
            QTest::qFail(qPrintable(QStringLiteral("cannot store the working folder ") + folder), __FILE__, __LINE__);
            return false;
        }
        return true;
    }
    // `bytes` written as the file `path`; false after a failure.
    [[nodiscard]] static bool putFile(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            QTest::qFail(qPrintable(QStringLiteral("cannot write ") + path), __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // The main window made on `clock`, given `plots` as its maker of the
    // diagrams window (none: the program's module), shown, with its
    // controls found; false after a failure.
    [[nodiscard]] bool openMainWindow(Clock clock = systemClock(), FollowerMaker plots = nullptr) {
        window = std::make_unique<MainWindow>(dialogs, std::move(clock));
        if (plots)
            window->setPlotsWindowMaker(plots);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            QTest::qFail("the main window is not shown", __FILE__, __LINE__);
            return false;
        }
        return form1.find(*window);
    }
};

} // namespace quindra::testing
