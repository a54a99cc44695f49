// A one-port reflection as network analysers and their programs save it,
// read and written.
//
// Read:
// - Touchstone version 1 (.s1p; S11 of a .s2p). Lines end in LF, CR LF or
//   CR; "!" starts a comment, to the end of its line; blank lines and tabs
//   count for nothing; letter case counts for nothing. The option line
//   "# [unit] [parameter] [format] [R n]", its words in any order, each
//   one's default where it is missing (GHz, S, MA, R 50), is the first line
//   that is neither blank nor a comment, and only the first one counts; a
//   file without one takes the defaults. Units HZ, KHZ, MHZ, GHZ; the
//   parameter must be S; formats RI (real, imaginary), MA (magnitude,
//   angle in degrees), DB (20 log10 magnitude, angle). Each data line holds
//   whole points: a frequency and S11 (one port: several points a line
//   where a writer puts them so), or a frequency and S11 S21 S12 S22 (two
//   ports, one point a line; S11 taken).
// - Touchstone version 2 keywords for one- and two-port data: "[Version]
//   2.0", the option line, "[Number of Ports] n", "[Two-Port Data Order]",
//   "[Number of Frequencies] n" (checked against the points read),
//   "[Reference] z" (the port's impedance, in place of R), "[Network Data]"
//   before the points and "[End]" (or "[Noise Data]") after them; other
//   keywords are passed over.
// - CSV as NanoVNA programs export it: a line of names (optional), then
//   frequency, S11 real, S11 imaginary in Hz; a header naming dB takes the
//   second and third columns as dB and angle, one naming kHz, MHz or GHz
//   takes the frequency in that unit.
// Every point is referred to 50 ohm: a reference impedance R other than
// 50 ohm is renormalised, z = R (1 + G) / (1 - G), G50 = (z - 50) / (z + 50).
// Frequencies must rise strictly. A line longer than 64 KiB, or more than
// maxMeasuredPoints points, is refused: the reader streams and keeps the
// points alone.
//
// Written: Touchstone version 1, "# GHz S RI R 50", one point a line, the
// frequency in GHz and S11's real and imaginary parts each in the shortest
// decimal that reads back to the same double; "!" lines first.
#pragma once

#include "models/measured.h"

#include <complex>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quindra {

enum class MeasurementLayout {
    touchstone1,
    touchstone2,
    csv,
};

struct Measurement {
    MeasurementLayout layout = MeasurementLayout::touchstone1;
    int ports = 1;
    double referenceImpedance = 50; // ohm, as the file gave it
    bool renormalised = false;      // true when that was not 50 ohm
    std::vector<ReflectionPoint> points;
};

// Why a file is no measurement, and the line (from 1) that says it; line 0
// for what is wrong with the file as a whole (no points, a count that does
// not hold, nothing readable).
enum class MeasurementFault {
    unreadable,       // the stream failed
    notAMeasurement,  // a line that is none of the formats' lines
    notSParameters,   // Y, Z, H or G parameters
    unsupportedPorts, // three ports or more
    missingColumn,    // a point without all its numbers
    extraColumn,      // a line with numbers beyond its points
    notANumber,       // a NaN, an infinity or a word where a number belongs
    outOfOrder,       // a frequency not above the one before
    lineTooLong,      // beyond 64 KiB
    tooManyPoints,    // beyond maxMeasuredPoints
    noPoints,         // nothing to draw
    countDiffers,     // [Number of Frequencies] and the points differ
    badImpedance,     // a reference impedance that is not a positive number
};

struct MeasurementRefusal {
    MeasurementFault fault;
    long line = 0;
};

inline constexpr std::size_t maxMeasuredPoints = 1'000'000;
inline constexpr std::size_t maxMeasuredLine = 64 * 1024; // bytes

// `ports` from the file's name where it says (".s1p" 1, ".s2p" 2); 0 where
// it does not, and then the first data line's width decides (3 numbers a
// point for one port, 9 for two).
std::variant<Measurement, MeasurementRefusal> readMeasurement(std::istream &in, int ports = 0);

// The ports a file's name gives (".s1p", ".s2p" in any letter case), else 0.
int portsFromName(const std::string &name);

// A curve as Touchstone version 1 text, `comments` as "!" lines first.
std::string touchstoneText(const std::vector<ReflectionPoint> &points, const std::vector<std::string> &comments);

} // namespace quindra
