// The drilling template as G-code for a small CNC mill: one face of one
// strip of guide, RS-274 as LinuxCNC and GRBL both read it.
//
// The program, once:
// - a comment header naming the design, the face, the cutter, the depth,
//   the origin and the tools; then G21 G90 G17 G94 (mm, absolute, the XY
//   plane, feed per minute);
// - the origin at the reference corner: the strip's top edge meeting the
//   face's left edge seen from outside the face (the outer edge when the
//   wall is given); X across the face from that edge, Y along the guide,
//   negative into it (the top edge at Y 0), Z 0 on the face, negative into
//   the wall;
// - the launcher's hole: spotted, then (after an M0 pause for a drill of its
//   diameter) drilled in pecks of the pass depth to the depth, each peck
//   back to the safe height; the tuning screws' centres spotted only, the
//   design giving no diameter;
// - each slot, after an M0 pause for the cutter: at each pass depth (the
//   cutter's radius at most, the last one at the depth), the contours
//   inside the slot by the cutter's radius: the outermost its outline
//   offset in by that radius (two straight sides, G1, and two round ends,
//   G3, counterclockwise), then contours nearer the centre line every 0.8
//   cutter diameters, the last the centre line itself between the round
//   ends' centres; between slots at the safe height, 5 mm above the face;
// - the spindle (M3 S, M5) and the coolant (M8, M9) around the cuts; M2.
// Words used: G0 G1 G3 G17 G21 G90 G94, M0 M2 M3 M5 M8 M9, F S X Y Z I J,
// comments in parentheses; no line numbers, no canned cycles, no tool
// change word (GRBL has none of them). Numbers to 0.001 mm (0.1 rpm).
#pragma once

#include "calc/template.h"

#include <optional>
#include <string>
#include <variant>

namespace quindra {

struct GcodeOptions {
    std::optional<double> cutter; // mm; the slot's width when not given
    double depth = 0;             // mm into the wall
    double feed = 60;             // mm/min along the cuts; the plunges at a third of it
    double rpm = 12000;
};

struct GcodeRefusal {
    enum class Kind {
        noStrip,       // the template is two sheets: the piece of guide's length is needed
        cutterTooWide, // value: the slot's width, the widest cutter that fits
        badCutter,     // not a size above 0
        badDepth,      // not a depth above 0
    };
    Kind kind;
    double value = 0;
};

inline constexpr double gcodeSafeHeight = 5; // mm above the face

// Why there is no program, in the language chosen.
std::string gcodeRefusalText(const GcodeRefusal &refusal);

// The design as the program's header comment names it: English, ASCII
// ("WR90 22.86 x 10.16 mm, 10 GHz, 16 slots").
std::string gcodeDesignText(const Design &design);

std::variant<std::string, GcodeRefusal> templateGcode(const DrillingTemplate &drawing, const GcodeOptions &options,
                                                      const std::string &design);

} // namespace quindra
