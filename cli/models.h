// --pattern, --match and --tolerance: the theoretical models of one design,
// as CSV, plain lines or one JSON object.
#pragma once

#include "calc/design.h"
#include "cli/options.h"
#include "models/tuning.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace quindra::cli {

// Runs the model the request asks for on the completed `design`; the exit
// status. `inputAsJson` is the report's "input" member.
int runModel(const Request &request, const Design &design, const std::string &inputAsJson, std::ostream &out,
             std::ostream &err);

// The slots the model corrects in `array` (--corrected), said on `err`
// beside the program's; none, and why on `err`, when the model finds none.
std::optional<CorrectedSlots> correctedSlots(const SlotArray &array, std::ostream &err);

} // namespace quindra::cli
