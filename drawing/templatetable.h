// The table pages of the drilling template: the slots in a grid with a
// header row (axis, both outer ends, the centres of both round ends where
// the drilling crosses are, side and offset, in mm and inches), the
// launcher and the screws, the sizes of the holes, then the notes and the
// band check's warnings. A long antenna's table runs over several pages,
// each grid's header row repeated at the top of the next.
#pragma once

#include "drawing/templatepages.h"

#include <QPointF>
#include <QString>

#include <vector>

class QPainter;

namespace quindra {

struct TableItem {
    enum class Kind { heading, note, slotHeader, slotRow, holeHeader, holeRow, sizeHeader, sizeRow, gap };
    Kind kind;
    int row = 0;       // the slot, hole or size of a row
    QString text{};    // a heading's or a note's line
    double height = 0; // mm
};

// How wide the grids are, mm: the table pages' text is wrapped to it. An
// A4 page has this much right of the upright calibration bar's room.
inline constexpr double tableWidth = 175;

// The table's items cut into pages of `height` mm each.
std::vector<std::vector<TableItem>> tablePages(const DrillingTemplate &drawing, const TemplateTexts &texts,
                                               double height);

// Paints one page of items with its top-left corner at `at`.
void paintTableItems(QPainter &p, const DrillingTemplate &drawing, const TemplateTexts &texts,
                     const std::vector<TableItem> &items, QPointF at);

} // namespace quindra
