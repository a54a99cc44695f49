#include "drawing/templatetable.h"

#include "calc/template.h"
#include "drawing/ink.h"
#include "files/translated.h"
#include "wording/templatewords.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace quindra {

using namespace ink;

namespace {

QString said(const char *text) { return translated("Dima", text); }

constexpr double rowHeight = 4.2;    // mm, a grid row of one line
constexpr double linePitch = 2.9;    // mm between the lines of a cell
constexpr double headingHeight = 6;  // mm
constexpr double noteLine = 3.3;     // mm
constexpr double cellPadding = 1.2;  // mm from a cell's left border to its text
constexpr double baselineDrop = 3.0; // mm from a row's top to its text's baseline

// A column of the slot grid: its heading, its width in mm, and whether it
// holds a length, written in mm with inches in brackets (its heading ends
// in the units). The widths add up to the table's width.
struct SlotColumn {
    const char *heading;
    double width;
    bool length;
};
constexpr SlotColumn slotColumns[] = {
    {QT_TRANSLATE_NOOP("Dima", "Fessura"), 11, false},
    {QT_TRANSLATE_NOOP("Dima", "Asse"), 27, true},
    {QT_TRANSLATE_NOOP("Dima", "Estremo esterno superiore"), 27, true},
    {QT_TRANSLATE_NOOP("Dima", "Estremo esterno inferiore"), 27, true},
    {QT_TRANSLATE_NOOP("Dima", "Centro estremo superiore (croce)"), 27, true},
    {QT_TRANSLATE_NOOP("Dima", "Centro estremo inferiore (croce)"), 27, true},
    {QT_TRANSLATE_NOOP("Dima", "Lato"), 10, false},
    {QT_TRANSLATE_NOOP("Dima", "Distanza dall'asse"), 19, true},
};

constexpr double slotGridWidth() {
    double width = 0;
    for (const SlotColumn &c : slotColumns)
        width += c.width;
    return width;
}
static_assert(slotGridWidth() == tableWidth);

// Column widths of the other two grids, mm; each adds up to the table's width.
constexpr std::array<double, 3> holeColumns{45, 65, 65};
constexpr std::array<double, 2> sizeColumns{110, 65};

// A grid row's cells, each its lines of text.
using Cells = std::vector<QStringList>;

Cells oneLineEach(const QStringList &texts) {
    Cells cells;
    for (const QString &t : texts)
        cells.push_back({t});
    return cells;
}

QString mmIn(double v, char separator) {
    return number(v, separator) + QStringLiteral(" mm (") + number(inches(v), separator) + QStringLiteral(" in)");
}

std::vector<double> slotWidths() {
    std::vector<double> widths;
    for (const SlotColumn &c : slotColumns)
        widths.push_back(c.width);
    return widths;
}

// The slot grid's header: each heading cut to its column, the units under
// those of a length.
Cells slotHeader() {
    Cells cells;
    for (const SlotColumn &c : slotColumns) {
        QStringList lines = wrap(said(c.heading), smallText, c.width - 2 * cellPadding, true);
        if (c.length)
            lines << QStringLiteral("mm (in)");
        cells.push_back(lines);
    }
    return cells;
}

// How high a row of these cells is, mm.
double rowHeightOf(const Cells &cells) {
    qsizetype lines = 1;
    for (const QStringList &cell : cells)
        lines = std::max(lines, cell.size());
    return rowHeight + static_cast<double>(lines - 1) * linePitch;
}

// A length of the slot grid: mm, then inches in brackets, as its heading says.
QString mmBracketIn(double v, char separator) {
    return number(v, separator) + QStringLiteral(" (") + number(inches(v), separator) + QStringLiteral(")");
}

Cells slotCells(const SlotRow &s, char sep) {
    return oneLineEach(
        {QString::number(s.number), mmBracketIn(s.axis, sep), mmBracketIn(s.upperEnd, sep),
         mmBracketIn(s.lowerEnd, sep), mmBracketIn(s.upperCentre, sep), mmBracketIn(s.lowerCentre, sep),
         said(s.side == Side::right ? QT_TRANSLATE_NOOP("Dima", "destra") : QT_TRANSLATE_NOOP("Dima", "sinistra")),
         mmBracketIn(s.offset, sep)});
}

QStringList holeHeader() {
    return {said(QT_TRANSLATE_NOOP("Dima", "Foro")), said(QT_TRANSLATE_NOOP("Dima", "Asse dal bordo inferiore")),
            said(QT_TRANSLATE_NOOP("Dima", "Diametro"))};
}

QStringList holeCells(const DrillingTemplate &d, int row, char sep) {
    const BottomRow &b = d.bottom[static_cast<std::size_t>(row)];
    return {QString::fromStdString(holeName(b)), mmIn(b.axis, sep),
            row == 0 ? mmIn(d.launcherDiameter, sep) : said(QT_TRANSLATE_NOOP("Dima", "non dato dal progetto"))};
}

QStringList sizeHeader() {
    return {said(QT_TRANSLATE_NOOP("Dima", "Misura")), said(QT_TRANSLATE_NOOP("Dima", "Valore"))};
}

struct Size {
    const char *what;
    double DrillingTemplate::*value;
};
constexpr Size sizes[] = {
    {QT_TRANSLATE_NOOP("Dima", "Larghezza della fessura (Diametro fessura)"), &DrillingTemplate::slotWidth},
    {QT_TRANSLATE_NOOP("Dima", "Lunghezza della fessura (Altezza fessura), estremi tondi compresi"),
     &DrillingTemplate::slotLength},
    {QT_TRANSLATE_NOOP("Dima", "Diametro del lanciatore"), &DrillingTemplate::launcherDiameter},
    {QT_TRANSLATE_NOOP("Dima", "Lunghezza del lanciatore"), &DrillingTemplate::launcherLength},
};

QStringList sizeCells(const DrillingTemplate &d, int row, char sep) {
    const Size &s = sizes[row];
    return {said(s.what), mmIn(d.*s.value, sep)};
}

// One grid row: its cells' borders and lines of text.
void gridRow(QPainter &p, QPointF at, std::span<const double> columns, const Cells &cells, bool header) {
    const double height = rowHeightOf(cells);
    double x = at.x();
    p.setPen(pen(header ? 0.25 : 0.12));
    p.setBrush(Qt::NoBrush);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        p.drawRect(QRectF(x, at.y(), columns[c], height));
        if (c < cells.size())
            for (qsizetype line = 0; line < cells[c].size(); ++line)
                text(p, QPointF(x + cellPadding, at.y() + baselineDrop + static_cast<double>(line) * linePitch),
                     cells[c][line], smallText, header);
        x += columns[c];
    }
}

std::vector<TableItem> tableItems(const DrillingTemplate &d, const TemplateTexts &t) {
    using K = TableItem::Kind;
    std::vector<TableItem> items;
    items.push_back({K::heading, 0,
                     said(QT_TRANSLATE_NOOP("Dima", "Fessure, dal bordo superiore della guida - ")) +
                         QString::fromStdString(slotCountText(d)),
                     headingHeight});
    items.push_back({K::slotHeader, 0, {}, rowHeightOf(slotHeader())});
    for (std::size_t i = 0; i < d.slots.size(); ++i)
        items.push_back({K::slotRow, static_cast<int>(i), {}, rowHeight});
    items.push_back({K::gap, 0, {}, 3});
    items.push_back({K::heading, 0,
                     said(QT_TRANSLATE_NOOP("Dima", "Lanciatore e viti di taratura, dal bordo inferiore della guida")),
                     headingHeight});
    items.push_back({K::holeHeader, 0, {}, rowHeight});
    for (std::size_t i = 0; i < d.bottom.size(); ++i)
        items.push_back({K::holeRow, static_cast<int>(i), {}, rowHeight});
    items.push_back({K::gap, 0, {}, 3});
    items.push_back({K::heading, 0, said(QT_TRANSLATE_NOOP("Dima", "Misure dei fori")), headingHeight});
    items.push_back({K::sizeHeader, 0, {}, rowHeight});
    for (int i = 0; i < static_cast<int>(std::size(sizes)); ++i)
        items.push_back({K::sizeRow, i, {}, rowHeight});
    items.push_back({K::gap, 0, {}, 3});
    items.push_back({K::heading, 0, said(QT_TRANSLATE_NOOP("Dima", "Note")), headingHeight});
    QStringList notes{said(QT_TRANSLATE_NOOP("Dima", "Allineamento: ")) + QString::fromStdString(alignmentText(d)) +
                      QStringLiteral(". ") + QString::fromStdString(slotOneText())};
    notes << said(QT_TRANSLATE_NOOP("Dima", "Estremo esterno: dove finisce la fessura. Centro estremo: il centro "
                                            "del suo estremo tondo, mezza larghezza della fessura più all'interno; "
                                            "lì stanno le croci da bulinare e lì si ferma l'asse di una fresa larga "
                                            "quanto la fessura."));
    for (const std::string &note : noteTexts(d, t.decimalSeparator))
        notes << QString::fromStdString(note);
    notes << said(QT_TRANSLATE_NOOP("Dima", "Le fessure dispari stanno a destra dell'asse, le pari a sinistra, "
                                            "guardando la faccia dall'esterno; la faccia posteriore è speculare."));
    for (const QString &check : t.checks)
        notes << said(QT_TRANSLATE_NOOP("Dima", "Avviso: ")) + check;
    for (const QString &note : notes) {
        for (const QString &line : wrap(note, smallText, tableWidth))
            items.push_back({K::note, 0, line, noteLine});
        items.push_back({K::gap, 0, {}, 1});
    }
    return items;
}

// A heading and a header row keep with what follows them.
bool keepsWithNext(TableItem::Kind kind) {
    using K = TableItem::Kind;
    return kind == K::heading || kind == K::slotHeader || kind == K::holeHeader || kind == K::sizeHeader;
}

// The header row that a row of this kind belongs under.
std::optional<TableItem> headerOf(TableItem::Kind kind) {
    using K = TableItem::Kind;
    switch (kind) {
    case K::slotRow: return TableItem{K::slotHeader, 0, {}, rowHeightOf(slotHeader())};
    case K::holeRow: return TableItem{K::holeHeader, 0, {}, rowHeight};
    case K::sizeRow: return TableItem{K::sizeHeader, 0, {}, rowHeight};
    default: return std::nullopt;
    }
}

} // namespace

std::vector<std::vector<TableItem>> tablePages(const DrillingTemplate &d, const TemplateTexts &t, double height) {
    const std::vector<TableItem> items = tableItems(d, t);
    // A heading and a header row keep with what follows them, down to the
    // first row or line: a page never ends on a title whose rows are all
    // on the next.
    const auto keptHeight = [&](std::size_t i) {
        double kept = 0;
        while (i < items.size() && keepsWithNext(items[i].kind))
            kept += items[i++].height;
        return i < items.size() ? kept + items[i].height : kept;
    };
    std::vector<std::vector<TableItem>> pages(1);
    double used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TableItem &item = items[i];
        const double needed = keepsWithNext(item.kind) ? keptHeight(i) : item.height;
        // A millionth of a millimetre for the sums' rounding: what fitted
        // with its heading fits on its own.
        if (used + needed > height + 1e-6 && !pages.back().empty()) {
            // A gap that does not fit is the page's end: it is not carried
            // over (nor does it open a page of its own after the last note).
            if (item.kind == TableItem::Kind::gap)
                continue;
            pages.emplace_back();
            used = 0;
            // A grid that goes on starts the new page with its header row again.
            if (const std::optional<TableItem> header = headerOf(item.kind)) {
                pages.back().push_back(*header);
                used += header->height;
            }
        }
        pages.back().push_back(item);
        used += item.height;
    }
    return pages;
}

void paintTableItems(QPainter &p, const DrillingTemplate &d, const TemplateTexts &t,
                     const std::vector<TableItem> &items, QPointF at) {
    using K = TableItem::Kind;
    const char sep = t.decimalSeparator;
    double y = at.y();
    for (const TableItem &item : items) {
        const QPointF row(at.x(), y);
        switch (item.kind) {
        case K::heading: text(p, QPointF(at.x(), y + 4.2), item.text, textSize, true); break;
        case K::note: text(p, QPointF(at.x(), y + 2.6), item.text, smallText); break;
        case K::slotHeader: gridRow(p, row, slotWidths(), slotHeader(), true); break;
        case K::slotRow:
            gridRow(p, row, slotWidths(), slotCells(d.slots[static_cast<std::size_t>(item.row)], sep), false);
            break;
        case K::holeHeader: gridRow(p, row, holeColumns, oneLineEach(holeHeader()), true); break;
        case K::holeRow: gridRow(p, row, holeColumns, oneLineEach(holeCells(d, item.row, sep)), false); break;
        case K::sizeHeader: gridRow(p, row, sizeColumns, oneLineEach(sizeHeader()), true); break;
        case K::sizeRow: gridRow(p, row, sizeColumns, oneLineEach(sizeCells(d, item.row, sep)), false); break;
        case K::gap: break;
        }
        y += item.height;
    }
}

} // namespace quindra
