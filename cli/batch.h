// Many designs in one run, one row each, written in their order as soon as
// they are computed: --batch reads them from standard input, --sweep makes
// them from a range of frequencies.
#pragma once

#include "cli/options.h"

#include <iosfwd>

namespace quindra::cli {

int runBatch(const Request &request, std::istream &in, std::ostream &out, std::ostream &err);
int runSweep(const Request &request, std::ostream &out, std::ostream &err);

// Whether a batch or a sweep has said on standard error, with its reason,
// that its output could not be written.
bool rowsOutputFailureReported();

} // namespace quindra::cli
