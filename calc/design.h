// The design calculation of a slotted-waveguide antenna.
//
// Units everywhere: frequency in GHz, lengths in mm, beam width in degrees,
// gain in dB. Every quantity is an IEEE double and every operation is one
// double operation in the order written (the build forbids contraction into
// fused multiply-adds), so that results agree to the last digit.
#pragma once

#include "calc/bandcheck.h"
#include "calc/fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quindra {

// Where the slots are cut: on one broad face of the guide, or on both. Each
// has its own offset search: one face takes the search the window shows as
// "slots on one side only" (conductance factor 2.09), both faces the one of
// "slots on both sides of the guide" (3.5).
enum class SlotFaces { one, both };

// The inputs as the main window holds them; nothing parsed in advance.
struct DesignInput {
    int waveguidePosition = -1; // the catalogue row, -1 for a typed guide: its name and band, never its sizes
    std::string frequency;      // GHz
    std::string width;          // inner broad-wall width a, mm
    std::string height;         // inner narrow-wall height b, mm
    std::string slots;          // number of slots N

    bool operator==(const DesignInput &) const = default;
};

// What one slot-offset search yields.
struct SlotSearchOutcome {
    std::optional<double> offset; // mm, floor(1000 x) / 1000 of the first x that reaches the target
    double conductance = 0;       // r of the last pass (the failure's "Calcolato")
    double target = 0;            // t = 1 / N (the failure's "Impostato")
    int passes = 0;               // passes made
    double lastOffset = 0;        // mm, the running x of the last pass
};

// Follows a run step by step, as it goes: the window's progress bar and
// value labels, and its notice boxes. A run that no one follows is the same
// run (calculateDesign without steps).
class DesignSteps {
public:
    virtual ~DesignSteps() = default;
    // A percentage from the step table: 1, 10, 20 .. 90, 100.
    virtual void progress(int percent) = 0;
    // A field has just been stored with `value`.
    virtual void value(DesignField field, double value) = 0;
    // The search for `faces` found no offset; `outcome` is how it ended. The
    // run goes on with its next step when this returns.
    virtual void searchFailed(SlotFaces faces, const SlotSearchOutcome &outcome) = 0;
};

// The conductance factor of each search.
double slotConductanceFactor(SlotFaces faces); // 2.09 or 3.5

// The slot-offset search. lambda0, lambdaG unrounded (mm), a and b the inner
// width and height (mm), k the conductance factor, t the target conductance.
// x steps as a running sum from 0.001 to 70 mm inclusive. The outcome is the
// loop's, pass for pass; most of the passes are skipped where the conductance
// is known to rise with x. searchSlotOffsetPassByPass makes every pass.
SlotSearchOutcome searchSlotOffset(double lambda0, double lambdaG, double a, double b, double k, double t);
SlotSearchOutcome searchSlotOffsetPassByPass(double lambda0, double lambdaG, double a, double b, double k, double t);

// The four numbers a run reads from the texts (first comma as a point for
// frequency, width and height; slots read unchanged).
struct DesignNumbers {
    double frequency = 0; // f, GHz
    double width = 0;     // a, mm
    double height = 0;    // b, mm
    double slots = 0;     // N
};
DesignNumbers readDesignNumbers(const DesignInput &input);

// Why a run ends before anything is computed, in the order the checks run:
// frequency, width, height and slot count must each be a finite number
// greater than 0; the frequency must lie above the guide's cut-off
// (300 / f < 2 a); and every value the run would store must be finite.
struct InputRefusal {
    enum class Kind {
        frequency,  // not a number above 0
        width,      // not a number above 0
        height,     // not a number above 0
        slots,      // not a number above 0
        cutOff,     // at or below the guide's cut-off
        outOfRange, // finite inputs whose results do not fit in a double
    };
    Kind kind;
    double cutOff = 0; // GHz, 150 / a: for `cutOff` only

    bool operator==(const InputRefusal &) const = default;
};

// The first check that `input` fails, or nothing.
std::optional<InputRefusal> validateDesignInput(const DesignInput &input);

// One run of the calculation, whole: what went in, what was read, what came
// out, and everything said on the way. Every consumer (the window, the
// drilling template, the command line) takes this value; none reads the
// texts again or runs a search again.
struct Design {
    DesignInput input;                                        // the texts as typed
    DesignNumbers numbers;                                    // as the run read them
    std::optional<InputRefusal> refusal;                      // what stopped the run; absent when it ran
    std::optional<DesignResult> result;                       // a completed run's values
    std::array<std::optional<SlotSearchOutcome>, 2> searches; // by SlotFaces; absent when the run stopped first
    std::vector<BandCheck> checks;                            // the band check of a completed run

    bool completed() const { return result.has_value(); }
    // The search for `faces`; only in a completed run.
    const SlotSearchOutcome &search(SlotFaces faces) const { return *searches[static_cast<std::size_t>(faces)]; }
    // The searches that found no offset, in the order they ran (one face first).
    std::vector<SlotFaces> failedSearches() const;
    // The first warning of the band check, if any.
    const BandCheck *firstWarning() const;
};

// Runs the whole calculation synchronously: progress 1 and 10, the
// validation, then progress 20 .. 90 each followed by the values of its step
// as they are stored (and the failure of a search), then 100. A failed
// validation reports nothing after 10. The run says nothing in words: each
// front end words its facts in the language and with the decimal separator
// it shows.
Design calculateDesign(const DesignInput &input, DesignSteps &steps);
Design calculateDesign(const DesignInput &input);
// The same run of numbers that were never texts (a sweep's frequencies):
// `input` holds the texts that stand for them in the reports, and is not
// read again.
Design calculateDesign(const DesignInput &input, const DesignNumbers &numbers);

// How many runs this process has made so far, from every thread: a redraw
// that should reuse a design is checked by it.
long long designRunCount();

} // namespace quindra
