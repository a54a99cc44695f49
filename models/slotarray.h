// The slots of a completed design as an array on the guide: the geometry
// the theoretical models (the radiation pattern, the match across the band,
// the bench tolerances) work on, and the guide's own physics.
//
// The guide stands as in the photograph: the closed top end is a short
// circuit; the slots follow below it, slot 1 lastSlotToTopEdge from the
// short, every slotSpacing; the launcher feeds from below the last slot.
//
// Units: frequencies in GHz, lengths in mm, angles in degrees unless a name
// says radians.
#pragma once

#include "calc/design.h"
#include "calc/guide.h"
#include "calc/slots.h"
#include "models/slotresonance.h"

#include <optional>
#include <vector>

namespace quindra {

struct ArraySlot {
    double fromShort;       // mm, the slot's axis below the closed top end
    double offset;          // mm from the centre line, signed: + to the right on the front face
    double lengthError = 0; // mm the slot is cut longer than the array's slotLength (a bench's error)
    double widthError = 0;  // mm the slot is cut wider than the array's slotWidth
};

// How the slots' ends are cut: round (drilled, milled: the design's) or
// square (as a field solver's mesh takes them).
enum class SlotEnds { round, square };

// Whether the models couple the slots to each other beyond the TE10 wave
// that feeds them: outside through the space over each face, inside
// through the guide's other modes (mutual), or take each slot as if alone.
enum class SlotCoupling { mutual, alone };

struct SlotArray {
    double frequency = 0;         // GHz, the design's: the slots resonate there
    double width = 0;             // a, mm
    double height = 0;            // b, mm
    double conductanceFactor = 0; // k of the disposition (2.09 one side, 3.5 both)
    double slotLength = 0;        // mm, slotHeight, round ends included
    double slotWidth = 0;         // mm, slotDiameter
    SlotFaces faces = SlotFaces::one;
    SlotEnds ends = SlotEnds::round;
    SlotCoupling coupling = SlotCoupling::mutual;
    double wall = 0; // mm, the walls' thickness: the outside the slots radiate from is (a + 2 wall) × (b + 2 wall)
    std::vector<ArraySlot> slots; // from the top; with both faces each place has a slot on either face
};

// Why a design's slots make no array: the run stopped (`input`), the slot
// count is not a whole number from 1 to slotLimit (`slots`, as read), or
// the search for the faces chosen found no offset (`noOffset`).
struct SlotArrayRefusal {
    enum class Kind { notRun, notWholeCount, noOffset };
    Kind kind;
    InputRefusal input{};
    double slots = 0;
    NoSlotOffset noOffset{};
};

// The array of `design` with slots on `faces`, or why there is none.
struct SlotArrayOutcome {
    std::optional<SlotArray> array;
    std::optional<SlotArrayRefusal> refusal;
};
SlotArrayOutcome slotArray(const Design &design, SlotFaces faces);

// The slots at one place along the guide: one, or two with both faces.
int slotsPerPlace(const SlotArray &array);

// The thin rectangle the slot models take for the array's slots
// (models/slotresonance): their length, width and offset, mm.
SlotShape modelledSlot(const SlotArray &array);

// Stevenson's normalised conductance (calc/guide) of a slot of the array `x`
// mm off the centre line, at frequency `f` GHz, with the array's k and the
// full-precision pi; and its part that depends on the frequency alone, all
// but sin²(pi x / a).
double slotConductance(const SlotArray &array, double f, double x);
double slotConductanceAtFrequency(const SlotArray &array, double f);

} // namespace quindra
