// Form1, the window the program starts and lives in: the inputs of a design,
// the commands, menus and toolbar, the clock, the status line and the result
// area with the photograph of an antenna.
#pragma once

#include "calc/design.h"
#include "ui/common/datetime.h"
#include "ui/main/resultarea.h"
#include "ui/savedfiles/filemanagerwindow.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <optional>
#include <utility>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolBar;

namespace quindra {

class AboutWindow;
class FileViewerWindow;
class TemplateWindow;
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
    end,              // the end of the program
};

// Which inputs have been edited since the start: the frequency, width and
// height boxes once they changed (a catalogue choice counts for width and
// height), the slot count once one was chosen. None is ever cleared.
struct EditedInputs {
    bool ver1 = false; // frequency
    bool ver2 = false; // width
    bool ver3 = false; // height
    bool ver4 = false; // slot count
    bool all() const { return ver1 && ver2 && ver3 && ver4; }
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
    const QString &workingFolder() const { return lavoro_; }
    // The path of the design file the save command last wrote.
    const QString &lastSavedFile() const { return nfiles_; }

    // The inputs as they stand in the controls.
    DesignInput currentInput() const;

    // Carries out `command` as its menu item or button would.
    void run(Command command);

    // Loads the design file at `path` as "Carica File Selezionato" does; a
    // file that cannot be read is a message and changes nothing.
    void openDesignFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void text1Changed();
    void text2Changed();
    void text3Changed();
    void combo1Selected(int position);
    void combo2Selected(int position);
    void inputReturnPressed(); // Return in any of the input boxes
    void fileManagerDesignLoaded(const LoadedDesign &design, const QString &status);
    void timer1Ticked();

private:
    void createControls();
    void applyGeometry();
    void createMenus();
    void createToolbar();
    void createConnections();
    void startUp();

    // The commands.
    void openFileManagerToLoad();
    void openFileManagerToDelete();
    void openFileViewer();
    void saveDesign();
    void printMainWindow();
    void calculate();
    void openWorkingFolder();
    void openAbout();
    void openDrillingTemplate();
    void endProgram();

    void openFileManager(FileManagerMode mode);
    // The first warning of the band check for a completed run of `input` in
    // Label57, its whole text in the tooltip; none without a run.
    void showBandWarning(const std::optional<DesignInput> &input);
    void offerCalculate();
    QAction *toolbarButton(Command command) const;
    template <typename T> T *control(const QString &name) const;

    UserDialogs &dialogs_;
    Clock clock_;

    EditedInputs edited_;
    QString lavoro_; // the working folder, read once at start-up
    QString nfiles_; // the design file last saved

    QWidget *client_ = nullptr;
    QToolBar *toolbar_ = nullptr;
    // The toolbar's buttons by their command; their enabled state is their
    // own, apart from the menu items of the same command.
    std::map<Command, QAction *> toolbarButtons_;
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QLineEdit *text3_ = nullptr;
    Selector *combo1_ = nullptr;
    Selector *combo2_ = nullptr;
    QPushButton *command1_ = nullptr;
    QPushButton *command2_ = nullptr;
    QPushButton *command3_ = nullptr;
    QLabel *label13_ = nullptr;
    QLabel *label45_ = nullptr;
    QLabel *label57_ = nullptr; // the band check's warning
    QLabel *image1_ = nullptr;
    QTimer *timer1_ = nullptr;
    ResultArea results_;
    QPointer<AboutWindow> about_;
    QPointer<FileManagerWindow> fileManager_;
    QPointer<FileViewerWindow> fileViewer_;
    QPointer<WorkingFolderWindow> workingFolder_;
    QPointer<TemplateWindow> drillingTemplate_;
    // The inputs and result of the completed run on screen, for the template.
    std::optional<std::pair<DesignInput, DesignResult>> shownRun_;
    NoToolTip noToolTip_;
};

} // namespace quindra
