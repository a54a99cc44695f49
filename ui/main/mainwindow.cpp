#include "ui/main/mainwindow.h"

#include "calc/catalogue.h"
#include "calc/presentation.h"
#include "calc/version.h"
#include "files/designfile.h"
#include "files/recordfile.h"
#include "files/windows/filemanagerwindow.h"
#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"
#include "ui/main/aboutwindow.h"
#include "ui/main/form1layout.h"
#include "ui/main/lineitem.h"
#include "ui/main/printing.h"
#include "ui/main/selector.h"
#include "workdir/configfile.h"
#include "workdir/windows/workingfolderwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

namespace quindra {

namespace {

const QString initialCaption = QStringLiteral("QUINDRA - Software di Zorvak  su formule di Melquin - Ver.  ");
const QString savePrompt = QStringLiteral("Inserire Nome del File da Salvare :");
const QString refusedName =
    QStringLiteral("Nome del File non valido - Il nome non può contenere \"/\" o \"\\\" né essere \".\" o \"..\": "
                   "il File viene salvato nella Cartella di Lavoro");

QFont fontOf(form1::Font font) {
    switch (font) {
    case form1::Font::window: return legacyFont(FontFace::msSansSerif, 8.25, true);
    case form1::Font::button: return legacyFont(FontFace::msSansSerif, 8.25, false);
    case form1::Font::small: return legacyFont(FontFace::smallFonts, 6.75, true);
    case form1::Font::smallPlain: return legacyFont(FontFace::smallFonts, 6.75, false);
    case form1::Font::banner: return legacyFont(FontFace::msSerif, 9.75, true);
    case form1::Font::symbol: return legacyFont(FontFace::symbol, 15.75, true);
    case form1::Font::symbolTheta: return legacyFont(FontFace::symbol, 14.25, true);
    case form1::Font::unitDb: return legacyFont(FontFace::msSansSerif, 12, true);
    }
    return {};
}

QString rgb(const QColor &c) { return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

QString labelStyle(const form1::Control &c) {
    QString rules;
    if (c.background.isValid())
        rules += QStringLiteral("background-color: %1; ").arg(rgb(c.background));
    if (c.foreground.isValid())
        rules += QStringLiteral("color: %1; ").arg(rgb(c.foreground));
    rules += c.border ? QStringLiteral("border: 1px solid black; ") : QStringLiteral("border: none; ");
    return QStringLiteral("QLabel { %1}").arg(rules);
}

void paintBox(QWidget *w, const form1::Control &c) {
    QPalette p = w->palette();
    if (c.background.isValid()) {
        p.setColor(QPalette::Base, c.background);
        p.setColor(QPalette::Button, c.background);
    }
    if (c.foreground.isValid())
        p.setColor(QPalette::Text, c.foreground);
    w->setPalette(p);
}

// The client area: the toolbar follows its width.
class ClientArea final : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {twips(form1::clientWidth), twips(form1::clientHeight)}; }

protected:
    void resizeEvent(QResizeEvent *) override {
        if (auto *toolbar = findChild<QToolBar *>(QStringLiteral("Toolbar1"), Qt::FindDirectChildrenOnly))
            toolbar->resize(width(), toolbar->height());
    }
};

} // namespace

bool NoToolTip::eventFilter(QObject *, QEvent *event) { return event->type() == QEvent::ToolTip; }

MainWindow::MainWindow(UserDialogs &dialogs, Clock clock, QWidget *parent)
    : QMainWindow(parent), dialogs_(dialogs), clock_(std::move(clock)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(initialCaption);
    setWindowIcon(programIcon());
    setFont(fontOf(form1::Font::window));

    client_ = new ClientArea(this);
    setCentralWidget(client_);
    createControls();
    applyGeometry();
    createMenus();
    createToolbar();
    createConnections();
    startUp();
    resize(client_->sizeHint().width(), client_->sizeHint().height() + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() = default;

template <typename T> T *MainWindow::control(const char *name) const {
    return client_->findChild<T *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void MainWindow::createControls() {
    for (const form1::Control &c : form1::controls()) {
        QWidget *w = nullptr;
        switch (c.kind) {
        case form1::Kind::label: {
            auto *label = new QLabel(c.text, client_);
            label->setWordWrap(true);
            label->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                                (c.atTop ? Qt::AlignTop : Qt::AlignVCenter));
            label->setStyleSheet(labelStyle(c));
            w = label;
            break;
        }
        case form1::Kind::textBox: {
            auto *box = new QLineEdit(client_);
            paintBox(box, c);
            w = box;
            break;
        }
        case form1::Kind::selector: {
            auto *selector = new Selector(client_);
            paintBox(selector, c);
            w = selector;
            break;
        }
        case form1::Kind::button: w = new QPushButton(c.text, client_); break;
        case form1::Kind::frame: {
            auto *frame = new QFrame(client_);
            frame->setFrameShape(QFrame::Box);
            frame->setFrameShadow(QFrame::Sunken);
            w = frame;
            break;
        }
        case form1::Kind::progressBar: {
            auto *bar = new QProgressBar(client_);
            bar->setRange(0, 100);
            bar->setTextVisible(false);
            w = bar;
            break;
        }
        case form1::Kind::picture: {
            auto *picture = new QLabel(client_);
            picture->setPixmap(antennaPhoto());
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setStyleSheet(labelStyle(c));
            w = picture;
            break;
        }
        case form1::Kind::line: {
            const bool dimension = c.name != QStringLiteral("Line5");
            w = new LineItem(dimension ? 2 : 1, client_);
            break;
        }
        case form1::Kind::toolbar: w = new QToolBar(client_); break;
        }
        w->setObjectName(c.name);
        w->setFont(fontOf(c.font));
        if (!c.tooltip.isEmpty())
            w->setToolTip(c.tooltip);
        w->setVisible(c.visible);
    }

    text1_ = control<QLineEdit>("Text1");
    text2_ = control<QLineEdit>("Text2");
    text3_ = control<QLineEdit>("Text3");
    combo1_ = control<Selector>("Combo1");
    combo2_ = control<Selector>("Combo2");
    command1_ = control<QPushButton>("Command1");
    command2_ = control<QPushButton>("Command2");
    command3_ = control<QPushButton>("Command3");
    label13_ = control<QLabel>("Label13");
    label45_ = control<QLabel>("Label45");
    image1_ = control<QLabel>("Image1");
    toolbar_ = control<QToolBar>("Toolbar1");
    control<QFrame>("Frame1")->lower();

    for (const WaveguideType &row : waveguideCatalogue)
        combo1_->addItem(QString::fromUtf8(row.listText));
    combo1_->showUnchosenText(QString::fromUtf8(waveguideInitialText));
    for (std::string_view count : slotCountChoices)
        combo2_->addItem(QString::fromUtf8(count));
    combo2_->showUnchosenText(QStringLiteral("2"));

    // Screen readers: the boxes carry their captions; the value labels keep
    // their value as their name and carry their caption as description.
    text1_->setAccessibleName(QStringLiteral("Frequenza"));
    text2_->setAccessibleName(QStringLiteral("Larghezza Guida"));
    text3_->setAccessibleName(QStringLiteral("Altezza Guida"));
    combo2_->setAccessibleName(QStringLiteral("N° Fessure"));
    combo1_->setAccessibleName(QStringLiteral("Seleziona Tipo Guida Rettangolare"));

    for (std::size_t i = 0; i < results_.values.size(); ++i) {
        results_.values[i] = control<QLabel>(form1::valueLabelNames()[i].toLatin1().constData());
        results_.values[i]->setAccessibleDescription(QString::fromStdString(fieldTitle(allDesignFields[i])));
    }
    results_.progressBar = control<QProgressBar>("ProgressBar1");
    results_.printButton = command3_;
    results_.calculateButton = command1_;
    results_.picture = image1_;
    for (const QString &name : form1::dimensionLineNames())
        results_.lines.append(control<QWidget>(name.toLatin1().constData()));

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(200);
}

void MainWindow::applyGeometry() {
    for (const form1::Control &c : form1::controls()) {
        QWidget *w = control<QWidget>(c.name.toLatin1().constData());
        if (c.kind == form1::Kind::line) // a line's place is its two ends
            static_cast<LineItem *>(w)->setEnds(twipsPoint(c.x, c.y), twipsPoint(c.w, c.h));
        else
            w->setGeometry(twipsRect(c.x, c.y, c.w, c.h));
    }
}

void MainWindow::createMenus() {
    const auto addItem = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("file"));
    addItem(file, "ApriFile", QStringLiteral("Apri File"));
    addItem(file, "EliminaFile", QStringLiteral("Elimina File"));
    addItem(file, "SalvaImpostazioni", QStringLiteral("Salva Impostazioni"));
    addItem(file, "Fine", QStringLiteral("Fine"));

    QMenu *view = menuBar()->addMenu(QStringLiteral("Visualizza"));
    view->setObjectName(QStringLiteral("Visualizza"));
    addItem(view, "VFile", QStringLiteral("File Dati Salvati"));

    QMenu *tools = menuBar()->addMenu(QStringLiteral("Strumenti"));
    tools->setObjectName(QStringLiteral("Strumenti"));
    QMenu *customise = tools->addMenu(QStringLiteral("Personalizza"));
    customise->setObjectName(QStringLiteral("Personalizza"));
    addItem(customise, "Cartella", QStringLiteral("Cartella di Lavoro"));

    QMenu *help = menuBar()->addMenu(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("help"));
    addItem(help, "Info", QStringLiteral("Informazioni su Prodotto"));
}

void MainWindow::createToolbar() {
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(16, 15));
    toolbar_->setFont(fontOf(form1::Font::button));
    struct Button {
        const char *key;
        QString caption;
        QString picture;
        QString tooltip;
    };
    const Button buttons[] = {
        {"open", QStringLiteral("Apri File"), "open", QStringLiteral("Premere per Aprire un File")},
        {"save", QStringLiteral("Salva Impostazioni"), "save", QString()},
        {"print", QStringLiteral("Stampa"), "print", QString()},
        {"Slot", QStringLiteral("Calcolo Slot"), "slot",
         QStringLiteral("Premere il Bottone per Calcolo e Dimensionamento SLOT")},
    };
    // Items 1, 2, 4, 6 and 8 are separators.
    toolbar_->addSeparator();
    for (const Button &b : buttons) {
        toolbar_->addSeparator();
        QAction *item = toolbar_->addAction(toolbarPicture(b.picture), b.caption);
        item->setData(QString::fromLatin1(b.key));
        item->setObjectName(QStringLiteral("Toolbar1_") + QString::fromLatin1(b.key));
        if (!b.tooltip.isEmpty())
            item->setToolTip(b.tooltip);
        else // Qt would show the caption; these buttons have no tooltip
            toolbar_->widgetForAction(item)->installEventFilter(&noToolTip_);
    }
}

QAction *MainWindow::toolbarItem(int index) const { return toolbar_->actions().at(index - 1); }

void MainWindow::createConnections() {
    connect(text1_, &QLineEdit::textChanged, this, &MainWindow::text1Changed);
    connect(text2_, &QLineEdit::textChanged, this, &MainWindow::text2Changed);
    connect(text3_, &QLineEdit::textChanged, this, &MainWindow::text3Changed);
    connect(combo1_, &Selector::selected, this, &MainWindow::combo1Selected);
    connect(combo2_, &Selector::selected, this, &MainWindow::combo2Selected);
    connect(command1_, &QPushButton::clicked, this, &MainWindow::command1Clicked);
    connect(command2_, &QPushButton::clicked, this, &MainWindow::command2Clicked);
    connect(command3_, &QPushButton::clicked, this, &MainWindow::command3Clicked);
    connect(toolbar_, &QToolBar::actionTriggered, this, &MainWindow::toolbar1ButtonClicked);
    const auto menuItem = [this](const char *name) {
        return menuBar()->findChild<QAction *>(QString::fromLatin1(name));
    };
    connect(menuItem("ApriFile"), &QAction::triggered, this, &MainWindow::apriFileChosen);
    connect(menuItem("EliminaFile"), &QAction::triggered, this, &MainWindow::eliminaFileChosen);
    connect(menuItem("SalvaImpostazioni"), &QAction::triggered, this, &MainWindow::salvaImpostazioniChosen);
    connect(menuItem("Fine"), &QAction::triggered, this, &MainWindow::fineChosen);
    connect(menuItem("VFile"), &QAction::triggered, this, &MainWindow::vFileChosen);
    connect(menuItem("Cartella"), &QAction::triggered, this, &MainWindow::cartellaChosen);
    connect(menuItem("Info"), &QAction::triggered, this, &MainWindow::infoChosen);
    connect(timer1_, &QTimer::timeout, this, &MainWindow::timer1Ticked);
    timer1_->start();
}

void MainWindow::startUp() {
    // 1. The working folder, read once. A configuration that cannot be made
    //    or read leaves it empty; the program carries on.
    if (ensureConfigFile().ok()) {
        if (const auto record = readConfigRecord(configRecordSize))
            lavoro_ = record.value().workingFolder;
    }
    // 2. Save, print and calculate wait for a result.
    toolbarItem(5)->setEnabled(false);
    toolbarItem(7)->setEnabled(false);
    toolbarItem(9)->setEnabled(false);
    // 3. The caption with the version and today's date.
    setWindowTitle(initialCaption + QString::fromUtf8(versionText) + QStringLiteral(" - ") +
                   shortDate(QLocale(), clock_().date()));
    // 4. The status line with the version.
    label45_->setText(label45_->text() + QString::fromUtf8(versionText));
    // 5. The dimension lines wait for a result.
    for (QWidget *line : results_.lines)
        line->setVisible(false);
    // 6. Nothing edited yet; a slot count is chosen.
    ver1_ = ver2_ = ver3_ = 0;
    ver4_ = 1;
    // 7. Calculate is offered only once the inputs are edited.
    command1_->setVisible(false);
    // 8. The first slot count, which runs its own handling.
    combo2_->selectPosition(0);
}

DesignInput MainWindow::currentInput() const {
    return {combo1_->position(), text1_->text().toStdString(), text2_->text().toStdString(),
            text3_->text().toStdString(), combo2_->currentText().toStdString()};
}

void MainWindow::offerCalculate() {
    if (ver1_ == 1 && ver2_ == 1 && ver3_ == 1 && ver4_ == 1) {
        command1_->setVisible(true);
        toolbarItem(9)->setEnabled(true);
    }
}

void MainWindow::text1Changed() {
    ver1_ = 1;
    offerCalculate();
}

void MainWindow::text2Changed() {
    ver2_ = 1;
    offerCalculate();
}

void MainWindow::text3Changed() {
    ver3_ = 1;
    offerCalculate();
}

void MainWindow::combo1Selected(int position) { selectWaveguide(position); }

void MainWindow::selectWaveguide(int position) {
    // Width first, then height; each change runs its own handling at once.
    if (const auto preset = waveguidePreset(position, userDecimalSeparator())) {
        text2_->setText(QString::fromStdString(preset->width));
        text3_->setText(QString::fromStdString(preset->height));
    }
    ver2_ = 1;
    ver3_ = 1;
    offerCalculate();
    text1_->setFocus();
}

void MainWindow::combo2Selected(int) {
    ver4_ = 1;
    offerCalculate();
}

void MainWindow::calculate() {
    runCalculation(results_, currentInput(), dialogs_, this, [this] {
        toolbarItem(7)->setEnabled(true);
        toolbarItem(5)->setEnabled(true);
    });
}

void MainWindow::command1Clicked() { calculate(); }

void MainWindow::command2Clicked() { endProgram(); }

void MainWindow::command3Clicked() {
    if (image1_->isVisible())
        printMainWindow();
}

void MainWindow::toolbar1ButtonClicked(QAction *item) {
    const QString key = item->data().toString();
    if (key == QStringLiteral("open")) {
        apriFileChosen();
    } else if (key == QStringLiteral("save")) {
        saveDesign();
    } else if (key == QStringLiteral("Slot")) {
        calculate();
        toolbarItem(9)->setEnabled(false);
    } else if (key == QStringLiteral("print")) {
        if (image1_->isVisible())
            printMainWindow();
    }
}

namespace {

void bringToFront(QWidget *window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void MainWindow::openFileManager(const QString &mode) {
    if (!fileManager_)
        fileManager_ = new FileManagerWindow(*this, dialogs_, this);
    fileManager_->setMode(mode);
    bringToFront(fileManager_);
}

void MainWindow::takeLoadedDesign(int waveguidePosition, const QString &frequency, const QString &width,
                                  const QString &height, int slotPosition, const QString &status) {
    // Each change runs this window's handling, as a user's change would.
    combo1_->selectPosition(waveguidePosition);
    text1_->setText(frequency);
    text2_->setText(width);
    text3_->setText(height);
    combo2_->selectPosition(slotPosition);
    label45_->setText(status);
    show();
    raise();
    activateWindow();
}

void MainWindow::apriFileChosen() { openFileManager(QStringLiteral("Apri")); }

void MainWindow::eliminaFileChosen() { openFileManager(QStringLiteral("Elimina")); }

void MainWindow::salvaImpostazioniChosen() { saveDesign(); }

void MainWindow::fineChosen() { endProgram(); }

// Every other window is created on its first opening and brought to the
// front when opened again.
void MainWindow::vFileChosen() {
    if (!fileViewer_)
        fileViewer_ = new FileViewerWindow(dialogs_, this);
    bringToFront(fileViewer_);
}

void MainWindow::cartellaChosen() {
    if (!workingFolder_)
        workingFolder_ = new WorkingFolderWindow(dialogs_, this);
    bringToFront(workingFolder_);
}

void MainWindow::infoChosen() {
    if (!about_)
        about_ = new AboutWindow(clock_, this);
    bringToFront(about_);
}

void MainWindow::timer1Ticked() {
    const QDateTime now = clock_();
    const QLocale locale;
    label13_->setText(shortDate(locale, now.date()) + QStringLiteral(" - ") + timeWithSeconds(locale, now.time()));
}

void MainWindow::saveDesign() {
    // Only while the results of a complete calculation are on screen.
    if (!image1_->isVisible())
        return;
    const QString name = dialogs_.input(this, savePrompt);
    if (name.isEmpty())
        return;
    if (!isPlainFileName(name)) {
        dialogs_.message(this, refusedName);
        return;
    }
    // Without a working folder the designs go to the user's home folder (the
    // root of a drive is not the user's to write).
    const QString folder = lavoro_.isEmpty() ? QDir::homePath() : lavoro_;
    const QString path = designFilePath(folder, name);
    const DesignFileRecord record{positionText(combo1_->position()), text1_->text(), text2_->text(), text3_->text(),
                                  positionText(combo2_->position())};
    if (const Status written = writeDesignFile(path, record); !written) {
        dialogs_.message(this, written.reason());
        return;
    }
    nfiles_ = path;
}

void MainWindow::printMainWindow() {
    if (const Status printed = printWidgetPicture(client_); !printed)
        dialogs_.message(this, printed.reason());
}

void MainWindow::endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // The other windows are of no use without this one: closing it ends the
    // program.
    event->accept();
    for (QWidget *other : {static_cast<QWidget *>(about_), static_cast<QWidget *>(fileManager_),
                           static_cast<QWidget *>(fileViewer_), static_cast<QWidget *>(workingFolder_)})
        if (other)
            other->close();
    QCoreApplication::quit();
}

} // namespace quindra
