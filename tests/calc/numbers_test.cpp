/*
 * Tests the conversion between numbers and text in both directions. Tables of inputs with exact
 * expected results drive the reader and the formatter, one parameterised test per row. Plain tests
 * add a foreign global locale, infinities and NaN, the form used in messages, and the change of a
 * comma into a point. The last test joins the pieces: a value written with either separator must
 * read back as the very same double.
 */
#include "calc/numbers.h"

#include <gtest/gtest.h>

#include <locale>
#include <ostream>
#include <cmath>
#include <limits>
#include <string>

namespace quindra {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char *text;
    double expected;
};

// GoogleTest finds this overload by the argument's namespace when it prints a parameter; without
// it the struct would show as raw bytes. The quotes make blanks and empty text visible.
void PrintTo(const ReadCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class ReadNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsTheLeadingNumber) {
    const ReadCase &c = GetParam();
    const double got = readNumber(c.text);
    // The nearest double exactly, not merely close.
    EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
}

// 0.0001E-320 is 1e-324, under half the smallest subnormal double (about 4.9e-324), so it rounds
// to 0; a zero mantissa stays 0 however large its exponent. Sixteen hexadecimal F digits make 2^64
// - 1, whose nearest double is 2^64, and a seventeenth digit gives infinity.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadNumber,
    testing::Values(
        // The examples of the rules.
        ReadCase{"22.86", 22.86}, ReadCase{"10.5 GHz", 10.5}, ReadCase{"1 0.5", 10.5}, ReadCase{"10,5", 10},
        ReadCase{"abc", 0}, ReadCase{"", 0},
        // Blanks, tabs and line feeds anywhere; other white space ends the number.
        ReadCase{"  \t\n 12", 12}, ReadCase{"1\t2\n3", 123}, ReadCase{"- 5", -5}, ReadCase{"1 . 5", 1.5},
        ReadCase{"1\r2", 1},
        // Sign and point.
        ReadCase{"+7", 7}, ReadCase{"-3", -3}, ReadCase{".5", 0.5}, ReadCase{"-.25", -0.25}, ReadCase{"5.", 5},
        ReadCase{".", 0}, ReadCase{"-", 0}, ReadCase{"+-5", 0}, ReadCase{"--5", 0}, ReadCase{"1.2.3", 1.2},
        // Exponents, with all four markers; a marker without digits is not read.
        ReadCase{"1E3", 1000}, ReadCase{"1e-3", 0.001}, ReadCase{"2.5D2", 250}, ReadCase{"2.5d+2", 250},
        ReadCase{"1 e 2", 100}, ReadCase{"2e", 2}, ReadCase{"2e+", 2}, ReadCase{"2ex", 2}, ReadCase{"1e2e3", 100},
        ReadCase{"e5", 0},
        // Out of the range of a double.
        ReadCase{"1E400", inf}, ReadCase{"-1E400", -inf}, ReadCase{"1E-400", 0}, ReadCase{"0.0001E-320", 0},
        ReadCase{"123456789e99999999999999999999", inf}, ReadCase{"0.000e99999", 0},
        // Hexadecimal and octal integers.
        ReadCase{"&H10", 16}, ReadCase{"&hff", 255}, ReadCase{"&HFFFF", 65535}, ReadCase{"&O17", 15},
        ReadCase{"&o 7 7", 63}, ReadCase{"&H1G", 1}, ReadCase{"&O8", 0}, ReadCase{"&H", 0}, ReadCase{"&X1", 0},
        ReadCase{"-&H10", 0}, ReadCase{"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        ReadCase{"&H10000000000000000", inf}, ReadCase{"&H1.5", 1},
        // Non-ASCII text ends the number.
        ReadCase{"12°", 12}, ReadCase{"λ", 0}));

// A C++ locale whose decimal separator is a comma: reading and writing must
// not follow it.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The char of value 3 asks for groups of three digits, so a stream that took this locale would
    // write 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberRules, IgnoreTheGlobalLocale) {
    // The locale owns the facet, so there is no delete here. The checks below are EXPECT, not
    // ASSERT, which would return early and leave the comma locale in place for later tests in this
    // process.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    EXPECT_EQ(readNumber("22.86"), 22.86);
    EXPECT_EQ(readNumber("1234.5"), 1234.5);
    EXPECT_EQ(formatNumber(19.8775, '.'), "19.8775");
    EXPECT_EQ(formatNumber(1234.5, '.'), "1234.5");
    std::locale::global(saved);
}

struct FormatCase {
    double value;
    const char *point;
    const char *comma;
};

void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.point; }

class FormatNumber : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, WritesAsTheWindowShows) {
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatNumber(c.value, '.'), c.point);
    EXPECT_EQ(formatNumber(c.value, ','), c.comma);
}

// Fifteen significant digits are kept and trailing zeros dropped, so 2/3 ends in a rounded 7.
// Plain notation holds down to 0.0001; 0.00001 takes an exponent, written with a sign and at least
// two digits. Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Rules, FormatNumber,
    testing::Values(FormatCase{30, "30", "30"}, FormatCase{0.6, "0.6", "0,6"},
                    FormatCase{19.8775, "19.8775", "19,8775"},
                    FormatCase{1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
                    FormatCase{2.0 / 3.0, "0.666666666666667", "0,666666666666667"},
                    // A few units in the last place away from 29.81625.
                    FormatCase{std::nextafter(std::nextafter(29.81625, 100.0), 100.0), "29.81625", "29,81625"},
                    FormatCase{std::nextafter(29.81625, 0.0), "29.81625", "29,81625"}, FormatCase{-4.5, "-4.5", "-4,5"},
                    FormatCase{-0.25, "-0.25", "-0,25"}, FormatCase{0.0, "0", "0"}, FormatCase{-0.0, "0", "0"},
                    FormatCase{165.1, "165.1", "165,1"}, FormatCase{1000, "1000", "1000"},
                    FormatCase{123456789012345.0, "123456789012345", "123456789012345"},
                    FormatCase{999999999999999.4, "999999999999999", "999999999999999"},
                    // Rounding to 15 digits can carry into a new exponent.
                    FormatCase{999999999999999.9, "1E+15", "1E+15"}, FormatCase{1.5e20, "1.5E+20", "1,5E+20"},
                    FormatCase{0.0001, "0.0001", "0,0001"}, FormatCase{0.00012345, "0.00012345", "0,00012345"},
                    FormatCase{0.00001, "1E-05", "1E-05"}, FormatCase{-2.5e-7, "-2.5E-07", "-2,5E-07"},
                    FormatCase{1e-300, "1E-300", "1E-300"},
                    FormatCase{1.7976931348623157e308, "1.79769313486232E+308", "1,79769313486232E+308"}));

TEST(FormatNumber, NonFiniteValuesHaveAName) {
    EXPECT_EQ(formatNumber(inf, '.'), "inf");
    EXPECT_EQ(formatNumber(-inf, '.'), "-inf");
    EXPECT_EQ(formatNumber(std::nan(""), '.'), "nan");
}

// The first character is the sign's place: a blank from zero upwards, a minus below. The zero
// before the point goes, but a lone 0 keeps its digit.
TEST(FormatNumberForMessage, BlankOrMinusAndNoLeadingZero) {
    EXPECT_EQ(formatNumberForMessage(0.5), " .5");
    EXPECT_EQ(formatNumberForMessage(0.27), " .27");
    EXPECT_EQ(formatNumberForMessage(1.0 / 6.0), " .166666666666667");
    EXPECT_EQ(formatNumberForMessage(1.25), " 1.25");
    EXPECT_EQ(formatNumberForMessage(0.453), " .453");
    EXPECT_EQ(formatNumberForMessage(0), " 0");
    EXPECT_EQ(formatNumberForMessage(-0.5), "-.5");
    EXPECT_EQ(formatNumberForMessage(-12.5), "-12.5");
    EXPECT_EQ(formatNumberForMessage(0.0001), " .0001");
    EXPECT_EQ(formatNumberForMessage(2.5e20), " 2.5E+20");
}

TEST(FirstCommaAsPoint, ReplacesOnlyTheFirstComma) {
    EXPECT_EQ(firstCommaAsPoint("2,45"), "2.45");
    EXPECT_EQ(firstCommaAsPoint("1,234,5"), "1.234,5");
    EXPECT_EQ(firstCommaAsPoint("22.86"), "22.86");
    EXPECT_EQ(firstCommaAsPoint(""), "");
}

TEST(FormatThenRead, EveryPresetComesBackExactlyUnderBothSeparators) {
    // These values have far fewer than 15 significant digits, so formatNumber gives back the same
    // short decimal, and reading finds its nearest double again. 1.0 / 3.0 would not return: its
    // 15 threes name another double.
    for (double v : {165.1, 82.55, 109.22, 54.61, 72.136, 34.036, 19.28, 9.525, 4.318, 10.668, 0.61696}) {
        EXPECT_EQ(readNumber(formatNumber(v, '.')), v);
        // readNumber stops at a comma: without the replacement "165,1" would come back as 165.
        EXPECT_EQ(readNumber(firstCommaAsPoint(formatNumber(v, ','))), v);
    }
}

} // namespace
} // namespace quindra
