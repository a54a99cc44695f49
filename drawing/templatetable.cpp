#include "drawing/templatetable.h"

#include "calc/template.h"
#include "drawing/ink.h"
#include "files/translated.h"

#include <QPainter>

#include <array>

namespace quindra {

using namespace ink;

namespace {

QString said(const char *text) { return translated("Dima", text); }

constexpr double rowHeight = 4.2;    // mm, a grid row
constexpr double headingHeight = 6;  // mm
constexpr double noteLine = 3.3;     // mm
constexpr double cellPadding = 1.2;  // mm from a cell's left border to its text
constexpr double baselineDrop = 3.0; // mm from a row's top to its text's baseline

// Column widths of the three grids, mm; each adds up to the table's width or less.
constexpr std::array<double, 6> slotColumns{16, 33, 33, 33, 16, 33};
constexpr std::array<double, 3> holeColumns{40, 62, 62};
constexpr std::array<double, 2> sizeColumns{102, 62};

QString mmIn(double v, char separator) {
    return number(v, separator) + QStringLiteral(" mm (") + number(inches(v), separator) + QStringLiteral(" in)");
}

QStringList slotHeader() {
    return {said(QT_TRANSLATE_NOOP("Dima", "Fessura")),
            said(QT_TRANSLATE_NOOP("Dima", "Asse")),
            said(QT_TRANSLATE_NOOP("Dima", "Estremo superiore")),
            said(QT_TRANSLATE_NOOP("Dima", "Estremo inferiore")),
            said(QT_TRANSLATE_NOOP("Dima", "Lato")),
            said(QT_TRANSLATE_NOOP("Dima", "Distanza dall'asse"))};
}

QStringList slotCells(const SlotRow &s, char sep) {
    return {QString::number(s.number),
            mmIn(s.axis, sep),
            mmIn(s.upperEnd, sep),
            mmIn(s.lowerEnd, sep),
            said(s.side == Side::right ? QT_TRANSLATE_NOOP("Dima", "destra") : QT_TRANSLATE_NOOP("Dima", "sinistra")),
            mmIn(s.offset, sep)};
}

QStringList holeHeader() {
    return {said(QT_TRANSLATE_NOOP("Dima", "Foro")), said(QT_TRANSLATE_NOOP("Dima", "Asse dal bordo inferiore")),
            said(QT_TRANSLATE_NOOP("Dima", "Diametro"))};
}

QStringList holeCells(const DrillingTemplate &d, int row, char sep) {
    const BottomRow &b = d.bottom[static_cast<std::size_t>(row)];
    return {QString::fromStdString(b.name), mmIn(b.axis, sep),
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

// One grid row: its cells' borders and texts.
template <std::size_t N>
void gridRow(QPainter &p, QPointF at, const std::array<double, N> &columns, const QStringList &cells, bool header) {
    double x = at.x();
    p.setPen(pen(header ? 0.25 : 0.12));
    p.setBrush(Qt::NoBrush);
    for (std::size_t c = 0; c < N; ++c) {
        p.drawRect(QRectF(x, at.y(), columns[c], rowHeight));
        if (static_cast<qsizetype>(c) < cells.size())
            text(p, QPointF(x + cellPadding, at.y() + baselineDrop), cells[static_cast<qsizetype>(c)], smallText,
                 header);
        x += columns[c];
    }
}

std::vector<TableItem> tableItems(const DrillingTemplate &d, const TemplateTexts &t) {
    using K = TableItem::Kind;
    std::vector<TableItem> items;
    items.push_back({K::heading, 0,
                     said(QT_TRANSLATE_NOOP("Dima", "Fessure, dal bordo superiore della guida - ")) +
                         QString::fromStdString(d.count),
                     headingHeight});
    items.push_back({K::slotHeader, 0, {}, rowHeight});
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
    QStringList notes{said(QT_TRANSLATE_NOOP("Dima", "Allineamento: ")) + QString::fromStdString(d.alignment) +
                      QStringLiteral(". ") + QString::fromStdString(d.slotOne)};
    for (const std::string &note : d.notes)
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

// The header row that a row of this kind belongs under.
std::optional<TableItem> headerOf(TableItem::Kind kind) {
    using K = TableItem::Kind;
    switch (kind) {
    case K::slotRow: return TableItem{K::slotHeader, 0, {}, rowHeight};
    case K::holeRow: return TableItem{K::holeHeader, 0, {}, rowHeight};
    case K::sizeRow: return TableItem{K::sizeHeader, 0, {}, rowHeight};
    default: return std::nullopt;
    }
}

} // namespace

std::vector<std::vector<TableItem>> tablePages(const DrillingTemplate &d, const TemplateTexts &t, double height) {
    std::vector<std::vector<TableItem>> pages(1);
    double used = 0;
    for (const TableItem &item : tableItems(d, t)) {
        if (used + item.height > height && !pages.back().empty()) {
            pages.emplace_back();
            used = 0;
            if (item.kind == TableItem::Kind::gap)
                continue;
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
        case K::slotHeader: gridRow(p, row, slotColumns, slotHeader(), true); break;
        case K::slotRow:
            gridRow(p, row, slotColumns, slotCells(d.slots[static_cast<std::size_t>(item.row)], sep), false);
            break;
        case K::holeHeader: gridRow(p, row, holeColumns, holeHeader(), true); break;
        case K::holeRow: gridRow(p, row, holeColumns, holeCells(d, item.row, sep), false); break;
        case K::sizeHeader: gridRow(p, row, sizeColumns, sizeHeader(), true); break;
        case K::sizeRow: gridRow(p, row, sizeColumns, sizeCells(d, item.row, sep), false); break;
        case K::gap: break;
        }
        y += item.height;
    }
}

} // namespace quindra
