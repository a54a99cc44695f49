// The models' facts in words: why a design makes no array or no field
// model, a tolerance run's summary, a solver's run (its feed, its
// suspicions, the time it has left). Numbers with the decimal separator the
// caller shows, where the caller gives one.
#pragma once

#include "models/fieldmodel.h"
#include "models/simulation.h"
#include "models/slotarray.h"
#include "models/tolerance.h"

#include <string>

namespace quindra {

// Why a design's slots make no array (the diagrams' refusal).
std::string slotArrayRefusalText(const SlotArrayRefusal &refusal, char decimalSeparator);

// Why a design makes no field model; the template's words where its rules refuse.
std::string fieldModelRefusalText(const FieldModelRefusal &refusal, char decimalSeparator);

// What a builder reads of a tolerance run: "con ±0.2 mm il ROS resta sotto
// 1.07 nel 95% dei casi".
std::string toleranceSummary(const ToleranceRun &run, char decimalSeparator);

// How the run was fed: "porta TE10 nella guida" or "sonda coassiale in
// 416.3 mm di guida chiusa".
std::string feedDescription(const SimulationResults &results, char decimalSeparator);

// Why a run's result is suspect, its numbers with a point as the engine's.
std::string suspicionText(const Suspicion &suspicion);

// "circa 2 min 10 s", "circa 40 s".
std::string timeLeftText(double seconds);

} // namespace quindra
