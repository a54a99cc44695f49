#include "ui/main/mainwindow.h"

#include "calc/catalogue.h"
#include "calc/fields.h"
#include "calc/version.h"
#include "files/designfile.h"
#include "files/paths.h"
#include "files/savedesign.h"
#include "files/translated.h"
#include "ui/common/decimal.h"
#include "ui/common/designwindow.h"
#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"
#include "ui/common/windowparts.h"
#include "ui/folders/workingfolderwindow.h"
#include "ui/main/aboutwindow.h"
#include "ui/main/form1layout.h"
#include "ui/main/lineitem.h"
#include "ui/main/printing.h"
#include "ui/main/selector.h"
#include "ui/savedfiles/fileviewerwindow.h"
#include "ui/template/templatewindow.h"
#include "wording/designwords.h"
#include "wording/fieldwords.h"
#include "workdir/configfile.h"
#include "workdir/language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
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

const char *const initialCaption =
    QT_TRANSLATE_NOOP("Form1", "QUINDRA - Software di Zorvak  su formule di Melquin - Ver.  ");

QString said(const char *text) { return QCoreApplication::translate("Form1", text); }

// A waveguide's row as the list shows it: in Italian the catalogue's own
// text, spaces and spellings as they stand; in another language the same
// figures in its words.
QString guideListText(const WaveguideType &row) {
    if (currentLanguage() == Language::italian)
        return QString::fromUtf8(row.listText);
    const auto n = [](double v) { return QString::number(v, 'g', 10); };
    return translated("Form1", "%1  %2 - %3 GHz  %4 x %5 mm")
        .arg(QString::fromUtf8(row.name()), n(row.bandLow), n(row.bandHigh), n(row.presetWidth), n(row.presetHeight));
}

// What the waveguide list shows before a row is chosen.
QString unchosenGuideText() {
    return currentLanguage() == Language::italian ? QString::fromUtf8(waveguideInitialText)
                                                  : guideListText(waveguideCatalogue.front());
}

// The languages of "Lingua / Language", each named in its own.
struct LanguageItem {
    Language language;
    const char *name;
    const char *caption;
};
const LanguageItem languageItems[] = {
    {Language::italian, "LinguaItaliano", "&Italiano"},
    {Language::english, "LinguaEnglish", "&English"},
    {Language::german, "LinguaDeutsch", "&Deutsch"},
};
const char *const savePrompt = QT_TRANSLATE_NOOP("Form1", "Inserire Nome del File da Salvare :");
const char *const refusedName = QT_TRANSLATE_NOOP(
    "Form1", "Nome del File non valido - Il nome non può contenere \"/\", \"\\\" o caratteri di controllo né "
             "cominciare con \".\" (un File nascosto, che Apri File non mostra): il File non è stato salvato");
const char *const slotCountNotKept = QT_TRANSLATE_NOOP(
    "Form1", "Il numero di fessure %1 non è tra quelli della lista N° Fessure (da 2 a 24, di 2 in 2): il File "
             "conserva solo una voce della lista e verrà salvato senza il numero di fessure");
const char *const noConfiguration =
    QT_TRANSLATE_NOOP("Form1", " - La Cartella di Lavoro non è disponibile: i File verranno salvati nella cartella %1");
// Without a home folder there is nowhere the user's files belong.
const char *const noSaveFolder =
    QT_TRANSLATE_NOOP("Form1", " - La Cartella di Lavoro non è disponibile: i File non possono essere salvati");

// The menus, in the menu bar's order: their objectName and caption, "&"
// before the letter that opens them with Alt (the letter is not shown).
struct MenuRow {
    const char *name;
    const char *caption;
    const char *parent = nullptr; // a submenu's menu
};

// clang-format off
const MenuRow menus[] = {
    {.name = "file",         .caption = QT_TRANSLATE_NOOP("Form1", "&File")},
    {.name = "Visualizza",   .caption = QT_TRANSLATE_NOOP("Form1", "&Visualizza")},
    {.name = "Strumenti",    .caption = QT_TRANSLATE_NOOP("Form1", "&Strumenti")},
    {.name = "Personalizza", .caption = QT_TRANSLATE_NOOP("Form1", "&Personalizza"), .parent = "Strumenti"},
    {.name = "help",         .caption = QT_TRANSLATE_NOOP("Form1", "&?")},
};
// clang-format on

// The menu items, each in its menu (named by the menu's objectName), in the
// order they appear, with their mnemonic and shortcut.
struct MenuItem {
    const char *menu;
    const char *name;
    const char *caption;
    Command command;
    const char *keys = nullptr; // the shortcut, as QKeySequence writes it
    bool everywhere = false;    // the shortcut works in every window of the program
};

// clang-format off
const MenuItem menuItems[] = {
    {.menu = "file",         .name = "ApriFile",          .caption = QT_TRANSLATE_NOOP("Form1", "&Apri File"),          .command = Command::open,
     .keys = "Ctrl+O"},
    {.menu = "file",         .name = "EliminaFile",       .caption = QT_TRANSLATE_NOOP("Form1", "&Elimina File"),       .command = Command::erase},
    {.menu = "file",         .name = "SalvaImpostazioni", .caption = QT_TRANSLATE_NOOP("Form1", "&Salva Impostazioni"), .command = Command::save,
     .keys = "Ctrl+S"},
    {.menu = "file",         .name = "Fine",              .caption = QT_TRANSLATE_NOOP("Form1", "&Fine"),               .command = Command::end,
     .keys = "Ctrl+Q", .everywhere = true},
    {.menu = "Visualizza",   .name = "VFile",             .caption = QT_TRANSLATE_NOOP("Form1", "&File Dati Salvati"),  .command = Command::view},
    {.menu = "Visualizza",   .name = "DimaForatura",      .caption = QT_TRANSLATE_NOOP("Form1", "&Dima di Foratura"),
     .command = Command::drillingTemplate},
    {.menu = "Visualizza",   .name = "Diagrammi",         .caption = QT_TRANSLATE_NOOP("Form1", "Dia&grammi"),          .command = Command::plots},
    {.menu = "Personalizza", .name = "Cartella",          .caption = QT_TRANSLATE_NOOP("Form1", "&Cartella di Lavoro"),
     .command = Command::workingFolder},
    {.menu = "help",         .name = "Info",              .caption = QT_TRANSLATE_NOOP("Form1", "&Informazioni su Prodotto"),
     .command = Command::about, .keys = "F1"},
};
// clang-format on

// The toolbar's buttons, left to right; a separator stands before each and
// one more at the start, so that they are items 3, 5, 7 and 9.
struct ToolbarButton {
    const char *key;
    const char *caption;
    const char *picture;
    const char *tooltip; // nullptr: none, not even the caption
    Command command;
    const char *keys = nullptr; // the shortcut, as QKeySequence writes it
};

// clang-format off
const ToolbarButton toolbarButtons[] = {
    {.key = "open", .caption = QT_TRANSLATE_NOOP("Form1", "Apri File"), .picture = "open", .tooltip = QT_TRANSLATE_NOOP("Form1", "Premere per Aprire un File"),
     .command = Command::open},
    {.key = "save", .caption = QT_TRANSLATE_NOOP("Form1", "Salva Impostazioni"), .picture = "save", .tooltip = nullptr, .command = Command::save},
    {.key = "print", .caption = QT_TRANSLATE_NOOP("Form1", "Stampa"), .picture = "print", .tooltip = nullptr, .command = Command::print,
     .keys = "Ctrl+P"},
    // A run from this button leaves the calculation offered nowhere until an
    // input is edited again.
    {.key = "Slot", .caption = QT_TRANSLATE_NOOP("Form1", "Calcolo Slot"), .picture = "slot",
     .tooltip = QT_TRANSLATE_NOOP("Form1", "Premere il Bottone per Calcolo e Dimensionamento SLOT"), .command = Command::calculate},
};
// clang-format on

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

// A result's caption as a screen reader says it: the caption with its symbol,
// and its unit where the window draws that apart (dB).
QString spokenCaption(DesignField field) {
    QString phrase = QString::fromStdString(fieldTitle(field));
    if (resultField(field).unit == FieldUnit::dB)
        phrase += QStringLiteral(" (dB)");
    return phrase;
}

// A label of the table: one that paints its own colours where the row names
// any, else a plain one.
QLabel *newLabel(const form1::Control &c, const QString &text, QWidget *parent) {
    if (!c.background.isValid() && !c.foreground.isValid() && !c.border)
        return new QLabel(text, parent);
    return new ColouredLabel(text, {.background = c.background, .text = c.foreground, .border = c.border}, parent);
}

void paintBox(QWidget *w, const form1::Control &c) {
    QPalette p = w->palette();
    if (c.background.isValid()) {
        p.setColor(QPalette::Base, c.background);
        p.setColor(QPalette::Button, c.background);
    }
    if (c.foreground.isValid())
        p.setColor(QPalette::Text, c.foreground);
    else if (c.background.isValid())
        p.setColor(QPalette::Text, Qt::black);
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
    setWindowTitle(said(initialCaption));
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

template <typename T> T *MainWindow::control(const QString &name) const {
    return client_->findChild<T *>(name, Qt::FindDirectChildrenOnly);
}

void MainWindow::createControls() {
    for (const form1::Control &c : form1::controls()) {
        QWidget *w = nullptr;
        switch (c.kind) {
        case form1::Kind::label: {
            QLabel *label =
                c.symbolOnly ? new UnreadLabel(c.shownText(), client_) : newLabel(c, c.shownText(), client_);
            label->setWordWrap(true);
            label->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                                (c.atTop ? Qt::AlignTop : Qt::AlignVCenter));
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
        case form1::Kind::button: w = new QPushButton(c.shownText(), client_); break;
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
            QLabel *picture = newLabel(c, QString(), client_);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = picture;
            break;
        }
        case form1::Kind::line: w = new LineItem(c.dimension ? 2 : 1, client_); break;
        case form1::Kind::toolbar: w = new QToolBar(client_); break;
        }
        w->setObjectName(c.name);
        w->setFont(fontOf(c.font));
        if (!c.tooltip.isEmpty())
            w->setToolTip(c.shownTooltip());
        // A child shows with its window unless it is hidden; showing it now,
        // before its place is set, would only size it to its contents first.
        if (!c.visible)
            w->hide();

        // The result area: the value labels by their field, the lines shown
        // with a result. Screen readers read a value label's caption as its
        // description.
        if (c.value) {
            auto *label = static_cast<QLabel *>(w);
            results_.values[static_cast<std::size_t>(*c.value)] = label;
            label->setAccessibleDescription(QString::fromStdString(fieldTitle(*c.value)));
        }
        if (c.dimension)
            dimensionLines_.append(w);
        // Screen readers read a result's caption with its symbol and unit as
        // one phrase; the symbols drawn beside it are passed over.
        if (c.caption)
            w->setAccessibleName(spokenCaption(*c.caption));
    }

    frequencyBox_ = control<QLineEdit>(QStringLiteral("Text1"));
    widthBox_ = control<QLineEdit>(QStringLiteral("Text2"));
    heightBox_ = control<QLineEdit>(QStringLiteral("Text3"));
    waveguideList_ = control<Selector>(QStringLiteral("Combo1"));
    slotCountList_ = control<Selector>(QStringLiteral("Combo2"));
    calculateButton_ = control<QPushButton>(QStringLiteral("Command1"));
    endButton_ = control<QPushButton>(QStringLiteral("Command2"));
    printButton_ = control<QPushButton>(QStringLiteral("Command3"));
    clockLabel_ = control<QLabel>(QStringLiteral("Label13"));
    statusLine_ = control<QLabel>(QStringLiteral("Label45"));
    bandWarning_ = control<QLabel>(QStringLiteral("Label57"));
    photograph_ = control<QLabel>(QStringLiteral("Image1"));
    toolbar_ = control<QToolBar>(QStringLiteral("Toolbar1"));
    control<QFrame>(QStringLiteral("Frame1"))->lower();
    // Return on the focused "Esegui Calcolo " presses it, as Space does.
    calculateButton_->setAutoDefault(true);
    // Each input is announced with its caption ("labelled by").
    const std::pair<const char *, QWidget *> captions[] = {{"Label44", waveguideList_},
                                                           {"Label1", frequencyBox_},
                                                           {"Label3", widthBox_},
                                                           {"Label4", heightBox_},
                                                           {"Label5", slotCountList_}};
    for (const auto &[label, input] : captions)
        control<QLabel>(QString::fromLatin1(label))->setBuddy(input);

    // The entries go in at once: one insertion each list, not one an entry.
    QStringList guides, counts;
    for (const WaveguideType &row : waveguideCatalogue)
        guides.append(guideListText(row));
    for (std::string_view count : slotCountChoices)
        counts.append(QString::fromUtf8(count.data(), static_cast<qsizetype>(count.size())));
    waveguideList_->addItems(guides);
    unchosenGuideText_ = unchosenGuideText();
    waveguideList_->showUnchosenText(unchosenGuideText_);
    // "WR90" and Return choose the WR90 row.
    waveguideList_->setReturnChoosesTypedRow(true);
    slotCountList_->addItems(counts);
    slotCountList_->showUnchosenText(QStringLiteral("2"));

    nameInputsForScreenReaders();

    results_.progressBar = control<QProgressBar>(QStringLiteral("ProgressBar1"));

    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("Timer1"));
    clockTimer_->setInterval(200);
}

void MainWindow::applyGeometry() {
    for (const form1::Control &c : form1::controls()) {
        QWidget *w = control<QWidget>(c.name);
        if (c.kind == form1::Kind::line) // a line's place is its two ends
            static_cast<LineItem *>(w)->setEnds(twipsPoint(c.x1, c.y1), twipsPoint(c.x2, c.y2));
        else
            w->setGeometry(twipsRect(c.left, c.top, c.width, c.height));
    }
}

void MainWindow::createMenus() {
    std::map<std::string_view, QMenu *> byName;
    for (const MenuRow &row : menus) {
        QMenu *menu =
            row.parent ? byName.at(row.parent)->addMenu(said(row.caption)) : menuBar()->addMenu(said(row.caption));
        menu->setObjectName(QString::fromLatin1(row.name));
        byName[row.name] = menu;
    }
    for (const MenuItem &item : menuItems) {
        QAction *action = byName.at(item.menu)->addAction(said(item.caption));
        menuItems_[item.command] = action;
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.keys), QKeySequence::PortableText));
        if (item.everywhere)
            action->setShortcutContext(Qt::ApplicationShortcut);
    }

    // "Lingua / Language", the last item of "Strumenti": one of three, the
    // one spoken checked.
    QMenu *languages = byName.at("Strumenti")->addMenu(QStringLiteral("&Lingua / Language"));
    languages->setObjectName(QStringLiteral("Lingua"));
    auto *choice = new QActionGroup(languages);
    for (const LanguageItem &item : languageItems) {
        QAction *action = languages->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        action->setChecked(item.language == currentLanguage());
        choice->addAction(action);
        languageItems_[item.language] = action;
    }
}

void MainWindow::createToolbar() {
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(16, 15));
    toolbar_->setFont(fontOf(form1::Font::button));
    toolbar_->addSeparator();
    for (const ToolbarButton &b : toolbarButtons) {
        toolbar_->addSeparator();
        QAction *item = toolbar_->addAction(toolbarPicture(QString::fromLatin1(b.picture)), said(b.caption));
        item->setData(QString::fromLatin1(b.key));
        item->setObjectName(QStringLiteral("Toolbar1_") + QString::fromLatin1(b.key));
        if (b.tooltip)
            item->setToolTip(said(b.tooltip));
        else // Qt would show the caption; these buttons have no tooltip
            toolbar_->widgetForAction(item)->installEventFilter(&noToolTip_);
        if (b.keys) {
            item->setShortcut(QKeySequence(QString::fromLatin1(b.keys), QKeySequence::PortableText));
            item->setShortcutContext(Qt::WindowShortcut);
        }
        toolbarButtons_[b.command] = item;
    }
}

QAction *MainWindow::toolbarButton(Command command) const { return toolbarButtons_.at(command); }

void MainWindow::createConnections() {
    connect(frequencyBox_, &QLineEdit::textChanged, this, &MainWindow::frequencyEdited);
    connect(widthBox_, &QLineEdit::textChanged, this, &MainWindow::widthEdited);
    connect(heightBox_, &QLineEdit::textChanged, this, &MainWindow::heightEdited);
    connect(waveguideList_, &Selector::selected, this, &MainWindow::waveguideChosen);
    connect(slotCountList_, &Selector::selected, this, &MainWindow::slotCountChosen);
    // Return in an input box runs the calculation where it is offered.
    for (QLineEdit *box :
         {frequencyBox_, widthBox_, heightBox_, waveguideList_->lineEdit(), slotCountList_->lineEdit()})
        connect(box, &QLineEdit::returnPressed, this, &MainWindow::returnPressedInInput);

    // The command buttons, the menu items and the toolbar buttons, each bound
    // to its command.
    const std::pair<QPushButton *, Command> buttons[] = {
        {calculateButton_, Command::calculate}, {endButton_, Command::end}, {printButton_, Command::print}};
    for (const auto &[button, command] : buttons)
        connect(button, &QPushButton::clicked, this, [this, command = command] { run(command); });
    for (const auto &[command, action] : menuItems_)
        connect(action, &QAction::triggered, this, [this, command = command] { run(command); });
    for (const auto &[command, action] : toolbarButtons_) {
        if (command == Command::calculate)
            connect(action, &QAction::triggered, this, &MainWindow::toolbarCalculateClicked);
        else
            connect(action, &QAction::triggered, this, [this, command = command] { run(command); });
    }

    for (const auto &[language, action] : languageItems_)
        connect(action, &QAction::triggered, this, [this, language = language] { languageChosen(language); });

    connect(clockTimer_, &QTimer::timeout, this, &MainWindow::clockTicked);
    clockTimer_->start();
}

void MainWindow::run(Command command) {
    // clang-format off
    static constexpr struct {
        Command command;
        void (MainWindow::*handler)();
    } handlers[] = {
        {Command::open,          &MainWindow::openFileManagerToLoad},
        {Command::erase,         &MainWindow::openFileManagerToDelete},
        {Command::view,          &MainWindow::openFileViewer},
        {Command::save,          &MainWindow::saveDesign},
        {Command::print,         &MainWindow::printMainWindow},
        {Command::calculate,     &MainWindow::calculate},
        {Command::workingFolder, &MainWindow::openWorkingFolder},
        {Command::about,         &MainWindow::openAbout},
        {Command::drillingTemplate, &MainWindow::openDrillingTemplate},
        {Command::plots,         &MainWindow::openPlots},
        {Command::end,           &MainWindow::endProgram},
    };
    // clang-format on
    for (const auto &row : handlers)
        if (row.command == command)
            return (this->*row.handler)();
}

void MainWindow::startUp() {
    // 1. The working folder, read once. A configuration that cannot be made
    //    or read leaves it empty; the program tells the user, once the window
    //    is up, and carries on.
    if (const Result<QString> folder = workingFolderAtStart(); folder) {
        workingFolder_ = folder.value();
    } else {
        const auto home = homeFolder();
        const QString text =
            folder.reason() + (home ? said(noConfiguration).arg(displayPath(*home)) : said(noSaveFolder));
        QTimer::singleShot(0, this, [this, text] { dialogs_.message(this, text); });
    }
    // 2. Save, print and calculate wait; so do the photograph, "Stampa" and
    //    the dimension lines.
    enterState({});
    // 3. The caption with the version and today's date.
    setWindowTitle(caption());
    // 4. The status line with the version.
    statusLine_->setText(statusLine_->text() + QString::fromUtf8(versionText));
    // 5. Nothing edited yet; a slot count is chosen.
    edited_ = {.slotCount = true};
    // 6. The first slot count, which runs its own handling.
    slotCountList_->selectPosition(0);
}

DesignInput MainWindow::currentInput() const {
    return {waveguideList_->position(), frequencyBox_->text().toStdString(), widthBox_->text().toStdString(),
            heightBox_->text().toStdString(), slotCountList_->currentText().toStdString()};
}

QString MainWindow::saveFolder() const { return workingFolderOrHome(workingFolder_); }

void MainWindow::enterState(const MainState &next) {
    state_ = next;
    calculateButton_->setVisible(next.offer == Offer::offered);
    toolbarButton(Command::calculate)->setEnabled(next.offer == Offer::offered || next.offer == Offer::afterButtonRun);
    toolbarButton(Command::save)->setEnabled(next.savePrintEnabled);
    toolbarButton(Command::print)->setEnabled(next.savePrintEnabled);

    const bool running = next.shown == Shown::running;
    const bool result = next.shown == Shown::result;
    // The bar stands at 0 whenever it is hidden.
    if (!running)
        results_.progressBar->setValue(0);
    results_.progressBar->setVisible(running);
    // The photograph is decoded the first time a result shows it, not at
    // start, when it is hidden.
    if (result && photograph_->pixmap().isNull())
        photograph_->setPixmap(antennaPhoto());
    photograph_->setVisible(result);
    printButton_->setVisible(result);
    for (QWidget *line : dimensionLines_)
        line->setVisible(result);
    showBandWarning();
}

void MainWindow::offerCalculate() {
    // The windows that follow the design hear of every change of the inputs.
    tellFollowersTheInputs();
    // Editing never takes anything away: it only offers, once all is edited.
    if (edited_.all())
        enterState({Offer::offered, state_.shown, state_.savePrintEnabled});
}

void MainWindow::returnPressedInInput() {
    if (state_.offer == Offer::offered)
        run(Command::calculate);
}

void MainWindow::frequencyEdited() {
    edited_.frequency = true;
    offerCalculate();
}

void MainWindow::widthEdited() {
    edited_.width = true;
    offerCalculate();
}

void MainWindow::heightEdited() {
    edited_.height = true;
    offerCalculate();
}

void MainWindow::waveguideChosen(int position) {
    // Width first, then height; each change runs its own handling at once.
    if (const auto preset = waveguidePreset(position, userDecimalSeparator())) {
        widthBox_->setText(QString::fromStdString(preset->width));
        heightBox_->setText(QString::fromStdString(preset->height));
    }
    edited_.width = true;
    edited_.height = true;
    offerCalculate();
    frequencyBox_->setFocus();
}

void MainWindow::slotCountChosen(int) {
    edited_.slotCount = true;
    offerCalculate();
}

namespace {

// `text` cut at a word and ended with "…" where it does not fit `label`.
QString fitted(const QLabel *label, const QString &text) {
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect().adjusted(2, 0, -2, 0);
    const auto fits = [&](const QString &s) {
        return metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s).height() <= room.height();
    };
    if (fits(text))
        return text;
    QStringList words = text.split(QLatin1Char(' '));
    while (words.size() > 1) {
        words.removeLast();
        const QString shorter = words.join(QLatin1Char(' ')) + QStringLiteral(" …");
        if (fits(shorter))
            return shorter;
    }
    return metrics.elidedText(text, Qt::ElideRight, room.width());
}

} // namespace

void MainWindow::showBandWarning() {
    const std::optional<std::string> warning =
        resultShown() && shownDesign_ ? firstWarningText(*shownDesign_, userDecimalSeparator()) : std::nullopt;
    if (!warning) {
        bandWarning_->hide();
        bandWarning_->clear();
        bandWarning_->setToolTip(QString());
        bandWarning_->setAccessibleDescription(QString());
        return;
    }
    const QString text = said(QT_TRANSLATE_NOOP("Form1", "Attenzione: ")) + QString::fromStdString(*warning);
    bandWarning_->setText(fitted(bandWarning_, text));
    bandWarning_->setToolTip(text);
    bandWarning_->setAccessibleDescription(text);
    bandWarning_->show();
}

void MainWindow::calculate() { calculateEndingIn(Offer::afterButtonRun); }

void MainWindow::toolbarCalculateClicked() { calculateEndingIn(Offer::afterToolbarRun); }

void MainWindow::calculateEndingIn(Offer after) {
    const DesignInput input = currentInput();
    // The progress bar takes the place of the last result and of its warning.
    enterState({state_.offer, Shown::running, state_.savePrintEnabled});
    Design design = quindra::runCalculation(results_, input, dialogs_, this);
    const bool completed = design.completed();
    if (completed)
        shownDesign_ = std::move(design);
    else
        shownDesign_.reset();
    enterState({after, completed ? Shown::result : Shown::nothing, state_.savePrintEnabled || completed});
    // The template and the diagrams follow the result on screen.
    for (DesignWindow *follower : followers())
        follower->follow(shownDesign_);
}

std::vector<DesignWindow *> MainWindow::followers() const {
    std::vector<DesignWindow *> open;
    for (DesignWindow *follower : {drillingTemplate_.data(), plots_.data()})
        if (follower)
            open.push_back(follower);
    return open;
}

void MainWindow::tellFollowersTheInputs() {
    const DesignInput now = currentInput();
    for (DesignWindow *follower : followers())
        follower->compareInputs(now);
}

namespace {

void bringToFront(QWidget *window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// Every other window is created on its first opening and brought to the
// front when opened again.
void MainWindow::openFileManager(FileManagerMode mode) {
    if (!fileManager_) {
        fileManager_ = new FileManagerWindow(dialogs_, this);
        connect(fileManager_, &FileManagerWindow::designLoaded, this, &MainWindow::designLoaded);
    }
    fileManager_->setMode(mode);
    bringToFront(fileManager_);
}

void MainWindow::openFileManagerToLoad() { openFileManager(FileManagerMode::apri); }

void MainWindow::openFileManagerToDelete() { openFileManager(FileManagerMode::elimina); }

void MainWindow::designLoaded(const LoadedDesign &design, const QString &path) {
    // Each change runs this window's handling, as a user's change would.
    waveguideList_->selectPosition(design.waveguidePosition);
    frequencyBox_->setText(design.frequency);
    widthBox_->setText(design.width);
    heightBox_->setText(design.height);
    slotCountList_->selectPosition(design.slotPosition);
    loadedFrom_ = path;
    statusLine_->setText(loadedStatusText(path));
    bringToFront(this);
}

void MainWindow::openDesignFile(const QString &path) {
    const auto design = loadDesign(path);
    if (!design) {
        dialogs_.message(this, design.reason());
        return;
    }
    designLoaded(design.value(), path);
}

void MainWindow::openFileViewer() {
    if (!fileViewer_)
        fileViewer_ = new FileViewerWindow(dialogs_, this);
    bringToFront(fileViewer_);
}

void MainWindow::openWorkingFolder() {
    if (!workingFolderWindow_)
        workingFolderWindow_ = new WorkingFolderWindow(dialogs_, this);
    bringToFront(workingFolderWindow_);
}

void MainWindow::openAbout() {
    if (!about_)
        about_ = new AboutWindow(clock_, this);
    bringToFront(about_);
}

namespace {

DesignWindow *makeTemplateWindow(UserDialogs &dialogs, const QString &folder, QWidget *parent) {
    return new TemplateWindow(dialogs, folder, parent);
}

} // namespace

// The windows that show the result on screen: only while a complete result
// is on screen, like the save command; created on their first opening by the
// maker that `findMaker` gives, which may have none and say why.
void MainWindow::openFollower(QPointer<DesignWindow> &window, const char *whyNone,
                              const std::function<FollowerMaker(QString &problem)> &findMaker) {
    if (!resultShown() || !shownDesign_) {
        dialogs_.message(this, said(whyNone));
        return;
    }
    if (!window) {
        QString problem;
        const FollowerMaker maker = findMaker(problem);
        if (!maker) {
            dialogs_.message(this, problem);
            return;
        }
        window = maker(dialogs_, saveFolder(), this);
        window->showDesign(*shownDesign_);
        window->compareInputs(currentInput());
    }
    bringToFront(window);
}

void MainWindow::openDrillingTemplate() {
    openFollower(drillingTemplate_,
                 QT_TRANSLATE_NOOP("Form1", "La Dima di Foratura si disegna dopo un calcolo "
                                            "riuscito: premere Esegui Calcolo "),
                 [](QString &) { return &makeTemplateWindow; });
}

void MainWindow::openPlots() {
    // The diagrams module is loaded when they are first opened, unless a
    // program that links the window gave its own maker.
    openFollower(
        plots_,
        QT_TRANSLATE_NOOP("Form1", "I Diagrammi si disegnano dopo un calcolo riuscito: premere Esegui Calcolo "),
        [this](QString &problem) { return plotsMaker_ ? plotsMaker_ : plotsModuleMaker(problem); });
}

void MainWindow::nameInputsForScreenReaders() {
    // Screen readers: the boxes carry their captions.
    frequencyBox_->setAccessibleName(said(QT_TRANSLATE_NOOP("Form1", "Frequenza")));
    widthBox_->setAccessibleName(said(QT_TRANSLATE_NOOP("Form1", "Larghezza Guida")));
    heightBox_->setAccessibleName(said(QT_TRANSLATE_NOOP("Form1", "Altezza Guida")));
    slotCountList_->setAccessibleName(said(QT_TRANSLATE_NOOP("Form1", "N° Fessure")));
    waveguideList_->setAccessibleName(said(QT_TRANSLATE_NOOP("Form1", "Seleziona Tipo Guida Rettangolare")));
    bandWarning_->setAccessibleName(said(QT_TRANSLATE_NOOP("Form1", "Avviso")));
}

QString MainWindow::caption() const {
    return said(initialCaption) + QString::fromUtf8(versionText) + QStringLiteral(" - ") +
           shortDate(QLocale(), clock_().date());
}

void MainWindow::languageChosen(Language language) {
    if (language == currentLanguage())
        return;
    if (const std::optional<QString> problem = useLanguage(language)) {
        dialogs_.message(this, *problem);
    } else if (const Status kept = writeLanguageSetting(language); !kept) {
        // The program speaks the language chosen; only the next start will not.
        dialogs_.message(this, kept.reason());
    }
    languageItems_.at(currentLanguage())->setChecked(true);
}

void MainWindow::retranslate() {
    setWindowTitle(caption());
    // The table's fixed texts; the values, the clock, the status line and the
    // warning are written by the program and are set again below.
    for (const form1::Control &c : form1::controls()) {
        QWidget *w = control<QWidget>(c.name);
        if (!c.tooltip.isEmpty())
            w->setToolTip(c.shownTooltip());
        if (w == statusLine_)
            statusLine_->setText(loadedFrom_.isEmpty() ? c.shownText() + QString::fromUtf8(versionText)
                                                       : loadedStatusText(loadedFrom_));
        if (c.value)
            w->setAccessibleDescription(QString::fromStdString(fieldTitle(*c.value)));
        if (c.value || w == clockLabel_ || w == statusLine_ || w == bandWarning_)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w); label && c.kind == form1::Kind::label)
            label->setText(c.shownText());
        else if (auto *button = qobject_cast<QPushButton *>(w))
            button->setText(c.shownText());
        if (c.caption)
            w->setAccessibleName(spokenCaption(*c.caption));
    }
    nameInputsForScreenReaders();
    // The waveguide rows; the text shown before any choice, unless the user
    // has typed over it.
    for (const WaveguideType &row : waveguideCatalogue)
        waveguideList_->setItemText(row.position, guideListText(row));
    if (waveguideList_->position() < 0 && waveguideList_->currentText() == unchosenGuideText_)
        waveguideList_->showUnchosenText(unchosenGuideText());
    unchosenGuideText_ = unchosenGuideText();
    for (const MenuRow &row : menus)
        if (auto *menu = findChild<QMenu *>(QString::fromLatin1(row.name)))
            menu->setTitle(said(row.caption));
    for (const MenuItem &item : menuItems)
        menuItems_.at(item.command)->setText(said(item.caption));
    for (const ToolbarButton &b : toolbarButtons) {
        QAction *action = toolbarButtons_.at(b.command);
        action->setText(said(b.caption));
        if (b.tooltip)
            action->setToolTip(said(b.tooltip));
    }
    // The warning of the result on screen, in the new words.
    showBandWarning();
}

void MainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::clockTicked() {
    const QDateTime now = clock_();
    const QLocale locale;
    clockLabel_->setText(shortDate(locale, now.date()) + QStringLiteral(" - ") + timeWithSeconds(locale, now.time()));
}

void MainWindow::saveDesign() {
    // Only while the results of a complete calculation are on screen.
    if (!resultShown())
        return;
    const QString folder = saveFolder();
    if (folder.isEmpty()) {
        dialogs_.message(this, noHomeFolderReason() + said(noSaveFolder));
        return;
    }
    const QString name = dialogs_.input(this, said(savePrompt));
    if (name.isEmpty())
        return;
    if (!isPlainFileName(name) || name.startsWith(QLatin1Char('.'))) {
        dialogs_.message(this, said(refusedName));
        return;
    }
    const QString path = designFilePath(folder, name);
    // A save never follows a link out of its folder, and writes over a file
    // that holds no design only when the user says so. The file keeps a slot
    // count as its place in the list: a typed count that no entry holds
    // cannot be kept, and the user hears so before the file is written.
    DesignSave save;
    save.folder = folder;
    save.path = path;
    save.waveguidePosition = waveguideList_->position();
    save.frequency = frequencyBox_->text();
    save.width = widthBox_->text();
    save.height = heightBox_->text();
    save.slotPosition = slotCountList_->position();
    save.slotText = slotCountList_->currentText();
    save.slots = SlotCountSource::listOrTypedText;
    for (;;) {
        const DesignSaveOutcome saved = saveDesignFile(save);
        using Kind = DesignSaveOutcome::Kind;
        switch (saved.kind) {
        case Kind::saved: lastSavedFile_ = path; return;
        case Kind::linkOutside: dialogs_.message(this, linkOutsideMessage(path, saved.linkTarget, folder)); return;
        case Kind::notADesign:
            if (!dialogs_.confirm(this, notADesignQuestion(path)))
                return;
            save.overwriteOther = true;
            break;
        case Kind::slotCountNotKept:
            dialogs_.message(this, said(slotCountNotKept).arg(saved.slotCount));
            save.slotCountLossAccepted = true;
            break;
        case Kind::notWritten: dialogs_.message(this, saved.reason); return;
        }
    }
}

void MainWindow::printMainWindow() {
    // Only while the results of a complete calculation are on screen.
    if (!resultShown())
        return;
    if (const auto failure =
            printWidgetPicture(client_, [this](QPrinter &printer) { return dialogs_.choosePrinter(this, printer); }))
        dialogs_.message(this, *failure);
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
                           static_cast<QWidget *>(fileViewer_), static_cast<QWidget *>(workingFolderWindow_),
                           static_cast<QWidget *>(drillingTemplate_), static_cast<QWidget *>(plots_)})
        if (other)
            other->close();
    QCoreApplication::quit();
}

} // namespace quindra
