// Reading and writing numbers the way the whole program does it.
//
// Every function here is independent of the process locale: the only decimal
// separator readNumber knows is ".", and the writers take the separator they
// should put in as an argument (the window passes the user's, the command
// line passes ".").
#pragma once

#include <string>
#include <string_view>

namespace quindra {

// Reads a number from the start of `text` (UTF-8).
//
// - Blanks, tabs and line feeds are skipped anywhere, even between digits:
//   "1 0.5" reads as 10.5.
// - An optional "+" or "-", digits with at most one "." (a comma ends the
//   number), then an optional exponent: "E", "e", "D" or "d", an optional sign
//   and at least one digit. An exponent marker without digits is not part of
//   the number ("2e" reads as 2).
// - "&H" or "&O" (either letter case) read the rest as a hexadecimal or octal
//   integer. Such a value is never negative: the digits are an unsigned 64-bit
//   integer, given as the nearest double; more digits than 64 bits can hold
//   give +infinity, which the calculation rejects like any number too large
//   for a double. A sign before "&" is not a number (gives 0), and "&H"
//   without digits gives 0.
// - Reading stops at the first character that does not fit; what was read so
//   far is the value. A text that does not begin with a number gives 0.
// - A decimal number too large for a double (such as "1E400") gives
//   +/-infinity; one too small gives 0 (or the nearest subnormal).
double readNumber(std::string_view text);

// Writes `value` as result labels and preset boxes show it: rounded to 15
// significant digits, plain decimal form, no thousands separators, no trailing
// zeros or trailing separator, "-" before negatives, "0" before the separator
// of values between -1 and 1. Values whose rounded decimal exponent lies
// outside -4 .. 14 (never reached by a design) are written as mantissa, "E",
// sign and at least two exponent digits: 1.5E+20, 1E-05. Zero (also -0) is
// "0"; the non-finite values, which the calculation never stores, are "inf",
// "-inf" and "nan".
std::string formatNumber(double value, char decimalSeparator);

// Writes `value` for the slot-search notices: a blank before values of zero or
// more, "-" before negatives, then the digits of formatNumber with "." and no
// "0" before the point: 0.5 gives " .5", 1.25 gives " 1.25", -0.5 gives "-.5".
std::string formatNumberForMessage(double value);

// Replaces the first comma (only the first) of `text` by a point: the
// decimal-comma rule of the frequency, width and height boxes.
std::string firstCommaAsPoint(std::string_view text);

// `text` read as the frequency, width and height boxes read theirs:
// readNumber after firstCommaAsPoint.
double readBoxNumber(std::string_view text);

// Whether the whole of `text` is one finite decimal number, as a box reads it
// (the first comma a point): a sign, digits with at most one point, an
// exponent; blanks around it. "nan", "inf", "abc" or "1e400" are not, nor is
// a number with more after it: readNumber would read them as 0, infinity or
// the start alone. For the inputs that have no rule of their own to keep.
bool isNumberText(std::string_view text);

} // namespace quindra
