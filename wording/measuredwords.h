// A measurement's reading in words: the diagnosis a builder acts on, and the
// names scripts read.
#pragma once

#include "models/measured.h"

#include <string>
#include <vector>

namespace quindra {

// The diagnosis, a sentence at a time: what the slots' cut or the launcher
// shows, and what to do, with the numbers; `launcher` as designed.
std::vector<std::string> measuredDiagnosis(const MeasuredReading &reading, const LauncherGeometry &launcher,
                                           char separator);

// The verdict's name for JSON: "asDesigned", "slotsShort", "slotsLong",
// "launcher", "notNear", "notExplained".
const char *measuredVerdictKey(MeasuredVerdict verdict);

} // namespace quindra
