// The slots corrected by the model: a second set of slot dimensions beside
// the program's (which stay as they are), that a builder may choose to cut.
//
// The program's slots are 0.485 lambda0 long at every offset and placed by
// Stevenson's conductance with k = 2.09; the moment method of
// models/slotresonance finds such a slot resonating 2-3 % below f0, and a
// conductance at resonance that is not Stevenson's. The correction, in two
// steps:
//
// 1. Each slot alone (Stevenson's design procedure for a resonant array,
//    with the moment method's slot in place of his formula; R. S. Elliott,
//    "Antenna Theory and Design", 1981, sec. 8.5): the length l that
//    resonates at f0 at the offset x (resonantLength), and the offset where
//    the resonant conductances of the N places add up to the guide's
//    admittance,
//        N s G(l) sin²(pi x / a) = 1,
//    s the slots a place (1, or 2 with both faces), G(l) the conductance at
//    full offset of the slot that resonates (slotResonance); the two solved
//    in turn until the offset settles to a nanometre.
// 2. With the slots' mutual coupling (outside over the face, inside through
//    the guide's higher modes: models/match), the uniform length and offset
//    where the whole array's input admittance at f0 is 1 exactly, by
//    Newton's steps on the complex reflection from step 1's set. Elliott's
//    full procedure for coupled arrays (Elliott, "An improved design
//    procedure for small arrays of shunt slots", IEEE Trans. AP-31 (1983)
//    48-53) gives each slot a length and offset of its own so that each
//    one's active admittance is real; one length and offset for all keeps
//    the drilling as simple as the program's and leaves the edge slots'
//    small differences of excitation, which `uniformity` states (the
//    largest slot voltage over the smallest).
//
// Assumptions: those of the slot model (one mode, a thin wall, the TE10
// wave alone) and of the line (lossless, the slots evenly spaced as the
// program places them, the short where it puts it).
//
// Units: lengths in mm, frequencies in GHz.
#pragma once

#include "models/slotarray.h"

#include <complex>
#include <optional>

namespace quindra {

struct CorrectedSlots {
    double slotLength = 0; // mm, as drawn (round ends included, when the array's are round)
    double offset = 0;     // mm from the centre line, each slot on the program's side
    // What the model says of the array cut so, at f0: its input admittance
    // (normalised to the guide), and the largest over the smallest of the
    // slots' voltages.
    std::complex<double> inputAdmittance;
    double uniformity = 1;
};

struct TunedSlots {
    CorrectedSlots alone;   // step 1: each slot as if alone
    CorrectedSlots coupled; // step 2: with the slots' mutual coupling (the set to cut)
};

// The array with `corrected`'s length and offset in place of its own.
SlotArray withCorrectedSlots(const SlotArray &array, const CorrectedSlots &corrected);

// The corrected slots of `array` (its frequency, guide, faces and slot
// width); none when the slot model finds no resonant length or no offset
// within the guide (a conductance the slots cannot reach), or when
// Newton's steps do not settle.
std::optional<TunedSlots> tunedSlots(const SlotArray &array);

} // namespace quindra
