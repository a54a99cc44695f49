// The drilling template of a completed design: where every slot, the
// launcher and the tuning screws lie on the guide, in millimetres, and the
// slot table a builder works from.
//
// The antenna stands as in the program's photograph: the closed top end
// above, the coaxial launcher near the lower end. Positions across a face are
// measured from the guide's centre line (+ to the right, looking at the face
// from outside); positions along the guide from a sheet's reference edge,
// growing into the guide.
//
// - The slot face is referenced from the top edge: the axis of the top-most
//   slot (slot 1) lies lastSlotToTopEdge below it, the others follow every
//   slotSpacing; each slot is slotHeight long, slotDiameter wide with round
//   ends, its centre line offset alternately to the right (odd slots) and to
//   the left (even slots). With slots on both broad faces the back face is
//   drilled through the same places: its sheet is the mirror image.
// - The launcher face is referenced from the bottom edge: the launcher axis
//   launcherToBottomEdge above it on the centre line, a hole of
//   launcherDiameter; the first tuning screw launcherToFirstScrew above the
//   launcher axis, the second screwSpacing above that one.
// - The design gives no distance between the launcher and the first slot, so
//   the two groups are two sheets, each with its own reference edge; given
//   the length of the piece of guide they become one strip, referenced from
//   the top edge.
#pragma once

#include "calc/design.h"
#include "calc/slots.h"

#include <optional>
#include <vector>

namespace quindra {

// A tuning screw is marked by its centre; the circle only shows it (the
// design gives no diameter).
inline constexpr double screwMark = 3; // mm

struct TemplateOptions {
    SlotFaces faces = SlotFaces::one;
    std::optional<double> guideLength{};   // mm, the piece of guide: one strip
    std::optional<double> wallThickness{}; // mm: the guide's outer edges are drawn too
};

enum class Edge { top, bottom };

struct Hole {
    enum class Kind { slot, launcher, screw };
    Kind kind;
    int number;    // slots 1 .. N from the top, screws 1 and 2 from the launcher; 0 for the launcher
    double across; // mm from the centre line, + to the right
    double along;  // mm from the sheet's reference edge
    double width;  // mm across: the slot's width, or the hole's diameter
    double length; // mm along: the slot's length (round ends included), or the hole's diameter
};

struct Sheet {
    // What the sheet shows: the whole piece of guide, the slots, or the
    // launcher and the tuning screws.
    enum class Content { strip, slots, launcherAndScrews };
    Content content;
    bool ofTwoFaces = false;          // slots on both faces: this sheet is one of the two
    Edge reference;                   // the edge `along` is measured from
    double length;                    // mm of guide the sheet shows, from its reference edge
    double innerWidth;                // mm, a
    std::optional<double> outerWidth; // mm, a + 2 × wall, when the wall is given
    bool mirrored = false;            // the back face: drawn as seen from outside that face
    bool wholeGuide = false;          // the sheet is the whole piece of guide: both its ends are the guide's edges
    std::vector<Hole> holes;
};

enum class Side { right, left };

// A slot of the table. Its ends are round: half circles as wide as the slot,
// so the centre of each lies half the slot's width inside that end (the
// geometry of a slot milled with a cutter of its width, which stops with its
// axis there). The drilling crosses are at those centres.
struct SlotRow {
    int number;         // from the top
    double axis;        // mm from the top edge
    double upperEnd;    // mm from the top edge: the slot's outer upper end, axis − slotHeight / 2
    double lowerEnd;    // mm from the top edge: the slot's outer lower end, axis + slotHeight / 2
    double upperCentre; // mm from the top edge: the centre of the upper round end, upperEnd + slotDiameter / 2
    double lowerCentre; // mm from the top edge: the centre of the lower round end, lowerEnd − slotDiameter / 2
    Side side;          // on the front face
    double offset;      // mm from the centre line
};

struct BottomRow {
    Hole::Kind kind; // the launcher, or a screw
    int number;      // 0 for the launcher, the screws 1 and 2
    double axis;     // mm from the bottom edge
};

// What else a builder needs, beside the table, and its figure.
struct TemplateNote {
    enum class Kind {
        twoFaces,  // slots on both faces: the back face drilled through the same places, its sheet mirrored
        oneStrip,  // one strip as long as the guide (value: its length, mm)
        twoSheets, // two sheets, each from its own edge (value: the shortest piece of guide, mm)
        screwMark, // the screws are marked by their axis only (value: the mark's diameter, mm)
    };
    Kind kind;
    double value = 0;
};

struct DrillingTemplate {
    std::vector<Sheet> sheets;
    std::vector<SlotRow> slots; // the front face's; the back face has the same count at the same places
    std::vector<BottomRow> bottom;
    double slotWidth = 0;        // mm, slotDiameter
    double slotLength = 0;       // mm, slotHeight, round ends included
    double launcherDiameter = 0; // mm
    double launcherLength = 0;   // mm, the probe, as a note
    double shortestGuide = 0;    // mm, the shortest piece of guide that holds both groups, up to the next 0.1 mm
    int slotCount = 0;           // on each face
    SlotFaces faces = SlotFaces::one;
    // How the sheets are laid on the guide: by the outer edges (a wall was
    // given) or by the centre line on the face's axis.
    enum class Alignment { outerEdges, centreLine };
    Alignment alignment = Alignment::centreLine;
    std::vector<TemplateNote> notes; // in the order they are said
};

// Why a design has no template.
struct TemplateRefusal {
    enum class Kind {
        notRun,        // the run stopped: `input` says why
        notWholeCount, // the slot count is not a whole number from 1 to slotLimit (value: the count as read)
        noOffset,      // the search for the faces chosen found no offset: `noOffset`
        guideLength,   // the piece of guide is not above 0 and up to longestGuide (value: longestGuide, mm)
        wallThickness, // the wall is not above 0 and up to the guide's width (value: the width a, mm)
        tooLong,  // the slots and the launcher need more than longestGuide (value: the count; needed: m, up to 0.1 m)
        tooShort, // the piece of guide given is too short (value: its length, mm; needed: mm, up to 0.1 mm)
    };
    Kind kind;
    InputRefusal input{};
    NoSlotOffset noOffset{};
    double value = 0;
    double needed = 0;
};

// A template, or why there is none.
struct TemplateOutcome {
    std::optional<DrillingTemplate> drawing;
    std::optional<TemplateRefusal> refusal;
};

// The template of `design`; a run that did not complete has none.
TemplateOutcome makeTemplate(const Design &design, const TemplateOptions &options);

// The longest piece of guide a template is drawn for, mm.
inline constexpr double longestGuide = 20000;

// The shortest piece of guide that holds both groups, mm.
double shortestGuide(const DesignResult &result, int slots);

// Whether a wall `wall` mm thick is one a guide `width` mm wide can have:
// more than none, no thicker than the guide is wide.
bool wallThicknessHolds(double wall, double width);

// How far the centres of a slot's round ends lie from its axis, mm: half
// its length (round ends included) less half its width, for a slot
// `length` mm long and `width` mm wide.
double roundEndReach(double length, double width);

// Millimetres as inches for the table: 25.4 mm to the inch, to 0.0001 in.
double inches(double mm);

} // namespace quindra
