/*
 * Turns the completed design and the choices in the boxes into a drilling template, shown as
 * notes, a zoomable picture and a table. A change of faces, guide length, wall or unit leads to
 * redraw, which rebuilds drawing_ from nothing and, when there is a usable design, texts_ with it;
 * the save and print commands work from what it left there. The picture only borrows a pointer to
 * drawing_, so redraw hands it over again after each rebuild. A stale design keeps its drawing on
 * screen but disables the outputs. The paper is read only at output time.
 */
#include "ui/template/templatewindow.h"

#include "calc/numbers.h"
#include "drawing/templatepages.h"
#include "files/dxf.h"
#include "files/gcode.h"
#include "files/holelist.h"
#include "files/paths.h"
#include "files/recordfile.h"
#include "files/translated.h"
#include "ui/common/decimal.h"
#include "ui/common/dialogs.h"
#include "ui/common/twips.h"
#include "ui/common/windowparts.h"
#include "wording/templatewords.h"
#include "workdir/configfile.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>
#include <variant>

namespace quindra {

// The drawing at screen scale (one millimetre of it is one millimetre of the
// screen at the screen's own resolution), times a zoom.
class TemplateView final : public QWidget {
public:
    using QWidget::QWidget;

    // The drawing is borrowed and must stay alive while it is set here; null empties the view. The
    // window passes the address of the value inside its optional, which can stay the same while
    // the content changes, so size and picture are renewed on each call without comparing
    // pointers.
    void setDrawing(const DrillingTemplate *drawing) {
        drawing_ = drawing;
        resizeToDrawing();
        update();
    }
    // The zoom multiplies up and is held between 0.25 and 8. From 1, nine steps of 1.25 give about
    // 7.45, and the tenth, about 9.31, is cut to 8. The widget must be resized too, or the scroll
    // area would keep its old range.
    void zoomBy(double factor) {
        zoom_ = std::clamp(zoom_ * factor, 0.25, 8.0);
        resizeToDrawing();
        update();
    }
    // The vertical resolution serves both axes, so round ends stay round. At 96 dots per inch and
    // zoom 1 this gives 96 / 25.4, about 3.78 pixels.
    double pixelsPerMillimetre() const { return zoom_ * logicalDpiY() / 25.4; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!drawing_)
            return;
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling comes before the shift, so the 2 below is millimetres and the margin grows with
        // the zoom.
        p.scale(pixelsPerMillimetre(), pixelsPerMillimetre());
        p.translate(2, 2);
        paintSheets(p, *drawing_);
    }
    void wheelEvent(QWheelEvent *event) override {
        // Without Ctrl the base class ignores the event, which lets it travel up to the scroll
        // area and scroll as usual. With Ctrl it is accepted below, so that the same turn does not
        // also scroll.
        if (!(event->modifiers() & Qt::ControlModifier))
            return QWidget::wheelEvent(event);
        zoomBy(event->angleDelta().y() > 0 ? 1.25 : 0.8);
        event->accept();
    }

private:
    void resizeToDrawing() {
        if (!drawing_)
            return resize(0, 0);
        // The 4 is the 2 mm margin of paintEvent on both sides; the two must change together.
        // Sheets of 100 by 200 mm at 3.78 pixels per millimetre give about 394 by 772 pixels, the
        // added pixel making up for the fraction cut off by the cast.
        const QSizeF mm = sheetsSize(*drawing_) + QSizeF(4, 4);
        resize(static_cast<int>(mm.width() * pixelsPerMillimetre()) + 1,
               static_cast<int>(mm.height() * pixelsPerMillimetre()) + 1);
    }

    const DrillingTemplate *drawing_ = nullptr;
    double zoom_ = 1;
};

namespace {

// The window at its smallest, in twips (wide enough for the table's five
// columns); the drawing and the table take what more the user gives it.
constexpr int formWidth = 13200;
constexpr int formHeight = 8295;
// The places below keep to this: the grid ends at 6720 + 6360 = 13080, which is formWidth less
// 120, and at 600 + 7575 = 8175, which is formHeight less 120. resizeEvent relies on it for the
// grid to keep its designed size in the smallest window.
constexpr int edgeRoom = 120; // twips between the grid or the drawing and the window's edge

// clang-format off
constexpr Place templatePlaces[] = {
    {.name = "Label1",   .left = 120,  .top = 120,  .width = 12960, .height = 315},
    {.name = "Label2",   .left = 120,  .top = 600,  .width = 3375,  .height = 255},
    {.name = "Combo1",   .left = 120,  .top = 870,  .width = 3375,  .height = 315},
    {.name = "Label3",   .left = 120,  .top = 1320, .width = 3375,  .height = 255},
    {.name = "Text1",    .left = 120,  .top = 1590, .width = 1575,  .height = 285},
    {.name = "Label4",   .left = 120,  .top = 2010, .width = 3375,  .height = 255},
    {.name = "Text2",    .left = 120,  .top = 2280, .width = 1575,  .height = 285},
    {.name = "Label5",   .left = 120,  .top = 2700, .width = 1575,  .height = 255},
    {.name = "Combo2",   .left = 120,  .top = 2970, .width = 1575,  .height = 315},
    {.name = "Label7",   .left = 1920, .top = 2700, .width = 1575,  .height = 255},
    {.name = "Combo3",   .left = 1920, .top = 2970, .width = 1575,  .height = 315},
    {.name = "Frame6",   .left = 120,  .top = 3480, .width = 3375,  .height = 2400},
    {.name = "Command1", .left = 120,  .top = 6000, .width = 1575,  .height = 495},
    {.name = "Command2", .left = 1920, .top = 6000, .width = 1575,  .height = 495},
    {.name = "Command3", .left = 120,  .top = 6600, .width = 1575,  .height = 495},
    {.name = "Command4", .left = 1920, .top = 6600, .width = 1575,  .height = 495},
    {.name = "Command7", .left = 120,  .top = 7200, .width = 1575,  .height = 495},
    {.name = "Command8", .left = 1920, .top = 7200, .width = 1575,  .height = 495},
    {.name = "Command9", .left = 120,  .top = 7800, .width = 1575,  .height = 495},
    {.name = "Picture1", .left = 3720, .top = 600,  .width = 2880,  .height = 7080},
    {.name = "Command5", .left = 3720, .top = 7800, .width = 1335,  .height = 375},
    {.name = "Command6", .left = 5265, .top = 7800, .width = 1335,  .height = 375},
    {.name = "Grid1",    .left = 6720, .top = 600,  .width = 6360,  .height = 7575},
};
// clang-format on

QRect placeOf(std::string_view name) {
    // The table is the one source of the designed places, used both at construction and on each
    // resize. An unknown name gives an empty rectangle instead of an error.
    for (const Place &p : templatePlaces)
        if (name == p.name)
            return twipsRect(p.left, p.top, p.width, p.height);
    return {};
}

// Looks the text up at the time of the call, so it follows the language then in use. Literals
// passed here are wrapped in QT_TRANSLATE_NOOP with the same "Dima" context, since the translation
// tools cannot find them through this function.
QString said(const char *text) { return translated("Dima", text); }

// The window's texts.
// clang-format off
constexpr ShownText windowTexts[] = {
    {"DimaDiForatura", QT_TRANSLATE_NOOP("Dima", "Dima di Foratura")},
    {"Label1",   QT_TRANSLATE_NOOP("Dima", "Dima di Foratura - le misure al vero da riportare sulla guida")},
    {"Label2",   QT_TRANSLATE_NOOP("Dima", "&Disposizione delle fessure")},
    {"Label3",   QT_TRANSLATE_NOOP("Dima", "&Lunghezza della guida in mm (facoltativa)")},
    {"Label4",   QT_TRANSLATE_NOOP("Dima", "Spess&ore della parete in mm (facoltativo)")},
    {"Label5",   QT_TRANSLATE_NOOP("Dima", "&Carta")},
    {"Label7",   QT_TRANSLATE_NOOP("Dima", "&Unità")},
    {"Frame6",   QT_TRANSLATE_NOOP("Dima", "Note della dima")},
    {"Command1", QT_TRANSLATE_NOOP("Dima", "&Salva PDF")},
    {"Command2", QT_TRANSLATE_NOOP("Dima", "Salva S&VG")},
    {"Command3", QT_TRANSLATE_NOOP("Dima", "S&tampa")},
    {"Command4", QT_TRANSLATE_NOOP("Dima", "&Fine")},
    {"Command7", QT_TRANSLATE_NOOP("Dima", "Salva D&XF")},
    {"Command8", QT_TRANSLATE_NOOP("Dima", "Salva fo&ri CSV")},
    {"Command9", QT_TRANSLATE_NOOP("Dima", "Salva &G-code")},
    {"Picture1", QT_TRANSLATE_NOOP("Dima", "Disegno della dima")},
    {"Command5", QT_TRANSLATE_NOOP("Dima", "Zoom &+")},
    {"Command6", QT_TRANSLATE_NOOP("Dima", "Zoom &-")},
    {"Grid1",    QT_TRANSLATE_NOOP("Dima", "Tabella delle fessure")},
};
// clang-format on

} // namespace

// The controls are made first, then placed and given texts through their object names, and
// connected last. Filling the lists therefore cannot start a redraw while some of the controls
// that redraw uses are still missing.
TemplateWindow::TemplateWindow(UserDialogs &dialogs, const QString &folder, QWidget *parent)
    : DesignWindow(parent, Qt::Window), dialogs_(dialogs), folder_(folder) {
    setUpSmallWindow(this, "DimaDiForatura", QString(), formWidth, formHeight);
    setMinimumSize(twips(formWidth), twips(formHeight));
    yellowLabel(this, "Label1", QString(), YellowLabel::heading);
    facesList_ = slotFacesList(this, "Combo1");
    captionFor(this, "Label2", QString(), facesList_);
    guideLengthBox_ = new QLineEdit(this);
    guideLengthBox_->setObjectName(QStringLiteral("Text1"));
    captionFor(this, "Label3", QString(), guideLengthBox_);
    wallBox_ = new QLineEdit(this);
    wallBox_->setObjectName(QStringLiteral("Text2"));
    captionFor(this, "Label4", QString(), wallBox_);
    paperList_ = new QComboBox(this);
    paperList_->setObjectName(QStringLiteral("Combo2"));
    paperList_->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    // The index follows the order of the items just added, which paper() relies on as well.
    paperList_->setCurrentIndex(defaultPaper() == Paper::a4 ? 0 : 1);
    captionFor(this, "Label5", QString(), paperList_);
    unitList_ = new QComboBox(this);
    unitList_->setObjectName(QStringLiteral("Combo3"));
    unitList_->addItems({QStringLiteral("mm"), QStringLiteral("in")});
    // Millimetres, as every box of the program; inches when chosen.
    captionFor(this, "Label7", QString(), unitList_);
    notesLabel_ = scrollingNotes(this, "Frame6", "Label6", QString());
    savePdfButton_ = commandButton(this, "Command1", QString());
    saveSvgButton_ = commandButton(this, "Command2", QString());
    printButton_ = commandButton(this, "Command3", QString());
    saveDxfButton_ = commandButton(this, "Command7", QString());
    saveHolesButton_ = commandButton(this, "Command8", QString());
    saveGcodeButton_ = commandButton(this, "Command9", QString());
    QPushButton *end = commandButton(this, "Command4", QString());
    drawingArea_ = new QScrollArea(this);
    drawingArea_->setObjectName(QStringLiteral("Picture1"));
    drawingArea_->setBackgroundRole(QPalette::Base);
    // Made without a parent because setWidget hands it to the scroll area, which then owns and
    // deletes it.
    view_ = new TemplateView;
    drawingArea_->setWidget(view_);
    QPushButton *zoomIn = commandButton(this, "Command5", QString());
    QPushButton *zoomOut = commandButton(this, "Command6", QString());
    slotTable_ = new QTableWidget(this);
    slotTable_->setObjectName(QStringLiteral("Grid1"));
    slotTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of through the cells.
    slotTable_->setTabKeyNavigation(false);
    slotTable_->verticalHeader()->setVisible(false);
    // One line of text and 4 pixels; redraw later fits the rows to their contents, many of which
    // have two lines.
    slotTable_->verticalHeader()->setDefaultSectionSize(slotTable_->fontMetrics().height() + 4);
    placeControls(this, templatePlaces);
    // The banner takes the place of the heading.
    placeStaleBanner(placeOf("Label1"));
    showTexts(this, "Dima", windowTexts);

    // The paper list is left unconnected: its choice changes neither the picture, the notes nor
    // the table, and is read when the PDF or the print is made.
    connect(facesList_, &QComboBox::currentIndexChanged, this, &TemplateWindow::facesChosen);
    connect(guideLengthBox_, &QLineEdit::textChanged, this, &TemplateWindow::guideLengthEdited);
    connect(wallBox_, &QLineEdit::textChanged, this, &TemplateWindow::wallEdited);
    connect(unitList_, &QComboBox::currentIndexChanged, this, &TemplateWindow::unitChosen);
    connect(savePdfButton_, &QPushButton::clicked, this, &TemplateWindow::savePdfClicked);
    connect(saveSvgButton_, &QPushButton::clicked, this, &TemplateWindow::saveSvgClicked);
    connect(saveDxfButton_, &QPushButton::clicked, this, &TemplateWindow::saveDxfClicked);
    connect(saveHolesButton_, &QPushButton::clicked, this, &TemplateWindow::saveHolesClicked);
    connect(saveGcodeButton_, &QPushButton::clicked, this, &TemplateWindow::saveGcodeClicked);
    connect(printButton_, &QPushButton::clicked, this, &TemplateWindow::printClicked);
    connect(end, &QPushButton::clicked, this, &TemplateWindow::endClicked);
    connect(zoomIn, &QPushButton::clicked, this, &TemplateWindow::zoomInClicked);
    connect(zoomOut, &QPushButton::clicked, this, &TemplateWindow::zoomOutClicked);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &TemplateWindow::endClicked);
    showNoDesign();
}

// Reads the choices from the controls and leaves `problem` untouched when they are usable. A wrong
// measure is still returned in the options, so a caller must look at `problem` before drawing with
// them.
TemplateOptions TemplateWindow::options(QString &problem) const {
    TemplateOptions o;
    o.faces = chosenFaces(facesList_);
    // The boxes are read as the main window reads its own: a first comma is a point.
    const auto measure = [&](const QLineEdit *box, const QString &what) -> std::optional<double> {
        // An empty box means "not given", which is different from zero: zero is refused below.
        if (box->text().trimmed().isEmpty())
            return std::nullopt;
        const double v = readBoxNumber(box->text().toStdString());
        // Written as a negation so that a value that is not a number is refused too, as every
        // comparison with it is false.
        if (!(v > 0))
            problem =
                said(QT_TRANSLATE_NOOP("Dima", "Dati Errati per il campo %1: serve un numero maggiore di 0")).arg(what);
        return v;
    };
    // Both boxes are always read, and the wall comes second: if both are wrong, its message
    // replaces the one for the guide length.
    o.guideLength = measure(guideLengthBox_, said(QT_TRANSLATE_NOOP("Dima", "Lunghezza della guida")));
    o.wallThickness = measure(wallBox_, said(QT_TRANSLATE_NOOP("Dima", "Spessore della parete")));
    return o;
}

// Rebuilds everything on display from the design and the controls. drawing_ is emptied first and
// filled in one branch only, so whenever it holds a value the design was complete, the measures
// were usable and texts_ belongs to the same design.
void TemplateWindow::redraw() {
    const Design *design = completedDesign();
    const char separator = userDecimalSeparator();
    drawing_.reset();
    QStringList lines;
    QString problem;
    const TemplateOptions o = options(problem);
    if (!design) {
        lines << said(
            QT_TRANSLATE_NOOP("Dima", "Nessun calcolo completo: la dima si disegna dopo un calcolo riuscito."));
    } else if (!problem.isEmpty()) {
        // Only the problem is shown: a template made with a refused measure would put wrong marks
        // on the guide.
        lines << problem;
    } else {
        // The outcome holds a drawing or else a refusal, which is why the refusal can be read
        // without a test when there is no drawing.
        const TemplateOutcome t = makeTemplate(*design, o);
        if (t.drawing)
            drawing_ = t.drawing;
        else
            lines << QString::fromStdString(templateRefusalText(*t.refusal, separator));
        // Made even when the template was refused, so that the notes still name the design and
        // give its warnings.
        texts_ = templateTexts(*design, o.faces, separator);
        lines << texts_.design;
        for (const QString &check : texts_.checks)
            lines << said(QT_TRANSLATE_NOOP("Dima", "Avviso: ")) + check;
        if (drawing_) {
            lines << QString::fromStdString(alignmentText(*drawing_)) + QStringLiteral(". ") +
                         QString::fromStdString(slotOneText());
            for (const std::string &note : noteTexts(*drawing_, separator, unit()))
                lines << QString::fromStdString(note);
        }
    }
    // The blank line between entries keeps each note a paragraph of its own.
    notesLabel_->setText(lines.join(QStringLiteral("\n\n")));
    // Needed after every rebuild, also when there is no drawing: the view must drop its pointer to
    // the value emptied above. Nothing can be painted in between, as control does not return to
    // the event loop.
    view_->setDrawing(drawing_ ? &*drawing_ : nullptr);
    enableOutputs();

    // clear() removes the header texts as well as the cells, so they are set again each time, in
    // the current language. The rows go separately, with the count set to 0; without a drawing
    // only the headers remain.
    slotTable_->clear();
    // The outer ends, then (last, so that the columns before keep their
    // places) the centres of the round ends, where the drilling crosses are.
    slotTable_->setColumnCount(5);
    slotTable_->setHorizontalHeaderLabels({said(QT_TRANSLATE_NOOP("Dima", "Foro")),
                                           said(QT_TRANSLATE_NOOP("Dima", "Asse")),
                                           said(QT_TRANSLATE_NOOP("Dima", "Estremi\nesterni")),
                                           said(QT_TRANSLATE_NOOP("Dima", "Lato, distanza\ndall'asse")),
                                           said(QT_TRANSLATE_NOOP("Dima", "Centri\n(croci)"))});
    slotTable_->setRowCount(0);
    if (!drawing_)
        return;
    // Appends one row. A list shorter than five leaves the remaining columns without items, as the
    // heading rows and the bottom rows do.
    const auto add = [&](const QStringList &cells) {
        const int row = slotTable_->rowCount();
        slotTable_->insertRow(row);
        for (int c = 0; c < cells.size(); ++c)
            slotTable_->setItem(row, c, new QTableWidgetItem(cells[c]));
    };
    // Every length in the unit chosen; an axis in the other one too, under it.
    const LengthUnit chosen = unit();
    // Whichever unit is not chosen, for the second line of an axis. With inches chosen an axis
    // reads inches above and millimetres below.
    const LengthUnit other = chosen == LengthUnit::inch ? LengthUnit::millimetre : LengthUnit::inch;
    const auto length = [&](double v) { return QString::fromStdString(lengthText(v, chosen, separator)); };
    const auto bothUnits = [&](double v) {
        return length(v) + QStringLiteral("\n") + QString::fromStdString(lengthText(v, other, separator));
    };
    add({said(QT_TRANSLATE_NOOP("Dima", "Dal bordo superiore"))});
    // Two values share a cell on two lines, the upper one first, so upper and lower ends line up
    // with upper and lower centres across the row.
    for (const SlotRow &s : drawing_->slots)
        add({said(QT_TRANSLATE_NOOP("Dima", "Fessura %1")).arg(s.number), bothUnits(s.axis),
             length(s.upperEnd) + QStringLiteral("\n") + length(s.lowerEnd),
             said(s.side == Side::right ? QT_TRANSLATE_NOOP("Dima", "destra") : QT_TRANSLATE_NOOP("Dima", "sinistra")) +
                 QStringLiteral("\n") + length(s.offset),
             length(s.upperCentre) + QStringLiteral("\n") + length(s.lowerCentre)});
    add({said(QT_TRANSLATE_NOOP("Dima", "Dal bordo inferiore"))});
    for (const BottomRow &b : drawing_->bottom)
        add({QString::fromStdString(holeName(b)), bothUnits(b.axis)});
    // The heading rows span the table.
    slotTable_->setSpan(0, 0, 1, slotTable_->columnCount());
    // The first heading is row 0 and the slots follow it, one row each. With 4 slots they fill
    // rows 1 to 4, and the second heading is row 1 + 4 = 5. A row added before this heading would
    // need the same shift here.
    slotTable_->setSpan(1 + static_cast<int>(drawing_->slots.size()), 0, 1, slotTable_->columnCount());
    // Done after all texts and spans are in, since both sizes are taken from the contents.
    slotTable_->resizeColumnsToContents();
    slotTable_->resizeRowsToContents();
}

// Called after each redraw and on each change of staleness, the two things the condition depends
// on. The output commands test the same condition again for themselves.
void TemplateWindow::enableOutputs() {
    // Nothing leaves the window for a design the inputs no longer describe.
    for (QPushButton *b :
         {savePdfButton_, saveSvgButton_, saveDxfButton_, saveHolesButton_, saveGcodeButton_, printButton_})
        b->setEnabled(drawing_.has_value() && !designIsStale());
}

// The drawing stays as it is, because only the permission to save or print it has changed.
void TemplateWindow::staleChanged() { enableOutputs(); }

void TemplateWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // What the window has beyond its smallest size goes to the drawing and
    // the table: each half the width and all the height; the zoom buttons
    // stay under the drawing's ends.
    const int right = width() - twips(edgeRoom);
    const int bottom = height() - twips(edgeRoom);
    // Halved in whole pixels and never negative. Were the window 1200 twips wider than its
    // smallest, the drawing would gain 600, and the grid would move right by 600 and gain 600 too.
    const int extraWidth = std::max(0, width() - twips(formWidth)) / 2;
    const int extraHeight = std::max(0, height() - twips(formHeight));
    const QRect picture = placeOf("Picture1");
    drawingArea_->setGeometry(picture.left(), picture.top(), picture.width() + extraWidth,
                              picture.height() + extraHeight);
    const QRect grid = placeOf("Grid1");
    // Measured from the window's right and bottom edges instead of adding the extra room, so the
    // odd pixel lost in halving goes to the grid.
    slotTable_->setGeometry(grid.left() + extraWidth, grid.top(), right - grid.left() - extraWidth,
                            bottom - grid.top());
    // The first button stays under the drawing's left end; the second moves with its right end,
    // where both end at 6600 twips in the smallest window. The names must match the object names
    // given in the constructor, as the result of findChild is used without a test.
    const std::pair<const char *, int> zooms[] = {{"Command5", 0}, {"Command6", extraWidth}};
    for (const auto &[name, shift] : zooms)
        findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
            ->move(placeOf(name).topLeft() + QPoint(shift, extraHeight));
}

// The window's fixed texts and the list of faces are renewed before the base class sees the event.
// Other events pass straight on to it.
void TemplateWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        showTexts(this, "Dima", windowTexts);
        showSlotFaces(facesList_);
    }
    DesignWindow::changeEvent(event);
}

void TemplateWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Each opening starts on the first control.
    facesList_->setFocus(Qt::OtherFocusReason);
}

void TemplateWindow::facesChosen() { redraw(); }
void TemplateWindow::guideLengthEdited() { redraw(); }
void TemplateWindow::wallEdited() { redraw(); }
void TemplateWindow::unitChosen() { redraw(); }

// The common path of all the file commands. `write` is called at most once and before this
// returns, so it may refer to the caller's local values, and only after the test for a drawing, so
// it may use *drawing_ freely.
void TemplateWindow::saveDrawing(const QString &caption, const QString &extension, const QString &filter,
                                 const std::function<Status(const QString &)> &write) {
    if (!drawing_ || designIsStale())
        return;
    const QString path =
        chooseSavePath(dialogs_, this, caption, folder_, said(QT_TRANSLATE_NOOP("Dima", "dima")) + extension, filter);
    // No path means there is nothing to write, and this ends without a message.
    if (path.isEmpty())
        return;
    if (const Status written = write(path); !written)
        dialogs_.message(this, written.reason());
}

// The only file command that depends on the paper, read when the file is written and not when the
// dialog opens.
void TemplateWindow::savePdfClicked() {
    saveDrawing(said(QT_TRANSLATE_NOOP("Dima", "Salva la dima in PDF")), QStringLiteral(".pdf"),
                said(QT_TRANSLATE_NOOP("Dima", "Documenti PDF (*.pdf)")),
                [this](const QString &path) { return writeTemplatePdf(path, *drawing_, texts_, paper()); });
}

void TemplateWindow::saveSvgClicked() {
    saveDrawing(said(QT_TRANSLATE_NOOP("Dima", "Salva la dima in SVG")), QStringLiteral(".svg"),
                said(QT_TRANSLATE_NOOP("Dima", "Disegni SVG (*.svg)")),
                [this](const QString &path) { return writeTemplateSvg(path, *drawing_, texts_); });
}

// The DXF text is built in memory first and then written in one go; of the texts, only the line
// about the design goes with it.
void TemplateWindow::saveDxfClicked() {
    saveDrawing(said(QT_TRANSLATE_NOOP("Dima", "Salva la dima in DXF")), QStringLiteral(".dxf"),
                said(QT_TRANSLATE_NOOP("Dima", "Disegni DXF (*.dxf)")), [this](const QString &path) {
                    return writeWholeFile(
                        path, QByteArray::fromStdString(templateDxf(*drawing_, texts_.design.toStdString())));
                });
}

void TemplateWindow::saveHolesClicked() {
    saveDrawing(said(QT_TRANSLATE_NOOP("Dima", "Salva l'elenco dei fori in CSV")), QStringLiteral(".csv"),
                said(QT_TRANSLATE_NOOP("Dima", "Elenchi CSV (*.csv)")), [this](const QString &path) {
                    return writeWholeFile(path, QByteArray::fromStdString(holeListCsv(*drawing_, false)));
                });
}

// Differs from the other saves in that the program is made before a path is asked for: a missing
// thickness or a refusal is told at once, and the user does not choose a file in vain.
void TemplateWindow::saveGcodeClicked() {
    const Design *design = completedDesign();
    if (!design || !drawing_ || designIsStale())
        return;
    // One strip, cut as deep as the wall, with a cutter as wide as the slots.
    QString problem;
    // `problem` needs no look here: each edit of the boxes runs redraw, which leaves no drawing
    // when a measure is wrong.
    const TemplateOptions o = options(problem);
    const bool oneStrip = std::any_of(drawing_->sheets.begin(), drawing_->sheets.end(),
                                      [](const Sheet &s) { return s.content == Sheet::Content::strip; });
    if (oneStrip && !o.wallThickness) {
        dialogs_.message(this, said(QT_TRANSLATE_NOOP("Dima", "Per il G-code serve lo spessore della parete: è la "
                                                              "profondità del taglio")));
        return;
    }
    GcodeOptions g;
    // Zero can stand in only when no sheet is a strip, as the test above has stopped the other
    // case. templateGcode still gets its say on such a drawing, and its refusal is shown below.
    g.depth = o.wallThickness.value_or(0);
    const auto program = templateGcode(*drawing_, g, gcodeDesignText(*design));
    if (const auto *refusal = std::get_if<GcodeRefusal>(&program)) {
        dialogs_.message(this, QString::fromStdString(gcodeRefusalText(*refusal)));
        return;
    }
    const std::string text = std::get<std::string>(program);
    saveDrawing(said(QT_TRANSLATE_NOOP("Dima", "Salva il G-code della faccia anteriore")), QStringLiteral(".ngc"),
                said(QT_TRANSLATE_NOOP("Dima", "Programmi G-code (*.ngc)")),
                [&text](const QString &path) { return writeWholeFile(path, QByteArray::fromStdString(text)); });
}

// Follows the tests of saveDrawing but goes to a printer. The paper is set before the dialog, so
// that the dialog starts from the size chosen in the window; a cancelled dialog ends the command
// silently.
void TemplateWindow::printClicked() {
    if (!drawing_ || designIsStale())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(said(QT_TRANSLATE_NOOP("Dima", "Quindra - Dima di Foratura")));
    printer.setPageSize(pageSize(paper()));
    if (!dialogs_.choosePrinter(this, printer))
        return;
    printer.setFullPage(true); // millimetres from the paper's corner, as on the PDF
    // Two ways to fail give one message: the painting reports failure, or it ends well but the
    // printer is left in its error state.
    if (!paintTemplatePages(printer, *drawing_, texts_, paper()) || printer.printerState() == QPrinter::Error)
        dialogs_.message(this, said(QT_TRANSLATE_NOOP("Dima", "La stampa della dima non è riuscita")));
}

// Tied to the order in which the constructor adds the items: index 0 is A4, anything else Letter.
Paper TemplateWindow::paper() const { return paperList_->currentIndex() == 0 ? Paper::a4 : Paper::letter; }

// Index 0 is millimetres, by the order of the items. The choice affects the table and the notes,
// while the two boxes are read the same way whatever it is.
LengthUnit TemplateWindow::unit() const {
    return unitList_->currentIndex() == 0 ? LengthUnit::millimetre : LengthUnit::inch;
}

void TemplateWindow::endClicked() { close(); }
// The two factors undo each other, 1.25 × 0.8 = 1, so a step in and a step out return to the same
// size unless a limit was met. The wheel uses the same pair.
void TemplateWindow::zoomInClicked() { view_->zoomBy(1.25); }
void TemplateWindow::zoomOutClicked() { view_->zoomBy(0.8); }

} // namespace quindra
