/*
 * Turns a drilling template into the text of a DXF drawing, held in one string. templateDxf places
 * the sheets side by side and hands them to drawSheet, which sends lines, arcs, circles, points
 * and words to one Entities object. That object writes the group codes through a Writer and widens
 * a bounding box as it goes. The entities are drawn before the header is written, because the
 * header stands first in the text yet needs the finished box for its extents. The parts are then
 * joined in file order: header, tables, entities, end mark.
 */
#include "files/dxf.h"

#include "wording/phrase.h"
#include "wording/templatewords.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace quindra {

namespace {

constexpr double sheetGap = 20;    // mm between sheets
constexpr double textHeight = 2.5; // mm
// Added on all four sides of the box, in the header's extents only; no entity moves.
constexpr double margin = 10;      // mm round the drawing, for the extents

// The layers, their colours (AutoCAD's index colours) and what they hold.
struct Layer {
    const char *name;
    int colour;
};
constexpr Layer slotsLayer{"QUINDRA_FESSURE", 1};       // red
constexpr Layer axesLayer{"QUINDRA_ASSI", 8};           // grey
constexpr Layer centresLayer{"QUINDRA_CENTRI", 6};      // magenta
constexpr Layer holesLayer{"QUINDRA_FORI", 5};          // blue
constexpr Layer screwsLayer{"QUINDRA_VITI", 4};         // cyan
constexpr Layer innerLayer{"QUINDRA_BORDI_INTERNI", 7}; // white/black
constexpr Layer outerLayer{"QUINDRA_BORDI_ESTERNI", 3}; // green
constexpr Layer edgeLayer{"QUINDRA_RIFERIMENTI", 2};    // yellow
constexpr Layer textLayer{"QUINDRA_TESTI", 7};
// The LAYER table and its entry count are written from this array, so a layer that drawSheet uses
// must be listed here too, or it gets no colour and line type of its own.
constexpr Layer layers[] = {slotsLayer, axesLayer,  centresLayer, holesLayer, screwsLayer,
                            innerLayer, outerLayer, edgeLayer,    textLayer};

// to_chars without a precision ignores the locale, so the decimal mark stays a point. Its longest
// result for a double is 24 characters, which the buffer of 32 holds.
std::string number(double v) {
    if (v == 0)
        v = 0; // no "-0"
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

// A text in the drawing's code page, Windows-1252 (UTF-8 in): ASCII and
// Latin-1's letters as themselves, anything else as \U+XXXX, as AutoCAD
// writes it.
std::string codePageText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // A control character becomes a blank: a line feed inside a text would end its value
            // line and put all later code and value lines out of step.
            out += (c < 0x20) ? ' ' : static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow, and the mask keeps its payload:
        // 0x1f for one, 0x0f for two, 0x07 for three. "è" is C3 A8: 3, then (3 << 6) | 0x28 =
        // 0xE8, written as that single byte.
        const int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : 1;
        std::uint32_t code = c & (0x3f >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3f);
        // May step past the end when the text breaks off inside a character; the outer loop then
        // stops.
        i += static_cast<std::size_t>(extra) + 1;
        // 0x80 to 0x9f are left out because Windows-1252 puts other characters there than Unicode
        // does. The euro sign, U+20AC, fails this test as well and is written as \U+20AC.
        if (code >= 0xa0 && code <= 0xff) {
            out += static_cast<char>(code); // the same byte in Windows-1252
            continue;
        }
        static const char digits[] = "0123456789ABCDEF";
        out += "\\U+";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += digits[(code >> shift) & 0xf];
    }
    return out;
}

// Keeps the alternation of code line and value line: text is added through the first pair() alone,
// which writes both lines together.
class Writer {
public:
    void pair(int code, std::string_view value) {
        text_ += std::to_string(code);
        text_ += '\n';
        text_ += value;
        text_ += '\n';
    }
    void pair(int code, double value) { pair(code, number(value)); }
    void integer(int code, int value) { pair(code, std::to_string(value)); }
    // A point's x, y and z codes lie ten apart: code 10 gives 10, 20, 30, and code 11, a line's
    // far end, gives 11, 21, 31. The drawing is flat, so z is 0.
    void point(int code, double x, double y) {
        pair(code, x);
        pair(code + 10, y);
        pair(code + 20, 0.0);
    }
    // Moves the text out, so call it once, when nothing more is to be written.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// The entities of the drawing, and the box they fill.
class Entities {
public:
    void line(const Layer &layer, double x1, double y1, double x2, double y2) {
        start("LINE", layer);
        out_.point(10, x1, y1);
        out_.point(11, x2, y2);
        grow(x1, y1);
        grow(x2, y2);
    }
    void arc(const Layer &layer, double x, double y, double r, double from, double to) {
        start("ARC", layer);
        out_.point(10, x, y);
        out_.pair(40, r);
        out_.pair(50, from);
        out_.pair(51, to);
        // The full circle enters the box, not just the part drawn, so the box may be larger than
        // the arc but not smaller.
        grow(x - r, y - r);
        grow(x + r, y + r);
    }
    void circle(const Layer &layer, double x, double y, double r) {
        start("CIRCLE", layer);
        out_.point(10, x, y);
        out_.pair(40, r);
        grow(x - r, y - r);
        grow(x + r, y + r);
    }
    void point(const Layer &layer, double x, double y) {
        start("POINT", layer);
        out_.point(10, x, y);
        grow(x, y);
    }
    void text(const Layer &layer, double x, double y, const std::string &words) {
        start("TEXT", layer);
        out_.point(10, x, y);
        out_.pair(40, textHeight);
        out_.pair(1, codePageText(words));
        // The box takes in the insertion point alone, not the height or width of the words.
        grow(x, y);
    }
    std::string take() { return out_.take(); }
    // The corners of the box, at 0 until something is drawn. templateDxf reads them once the
    // sheets are in.
    double low[2] = {0, 0}, high[2] = {0, 0};

private:
    void start(const char *kind, const Layer &layer) {
        out_.pair(0, kind);
        out_.pair(8, layer.name);
    }
    void grow(double x, double y) {
        // The first point sets both corners; otherwise the initial 0, 0 would count as a drawn
        // point.
        if (empty_) {
            low[0] = high[0] = x;
            low[1] = high[1] = y;
            empty_ = false;
        }
        low[0] = std::min(low[0], x);
        low[1] = std::min(low[1], y);
        high[0] = std::max(high[0], x);
        high[1] = std::max(high[1], y);
    }
    Writer out_;
    bool empty_ = true;
};

// The width a sheet takes up in the drawing: the outer one when the wall is given, else the inner
// one.
double sheetWidth(const Sheet &sheet) { return sheet.outerWidth.value_or(sheet.innerWidth); }

// One sheet: its edges, its reference, its holes; `centre` its centre line.
void drawSheet(Entities &e, const Sheet &sheet, double centre) {
    // A hole 30 mm along the guide lands at y = -30 on a sheet referenced from the top edge and at
    // y = 30 on one referenced from the bottom edge.
    const double sign = sheet.reference == Edge::top ? -1 : 1; // along the guide, from the reference edge
    const double halfInner = sheet.innerWidth / 2, half = sheetWidth(sheet) / 2;
    const double end = sign * sheet.length;
    for (const double x : {centre - halfInner, centre + halfInner})
        e.line(innerLayer, x, 0, x, end);
    if (sheet.outerWidth)
        for (const double x : {centre - half, centre + half})
            e.line(outerLayer, x, 0, x, end);
    e.line(edgeLayer, centre - half, 0, centre + half, 0);
    const std::string edge = sheet.reference == Edge::top ? phrase("Dima", "bordo superiore").str()
                                                          : phrase("Dima", "bordo inferiore").str();
    // A text stands on its insertion point and rises from there, so one placed below a line must
    // also drop by its own height. The name goes on the side away from the guide: at y = 2 for the
    // top edge, at -4.5 for the bottom edge, 2 mm clear either way.
    e.text(edgeLayer, centre - half, -sign * textHeight * 0.8 - (sign > 0 ? textHeight : 0), edge);
    if (sheet.wholeGuide) {
        e.line(edgeLayer, centre - half, end, centre + half, end);
        const std::string other = sheet.reference == Edge::top ? phrase("Dima", "bordo inferiore").str()
                                                               : phrase("Dima", "bordo superiore").str();
        // The same 2 mm beyond the far end: with a length of 300 mm the baseline is at -304.5 for
        // a top reference and at 302 for a bottom one.
        e.text(edgeLayer, centre - half, end + sign * textHeight * 0.8 - (sign < 0 ? textHeight : 0), other);
    }
    // Further out than the edge's name, so that the two don't overlap: baseline at 8 or at -10.5,
    // against 2 or -4.5 for the name.
    e.text(textLayer, centre - half, -sign * textHeight * 3.2 - (sign > 0 ? textHeight : 0), sheetTitle(sheet));
    for (const Hole &h : sheet.holes) {
        // Across counts from the sheet's centre line, along from its reference edge.
        const double x = centre + h.across, y = sign * h.along;
        switch (h.kind) {
        case Hole::Kind::slot: {
            const double r = h.width / 2;
            // How far the centre of a round end lies from the middle of the slot; the straight
            // sides end at the same height.
            const double reach = roundEndReach(h.length, h.width);
            // With the guide below (sign -1) the upper round end is at +reach.
            e.line(slotsLayer, x - r, y - reach, x - r, y + reach);
            e.line(slotsLayer, x + r, y - reach, x + r, y + reach);
            // The upper arc runs from x + r over to x - r and the lower one from x - r back to x +
            // r, so the arcs meet the ends of both sides and close the outline.
            e.arc(slotsLayer, x, y + reach, r, 0, 180);
            e.arc(slotsLayer, x, y - reach, r, 180, 360);
            e.line(axesLayer, x, y - h.length / 2, x, y + h.length / 2);
            e.point(centresLayer, x, y + reach);
            e.point(centresLayer, x, y - reach);
            break;
        }
        case Hole::Kind::launcher:
            e.circle(holesLayer, x, y, h.width / 2);
            e.point(holesLayer, x, y);
            break;
        case Hole::Kind::screw:
            e.point(screwsLayer, x, y);
            e.circle(screwsLayer, x, y, h.width / 2);
            break;
        }
    }
}

} // namespace

// With two sheets 25.4 mm wide the centres are 12.7 and 25.4 + 20 + 12.7 = 58.1. An index past the
// last sheet gives the left edge of the place the next sheet would take.
double dxfSheetCentre(const DrillingTemplate &drawing, std::size_t sheet) {
    double left = 0;
    for (std::size_t i = 0; i < sheet && i < drawing.sheets.size(); ++i)
        left += sheetWidth(drawing.sheets[i]) + sheetGap;
    return left + (sheet < drawing.sheets.size() ? sheetWidth(drawing.sheets[sheet]) / 2 : 0);
}

std::string templateDxf(const DrillingTemplate &drawing, const std::string &design) {
    Entities e;
    for (std::size_t i = 0; i < drawing.sheets.size(); ++i)
        drawSheet(e, drawing.sheets[i], dxfSheetCentre(drawing, i));
    // The design's title above everything.
    e.text(textLayer, 0, e.high[1] + textHeight * 3, "Quindra - " + design);
    // Taken after the title is in, so that the box used for the extents below includes the title's
    // insertion point.
    const std::string entities = e.take();

    Writer out;
    out.pair(0, "SECTION");
    out.pair(2, "HEADER");
    out.pair(9, "$ACADVER");
    out.pair(1, "AC1009");
    out.pair(9, "$DWGCODEPAGE");
    out.pair(3, "ANSI_1252");
    out.pair(9, "$INSBASE");
    out.point(10, 0, 0);
    out.pair(9, "$EXTMIN");
    out.point(10, e.low[0] - margin, e.low[1] - margin);
    out.pair(9, "$EXTMAX");
    out.point(10, e.high[0] + margin, e.high[1] + margin);
    out.pair(9, "$MEASUREMENT");
    out.integer(70, 1);
    out.pair(0, "ENDSEC");

    out.pair(0, "SECTION");
    out.pair(2, "TABLES");
    // Line types come before layers, since the layers below refer to CONTINUOUS by name.
    out.pair(0, "TABLE");
    out.pair(2, "LTYPE");
    out.integer(70, 1);
    out.pair(0, "LTYPE");
    out.pair(2, "CONTINUOUS");
    out.integer(70, 0);
    out.pair(3, "Solid line");
    out.integer(72, 65);
    out.integer(73, 0);
    out.pair(40, 0.0);
    out.pair(0, "ENDTAB");
    out.pair(0, "TABLE");
    out.pair(2, "LAYER");
    out.integer(70, static_cast<int>(std::size(layers)));
    for (const Layer &layer : layers) {
        out.pair(0, "LAYER");
        out.pair(2, layer.name);
        out.integer(70, 0);
        out.integer(62, layer.colour);
        out.pair(6, "CONTINUOUS");
    }
    out.pair(0, "ENDTAB");
    out.pair(0, "TABLE");
    out.pair(2, "STYLE");
    out.integer(70, 1);
    out.pair(0, "STYLE");
    out.pair(2, "STANDARD");
    out.integer(70, 0);
    // A style height of 0 means not fixed, so the height given with each TEXT entity counts.
    out.pair(40, 0.0);
    out.pair(41, 1.0);
    out.pair(50, 0.0);
    out.integer(71, 0);
    out.pair(42, textHeight);
    out.pair(3, "txt");
    out.pair(4, "");
    out.pair(0, "ENDTAB");
    out.pair(0, "ENDSEC");

    out.pair(0, "SECTION");
    out.pair(2, "ENTITIES");
    // The ENTITIES section has just been opened; the text drawn earlier goes straight into it, and
    // the tail closes it.
    std::string text = out.take() + entities;
    Writer tail;
    tail.pair(0, "ENDSEC");
    tail.pair(0, "EOF");
    return text + tail.take();
}

} // namespace quindra
