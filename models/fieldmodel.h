// The design as a field solver's model: the guide, the short at its top
// end, the slots at the template's places and sizes, the feed, the mesh
// rules and the band to simulate, written as the model file (model.json)
// that the solver's driver (quindra-openems.py) reads.
//
// Two feeds: a TE10 port in the guide below the slots, the guide running on
// into the absorber (the check of the slot array alone); or the coaxial
// probe of the design, its launcher's length and diameter at the template's
// place, in a piece of guide closed at both ends (the check of the whole
// antenna, as it will be cut).
//
// Units: lengths in mm, frequencies in GHz.
#pragma once

#include "calc/template.h"
#include "models/slotarray.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quindra {

// How fine the mesh is: cells to a wavelength at the highest frequency, and
// along each slot. "normal" follows the rules found to work (about 16 cells
// along a slot, lambda / 20 elsewhere); "coarse" is for a quick look.
enum class MeshDensity { coarse, normal, fine };

enum class FieldFeed { port, probe };

struct FieldModelOptions {
    SlotFaces faces = SlotFaces::one;
    MeshDensity mesh = MeshDensity::normal;
    int threads = 4; // the engine's, 1 .. 64
    FieldFeed feed = FieldFeed::port;
    std::optional<double> guideLength{};   // mm, the piece of guide of the probe feed; else the shortest that holds all
    std::optional<double> wallThickness{}; // mm; walls of no thickness without it
    std::optional<double> screwDepth{};    // mm the tuning screws stand into the guide (probe feed); flush without it
};

struct FieldSlot {
    double fromShort; // mm, the slot's middle below the closed top end
    double offset;    // mm from the centre line, signed
    double length;    // mm, slotHeight
    double width;     // mm, slotDiameter
    bool front;       // on the front face (else the back one)
};

// The coaxial launcher: its inner conductor standing into the guide from
// the front face, on the centre line.
struct FieldProbe {
    double fromShort; // mm, its axis below the closed top end
    double length;    // mm into the guide, launcherLength
    double diameter;  // mm, launcherDiameter
};

// A tuning screw: a rod of the template's mark on the centre line of the
// front face, standing `depth` into the guide (0: flush, no metal).
struct FieldScrew {
    double fromShort; // mm, its axis below the closed top end
    double diameter;  // mm, the template's mark: the design gives none
    double depth;     // mm into the guide
};

struct FieldModel {
    double frequency = 0; // GHz, the design's
    double low = 0;       // GHz, the band simulated
    double high = 0;
    double width = 0;  // a, mm
    double height = 0; // b, mm
    std::vector<FieldSlot> slots;
    FieldFeed feed = FieldFeed::port;
    double portFromShort = 0;        // mm: the TE10 port, a guide wavelength below the lowest slot
    std::optional<FieldProbe> probe; // the probe feed's launcher
    double guideLength = 0;          // mm: the probe feed's piece of guide, its bottom end closed too
    std::vector<FieldScrew> screws;  // the probe feed's tuning screws
    double wall = 0;                 // mm, the walls' thickness: 0 for sheets
    double air = 0;                  // mm of air round the guide before the absorbing boundary
    int cellsPerWavelength = 0;      // at the highest frequency
    int cellsAlongSlot = 0;
    double endCriteria = 1e-4; // the field energy's fall that ends the run: -40 dB
    int maxTimesteps = 0;
    int threads = 4;
};

// Why a design makes no model: its slots make no array, the template's
// rules refuse the piece of guide or the wall, or the screws would reach
// `height` (the guide's, mm) or more.
struct ScrewDepthRefusal {
    double height;
};
using FieldModelRefusal = std::variant<SlotArrayRefusal, TemplateRefusal, ScrewDepthRefusal>;

struct FieldModelOutcome {
    std::optional<FieldModel> model;
    std::optional<FieldModelRefusal> refusal;
};

// The model of `design`: the slot array's slots (on the chosen faces), the
// band of the catalogue row (or from 1.25 times the TE10 cut-off to 0.95 of
// the next mode's for a typed guide), always holding the design frequency.
// A length or a wall the template would refuse is refused with its words.
FieldModelOutcome fieldModel(const Design &design, const FieldModelOptions &options);

// The model file's text: one JSON object.
std::string fieldModelJson(const FieldModel &model);

// Whether two models are of one antenna: the same guide, frequency, slots
// (faces, places, offsets, sizes), feed, launcher, screws and walls, to the
// micrometre that the model file keeps. The mesh, the band and the threads
// may differ: they change how closely the solver looks, not what it looks at.
bool sameAntenna(const FieldModel &a, const FieldModel &b);

} // namespace quindra
