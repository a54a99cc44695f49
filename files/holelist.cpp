/*
 * Flattens a drilling template into CSV text in one pass over the sheets and their holes, each
 * length converted to the chosen unit just before it is formatted.
 */
#include "files/holelist.h"

#include "calc/numbers.h"

namespace quindra {

namespace {

const char *kindName(Hole::Kind kind) {
    switch (kind) {
    case Hole::Kind::slot: return "slot";
    case Hole::Kind::launcher: return "launcher";
    case Hole::Kind::screw: break;
    }
    return "screw";
}

} // namespace

std::string holeListCsv(const DrillingTemplate &drawing, bool inInches) {
    const auto length = [inInches](double mm) { return formatNumber(inInches ? inches(mm) : mm, '.'); };
    std::string out = "kind,number,face,edge,x,y,width,length,unit\n";
    for (const Sheet &sheet : drawing.sheets) {
        // Holes are placed from the centre line, so half the face width moves x to the left edge:
        // on a 40 mm face, across = -5 gives 20 - 5 = 15.
        const double left = sheet.outerWidth.value_or(sheet.innerWidth) / 2;
        for (const Hole &h : sheet.holes) {
            out += kindName(h.kind);
            out += ',' + std::to_string(h.number) + ',' + (sheet.mirrored ? "back" : "front") + ',' +
                   (sheet.reference == Edge::top ? "top" : "bottom") + ',' + length(left + h.across) + ',' +
                   length(h.along) + ',' + length(h.width) + ',' + length(h.length) + ',' + (inInches ? "in" : "mm") +
                   '\n';
        }
    }
    return out;
}

} // namespace quindra
