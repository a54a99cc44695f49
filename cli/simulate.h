// --simulate: the design checked in the field solver, its figures beside the
// program's.
#pragma once

#include "calc/design.h"
#include "cli/options.h"

#include <QString>

#include <iosfwd>
#include <string>

namespace quindra::cli {

// Writes the model of the completed `design` into `folder`, runs it (unless
// --no-run) and reports; the exit status. Interrupted (SIGINT, SIGTERM), it
// ends the solver and leaves no result.
int runSimulation(const Request &request, const Design &design, const QString &folder, const std::string &inputAsJson,
                  std::ostream &out, std::ostream &err);

} // namespace quindra::cli
