// The drilling template on paper and in a drawing file, at true scale: one
// millimetre of the drawing is one millimetre on the sheet.
//
// Pages: each sheet of the template is cut into tiles that overlap by
// `tileOverlap` mm, one tile a page, in order from the top of the guide;
// every page has the design's inputs, "pagina k di n", two 100 mm
// calibration bars with millimetre ticks (across and down the page) and the
// request to print at 100 %; where a tile goes on, its last `tileOverlap` mm
// are repeated at the top of the next page, and both pages carry one join
// line in the middle of that shared part, at the same place on the guide,
// with alignment crosses on it: the upper page is cut on the line and laid
// over the lower one, line on line, cross on cross. The last pages hold the
// slot table, the launcher and screws, the sizes of the holes, the band
// check and the notes.
//
// Qt Gui only (a QPainter, QPdfWriter, QSvgGenerator): no widgets.
#pragma once

#include "calc/template.h"
#include "files/result.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;

namespace quindra {

enum class Paper { a4, letter };

// Letter where the user's regional settings measure in inches (the United
// States), A4 elsewhere.
Paper defaultPaper();
QPageSize pageSize(Paper paper);

inline constexpr double tileOverlap = 10;     // mm
inline constexpr double calibrationBar = 100; // mm

// What the pages say besides the drawing, already in the user's words.
struct TemplateTexts {
    QString design;     // the inputs: guide, frequency, slots, faces
    QStringList checks; // the band check, one line each
    char decimalSeparator = '.';
};

// The texts for `design` drawn with slots on `faces`: the inputs as read
// and the band check's warnings, numbers with `decimalSeparator`. The
// drawing's own words (the sheets' titles, the notes) are said as each page
// is painted, in the language of the moment.
TemplateTexts templateTexts(const Design &design, SlotFaces faces, char decimalSeparator);

// Where a page's drawing lies on the guide: sheet `sheet`, from `from` to
// `to` mm below the sheet's top (for a sheet referenced from the bottom
// edge, the top is `length` above that edge). A table page has sheet -1
// and its place `table` among the table pages.
struct PagePart {
    int sheet;
    double from;
    double to;
    int table = -1;
};

// The pages of `drawing` on `paper`, in order.
std::vector<PagePart> layOutPages(const DrillingTemplate &drawing, const TemplateTexts &texts, Paper paper);

// Paints page `index` of `pages` with `painter`, whose units are millimetres
// from the page's top-left corner.
void paintTemplatePage(QPainter &painter, const DrillingTemplate &drawing, const TemplateTexts &texts,
                       const std::vector<PagePart> &pages, int index, Paper paper);

// Paints every page on `device` (a PDF writer or a printer whose page size is
// already set), at true scale. False when the device cannot be painted on.
bool paintTemplatePages(QPagedPaintDevice &device, const DrillingTemplate &drawing, const TemplateTexts &texts,
                        Paper paper);

// The sheets side by side at true size, as one drawing; its size in mm.
QSizeF sheetsSize(const DrillingTemplate &drawing);
void paintSheets(QPainter &painter, const DrillingTemplate &drawing);

// The template as a PDF of pages, or as one SVG drawing at true size
// (width and height in mm, the view box in hundredths of a millimetre),
// written by the rules of the program's files.
Status writeTemplatePdf(const QString &path, const DrillingTemplate &drawing, const TemplateTexts &texts, Paper paper);
Status writeTemplateSvg(const QString &path, const DrillingTemplate &drawing, const TemplateTexts &texts);

} // namespace quindra
