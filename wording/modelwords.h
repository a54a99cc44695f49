// The models' facts in words: why a design makes no array or no field
// model, a tolerance run's summary, a solver's run (its feed, its
// suspicions, the time it has left). Numbers with the decimal separator the
// caller shows, where the caller gives one.
#pragma once

#include "models/fieldmodel.h"
#include "models/simulation.h"
#include "models/slotarray.h"
#include "models/tolerance.h"
#include "models/tuning.h"

#include <string>

namespace quindra {

// Why a design's slots make no array (the diagrams' refusal).
std::string slotArrayRefusalText(const SlotArrayRefusal &refusal, char decimalSeparator);

// Why a design makes no field model; the template's words where its rules refuse.
std::string fieldModelRefusalText(const FieldModelRefusal &refusal, char decimalSeparator);

// What a builder reads of a tolerance run: the nominal design's VSWR, then
// what the random errors add to it: "il progetto ha ROS 1.47 alla frequenza
// di progetto; con ±0.2 mm (posizioni), ±0.2 mm (lunghezze), ±0.05 mm
// (larghezze) il ROS resta sotto 1.62 nel 95% dei casi (+0.15)". The
// nominal VSWR rounded to the hundredth, the 95 % one up to it
// (vswr95Shown), the difference of the two as shown.
std::string toleranceSummary(const ToleranceRun &run, char decimalSeparator);

// A systematic error as the builder makes it: "fessure tutte 0.2 mm più
// lunghe", "dima stampata 0.5% più grande".
std::string systematicErrorName(const ToleranceRun &run, SystematicError error, char decimalSeparator);

// How the run was fed: "porta TE10 nella guida" or "sonda coassiale in
// 416.3 mm di guida chiusa".
std::string feedDescription(const SimulationResults &results, char decimalSeparator);

// Why a run's result is suspect, its numbers with a point as the engine's.
std::string suspicionText(const Suspicion &suspicion);

// "circa 2 min 10 s", "circa 40 s".
std::string timeLeftText(double seconds);

// What --corrected cuts, beside the program's: "Fessure corrette dal
// modello: lunghezza 14.2124 mm, distanza dall'asse 2.064 mm (del programma
// 14.55 mm, 1.969 mm)"; and why there is none.
std::string correctedSlotsText(const CorrectedSlots &corrected, const SlotArray &program, char decimalSeparator);
std::string noCorrectedSlotsText();

} // namespace quindra
