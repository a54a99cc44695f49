// Form1, the window the program starts and lives in: the inputs of a design,
// the commands, menus and toolbar, the clock, the status line and the result
// area with the photograph of an antenna.
#pragma once

#include "calc/design.h"
#include "files/windows/designtarget.h"
#include "ui/common/datetime.h"
#include "ui/main/resultarea.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolBar;

namespace quindra {

class AboutWindow;
class FileManagerWindow;
class FileViewerWindow;
class WorkingFolderWindow;
class Selector;
class UserDialogs;

// Swallows the tooltips of the widgets it watches.
class NoToolTip final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class MainWindow : public QMainWindow, public DesignTarget {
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

    // The saved-file manager, created on first opening, in `mode` ("Apri" or
    // "Elimina").
    void openFileManager(const QString &mode);

    void takeLoadedDesign(int waveguidePosition, const QString &frequency, const QString &width, const QString &height,
                          int slotPosition, const QString &status) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void text1Changed();
    void text2Changed();
    void text3Changed();
    void combo1Selected(int position);
    void combo2Selected(int position);
    void command1Clicked();
    void command2Clicked();
    void command3Clicked();
    void toolbar1ButtonClicked(QAction *item);
    void apriFileChosen();
    void eliminaFileChosen();
    void salvaImpostazioniChosen();
    void fineChosen();
    void vFileChosen();
    void cartellaChosen();
    void infoChosen();
    void timer1Ticked();

private:
    void createControls();
    void applyGeometry();
    void createMenus();
    void createToolbar();
    void createConnections();
    void startUp();

    void offerCalculate();
    void selectWaveguide(int position);
    void calculate();
    void saveDesign();
    void printMainWindow();
    void endProgram();

    QAction *toolbarItem(int index) const; // 1 .. 9
    template <typename T> T *control(const char *name) const;

    UserDialogs &dialogs_;
    Clock clock_;

    // Edited flags: 1 once the frequency, width and height boxes have changed
    // (a catalogue choice counts for width and height) and once a slot count
    // was chosen; none returns to 0.
    int ver1_ = 0;
    int ver2_ = 0;
    int ver3_ = 0;
    int ver4_ = 0;
    QString lavoro_; // the working folder, read once at start-up
    QString nfiles_; // the design file last saved

    QWidget *client_ = nullptr;
    QToolBar *toolbar_ = nullptr;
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
    QLabel *image1_ = nullptr;
    QTimer *timer1_ = nullptr;
    ResultArea results_;
    QPointer<AboutWindow> about_;
    QPointer<FileManagerWindow> fileManager_;
    QPointer<FileViewerWindow> fileViewer_;
    QPointer<WorkingFolderWindow> workingFolder_;
    NoToolTip noToolTip_;
};

} // namespace quindra
