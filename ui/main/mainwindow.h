// The main window (Form1), the window the program starts and lives in: the inputs of a design,
// the commands, menus and toolbar, the clock, the status line and the result
// area with the photograph of an antenna.
#pragma once

#include "calc/design.h"
#include "workdir/language.h"
#include "ui/common/datetime.h"
#include "ui/main/modules.h"
#include "ui/main/resultarea.h"
#include "ui/savedfiles/filemanagerwindow.h"

#include <QMainWindow>
#include <QList>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolBar;

namespace quindra {

class AboutWindow;
class FileViewerWindow;
class DesignWindow;
class WorkingFolderWindow;
class Selector;
class UserDialogs;

// What the user can ask of the main window, from a menu item, a toolbar
// button or a command button.
enum class Command {
    open,             // the saved-file manager, to load a design ("Apri")
    erase,            // the saved-file manager, to delete a file ("Elimina")
    view,             // the saved-file viewer
    save,             // the design's inputs to a design file
    print,            // a picture of the window on the default printer
    calculate,        // a calculation run with the inputs as they stand
    workingFolder,    // the working-folder window
    about,            // the about window
    drillingTemplate, // the drilling template of the result on screen
    plots,            // the diagrams of the result on screen
    end,              // the end of the program
};

// Which inputs have been edited since the start: the frequency, width and
// height boxes once they changed (a catalogue choice counts for width and
// height), the slot count once one was chosen. None is ever cleared.
struct EditedInputs {
    bool frequency = false;
    bool width = false;
    bool height = false;
    bool slotCount = false;
    bool all() const { return frequency && width && height && slotCount; }
};

// How far the calculation is offered: by "Esegui Calcolo " and the
// toolbar's "Calcolo Slot", or by the toolbar only, or not at all.
enum class Offer {
    notReady,        // an input not yet edited: neither
    offered,         // the inputs edited since the last run: both
    afterButtonRun,  // a run from "Esegui Calcolo " (or Return) ended: the toolbar only
    afterToolbarRun, // a run from the toolbar ended: neither, until an input is edited
};

// What the result area shows.
enum class Shown {
    nothing, // no result (none yet, or the last run was refused): the values empty, no photograph, no lines
    running, // a run: the progress bar
    result,  // a completed run: its values, the photograph, the lines and "Stampa"
};

// The window's state: every control that a run or an edit shows, hides,
// enables or disables is set from it, in MainWindow::enterState.
struct MainState {
    Offer offer = Offer::notReady;
    Shown shown = Shown::nothing;
    // The toolbar's save and print buttons: enabled from the first completed
    // run on, for the rest of the program (they act only on a result shown).
    bool savePrintEnabled = false;
};

// Swallows the tooltips of the widgets it watches.
class NoToolTip final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(UserDialogs &dialogs, Clock clock, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The working folder read at start-up; saves go there.
    const QString &workingFolder() const { return workingFolder_; }
    // The path of the design file the save command last wrote.
    const QString &lastSavedFile() const { return lastSavedFile_; }

    // The inputs as they stand in the controls.
    DesignInput currentInput() const;

    // Carries out `command` as its menu item or button would.
    void run(Command command);

    // Loads the design file at `path` as "Carica File Selezionato" does; a
    // file that cannot be read is a message and changes nothing.
    void openDesignFile(const QString &path);

    // What makes the diagrams window: by default the diagrams module, loaded
    // when first opened; a program that links the window gives its own.
    void setPlotsWindowMaker(FollowerMaker maker) { plotsMaker_ = maker; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void frequencyEdited();
    void widthEdited();
    void heightEdited();
    void waveguideChosen(int position);
    void slotCountChosen(int position);
    void returnPressedInInput(); // Return in any of the input boxes
    void toolbarCalculateClicked();
    void designLoaded(const LoadedDesign &design, const QString &path);
    void clockTicked();
    void languageChosen(Language language);

private:
    void createControls();
    void applyGeometry();
    void createMenus();
    void createToolbar();
    void createConnections();
    void startUp();
    // Every text of the window again, in the language now spoken.
    void retranslate();
    void nameInputsForScreenReaders();
    // The caption: the program, its version and today's date.
    QString caption() const;

    // The commands.
    void openFileManagerToLoad();
    void openFileManagerToDelete();
    void openFileViewer();
    void saveDesign();
    void printMainWindow();
    void calculate(); // as from "Esegui Calcolo "
    void openWorkingFolder();
    void openAbout();
    void openDrillingTemplate();
    // The template and the diagrams, those open.
    std::vector<DesignWindow *> followers() const;
    void tellFollowersTheInputs();
    void openPlots();
    void endProgram();

    void openFileManager(FileManagerMode mode);
    // The template or the diagrams: `whyNone` without a result on screen;
    // made on the first opening by the maker found, or the reason there is none.
    void openFollower(QPointer<DesignWindow> &window, const char *whyNone,
                      const std::function<FollowerMaker(QString &problem)> &findMaker);
    // A run of the inputs as they stand, leaving the calculation offered as `after`.
    void calculateEndingIn(Offer after);
    // Sets every control that the state governs, then keeps `next`.
    void enterState(const MainState &next);
    // The first warning of the band check of the result shown in Label57,
    // its whole text in the tooltip; nothing without a result.
    void showBandWarning();
    void offerCalculate();
    // Whether a completed result is on screen, for the commands that act on one.
    bool resultShown() const { return state_.shown == Shown::result; }
    // Where designs and drawings are saved: the working folder, or the
    // user's home folder without one.
    QString saveFolder() const;
    QAction *toolbarButton(Command command) const;
    template <typename T> T *control(const QString &name) const;

    UserDialogs &dialogs_;
    Clock clock_;

    MainState state_;
    EditedInputs edited_;
    QString workingFolder_; // the working folder, read once at start-up
    QString lastSavedFile_; // the design file last saved

    QWidget *client_ = nullptr;
    QToolBar *toolbar_ = nullptr;
    // The toolbar's buttons and the menu items by their command; the
    // buttons' enabled state is their own, apart from the menu items'.
    std::map<Command, QAction *> toolbarButtons_;
    std::map<Command, QAction *> menuItems_;
    std::map<Language, QAction *> languageItems_; // "Lingua / Language"
    QLineEdit *frequencyBox_ = nullptr;
    QLineEdit *widthBox_ = nullptr;
    QLineEdit *heightBox_ = nullptr;
    Selector *waveguideList_ = nullptr;
    Selector *slotCountList_ = nullptr;
    QPushButton *calculateButton_ = nullptr;
    QPushButton *endButton_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QLabel *clockLabel_ = nullptr;  // Label13
    QLabel *statusLine_ = nullptr;  // Label45
    QString unchosenGuideText_;     // what the waveguide list showed before any choice
    QString loadedFrom_;            // the file the status line names; empty: it shows the version, as at start
    QLabel *bandWarning_ = nullptr; // Label57, the band check's warning
    QLabel *photograph_ = nullptr;  // Image1
    QList<QWidget *> dimensionLines_;
    QTimer *clockTimer_ = nullptr;
    ResultArea results_;
    QPointer<AboutWindow> about_;
    QPointer<FileManagerWindow> fileManager_;
    QPointer<FileViewerWindow> fileViewer_;
    QPointer<WorkingFolderWindow> workingFolderWindow_;
    QPointer<DesignWindow> drillingTemplate_;
    QPointer<DesignWindow> plots_;
    FollowerMaker plotsMaker_ = nullptr;
    // The completed run on screen, for the template, the diagrams and the band warning.
    std::optional<Design> shownDesign_;
    NoToolTip noToolTip_;
};

} // namespace quindra
