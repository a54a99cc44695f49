// The design calculation of a slotted-waveguide antenna.
//
// Units everywhere: frequency in GHz, lengths in mm, beam width in degrees,
// gain in dB. Every quantity is an IEEE double and every operation is one
// double operation in the order written (the build forbids contraction into
// fused multiply-adds), so that results agree to the last digit.
#pragma once

#include "calc/phrase.h"

#include "calc/bandcheck.h"
#include "calc/fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quindra {

// The two searches: slots on one side of the centre line, or on both.
enum class SlotSide { oneSide, twoSides };

// The inputs as the main window holds them; nothing parsed in advance.
struct DesignInput {
    int waveguideIndex = -1; // catalogue position, -1 for none: read only by the band check, for the row's own band
    std::string frequency;   // GHz
    std::string width;       // inner broad-wall width a, mm
    std::string height;      // inner narrow-wall height b, mm
    std::string slots;       // number of slots N

    bool operator==(const DesignInput &) const = default;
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
    // The search of `side` found no offset; `notice` says why. The run goes
    // on with its next step when this returns.
    virtual void searchFailed(SlotSide side, const std::string &notice) = 0;
};

// What one slot-offset search yields.
struct SlotSearchOutcome {
    std::optional<double> offset; // mm, floor(1000 x) / 1000 of the first x that reaches the target
    double conductance = 0;       // r of the last pass (the failure's "Calcolato")
    double target = 0;            // t = 1 / N (the failure's "Impostato")
    int passes = 0;               // passes made
    double lastOffset = 0;        // mm, the running x of the last pass
};

// The conductance factor of each search.
double slotConductanceFactor(SlotSide side); // 2.09 or 3.5

// The slot-offset search. lambda0, lambdaG unrounded (mm), a and b the inner
// width and height (mm), k the conductance factor, t the target conductance.
// x steps as a running sum from 0.001 to 70 mm inclusive.
SlotSearchOutcome searchSlotOffset(double lambda0, double lambdaG, double a, double b, double k, double t);

// The notice text of a failed search.
std::string slotSearchNotice(SlotSide side, const SlotSearchOutcome &outcome);

// The four numbers a run reads from the texts (first comma as a point for
// frequency, width and height; slots read unchanged).
struct DesignNumbers {
    double frequency = 0; // f, GHz
    double width = 0;     // a, mm
    double height = 0;    // b, mm
    double slots = 0;     // N
};
DesignNumbers readDesignNumbers(const DesignInput &input);

// The messages that end a run before anything is computed.
namespace messages {
inline constexpr const char *frequency = QUINDRA_PHRASE("Progetto", "Dati Errati o Mancanti per il campo Frequenza");
inline constexpr const char *width = QUINDRA_PHRASE("Progetto", "Dati Errati o Mancanti per il campo Larghezza Guida");
inline constexpr const char *height = QUINDRA_PHRASE("Progetto", "Dati Errati o Mancanti per il campo Altezza Guida");
inline constexpr const char *slots = QUINDRA_PHRASE("Progetto", "Dati Errati o Mancanti per il campo N° Fessure");
// %1: the cut-off frequency 150 / a (GHz).
inline constexpr const char *cutOff = QUINDRA_PHRASE(
    "Progetto", "Dati Errati per il campo Frequenza - La Frequenza deve superare la frequenza di taglio della Guida (%1 GHz)");
// Finite inputs whose results do not fit in a double.
inline constexpr const char *outOfRange =
    QUINDRA_PHRASE("Progetto", "Dati Errati - I dati inseriti portano a valori fuori dai limiti di calcolo");
} // namespace messages

// Checks the inputs in order and returns the message of the first check that
// fails: frequency, width, height and slot count must each be a finite number
// greater than 0; the frequency must lie above the guide's cut-off
// (300 / f < 2 a); and every value the run would store must be finite.
// `decimalSeparator` writes the cut-off frequency in its message.
std::optional<std::string> validateDesignInput(const DesignInput &input, char decimalSeparator = '.');

// One run of the calculation, whole: what went in, what was read, what came
// out, and everything said on the way. Every consumer (the window, the
// drilling template, the command line) takes this value; none reads the
// texts again or runs a search again.
struct Design {
    DesignInput input;                                        // the texts as typed
    DesignNumbers numbers;                                    // as the run read them
    char decimalSeparator = '.';                              // of the numbers in the message and the checks
    std::string message;                                      // what stopped the run; empty when completed
    std::optional<DesignResult> result;                       // a completed run's values
    std::array<std::optional<SlotSearchOutcome>, 2> searches; // by SlotSide; absent when the run stopped first
    std::vector<std::string> notices;                         // the failed searches' notices, in order
    std::vector<BandCheck> checks;                            // the band check of a completed run

    bool completed() const { return result.has_value(); }
    // The search of `side`; only in a completed run.
    const SlotSearchOutcome &search(SlotSide side) const { return *searches[static_cast<std::size_t>(side)]; }
    // The first warning of the band check, if any.
    std::optional<std::string> firstWarning() const;
};

// Runs the whole calculation synchronously: progress 1 and 10, the
// validation, then progress 20 .. 90 each followed by the values of its step
// as they are stored (and the failure of a search), then 100. A failed
// validation reports nothing after 10. `decimalSeparator` writes the numbers
// of the cut-off message and of the band check.
Design calculateDesign(const DesignInput &input, DesignSteps &steps, char decimalSeparator = '.');
Design calculateDesign(const DesignInput &input, char decimalSeparator = '.');
// The same run of numbers that were never texts (a sweep's frequencies):
// `input` holds the texts that stand for them in the reports, and is not
// read again.
Design calculateDesign(const DesignInput &input, const DesignNumbers &numbers, char decimalSeparator = '.');

} // namespace quindra
