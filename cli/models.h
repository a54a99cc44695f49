// --pattern, --match and --tolerance: the theoretical models of one design,
// as CSV, plain lines or one JSON object.
#pragma once

#include "calc/design.h"
#include "cli/options.h"

#include <iosfwd>
#include <string>

namespace quindra::cli {

// Runs the model the request asks for on the completed `design`; the exit
// status. `inputAsJson` is the report's "input" member.
int runModel(const Request &request, const Design &design, const std::string &inputAsJson, std::ostream &out,
             std::ostream &err);

} // namespace quindra::cli
