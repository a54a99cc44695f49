// A measurement file as the user names it: read through the safe reader
// (a regular file only, never a pipe or a device), its ports from its name,
// what is wrong with it said in words.
#pragma once

#include "files/touchstone.h"

#include <QString>

#include <optional>

namespace quindra {

struct MeasurementFileOutcome {
    std::optional<Measurement> measurement;
    QString problem; // why there is none, in the language of the moment
};

MeasurementFileOutcome readMeasurementFile(const QString &path);

// What is wrong with the file at `path`, its line named.
QString measurementRefusalText(const MeasurementRefusal &refusal, const QString &path);

// The file dialogs' filters for a measurement: Touchstone, CSV, any file.
QString measurementFilters();

} // namespace quindra
