// Measured reflections read from the files instruments write, and the
// Touchstone text written for the program's own curves.
#include "files/touchstone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace quindra {
namespace {

struct Expected {
    double frequency; // GHz
    double re, im;
};

std::complex<double> degrees(double magnitude, double angle) {
    return std::polar(magnitude, angle * std::numbers::pi / 180);
}

std::variant<Measurement, MeasurementRefusal> read(const std::string &text, int ports = 0) {
    std::istringstream in(text);
    return readMeasurement(in, ports);
}

TEST(Touchstone, ReadsEveryUnitFormatAndLayout) {
    const std::complex<double> ma = degrees(0.5, -30), db = degrees(std::pow(10.0, -6.0 / 20), 45);
    struct Case {
        const char *name;
        std::string text;
        int ports;
        MeasurementLayout layout;
        std::vector<Expected> points;
    };
    const std::vector<Case> cases{
        {"Hz, RI",
         "# Hz S RI R 50\n10000000000 0.1 -0.2\n10010000000 0.3 0.4\n",
         0,
         MeasurementLayout::touchstone1,
         {{10, 0.1, -0.2}, {10.01, 0.3, 0.4}}},
        {"kHz, MA",
         "# kHz S MA R 50\n10000000 0.5 -30\n",
         0,
         MeasurementLayout::touchstone1,
         {{10, ma.real(), ma.imag()}}},
        {"MHz, DB", "# MHz S DB R 50\n10000 -6 45\n", 0, MeasurementLayout::touchstone1, {{10, db.real(), db.imag()}}},
        {"no option line: GHz, MA, 50 ohm",
         "10 0.5 -30\n",
         0,
         MeasurementLayout::touchstone1,
         {{10, ma.real(), ma.imag()}}},
        {"options in any order and case, comments, blanks, tabs, CR LF",
         "! NanoVNA\r\n\r\n#\tr 50 ri ghz s ! trailing\r\n\t10\t0.1\t-0.2 ! a point\r\n",
         0,
         MeasurementLayout::touchstone1,
         {{10, 0.1, -0.2}}},
        {"old Mac line ends (CR)",
         "# GHz S RI R 50\r10 0.1 -0.2\r10.5 0.2 0\r",
         0,
         MeasurementLayout::touchstone1,
         {{10, 0.1, -0.2}, {10.5, 0.2, 0}}},
        {"two points a line",
         "# GHz S RI R 50\n10 0.1 -0.2 10.5 0.2 0\n",
         1,
         MeasurementLayout::touchstone1,
         {{10, 0.1, -0.2}, {10.5, 0.2, 0}}},
        {"a second option line passed over",
         "# GHz S RI R 50\n# Hz S MA R 75\n10 0.1 -0.2\n",
         0,
         MeasurementLayout::touchstone1,
         {{10, 0.1, -0.2}}},
        {"two ports: S11 of each line",
         "# GHz S RI R 50\n10 0.1 -0.2 0.9 0 0.9 0 0.05 0.01\n11 0.2 0.1 0.8 0 0.8 0 0.05 0.01\n",
         0,
         MeasurementLayout::touchstone1,
         {{10, 0.1, -0.2}, {11, 0.2, 0.1}}},
        {"version 2, one port",
         "! written by hand\n[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
         "[Network Data]\n10 0.1 -0.2\n11 0.2 0.1\n[End]\n",
         0,
         MeasurementLayout::touchstone2,
         {{10, 0.1, -0.2}, {11, 0.2, 0.1}}},
        {"version 2, two ports in 21_12 order",
         "[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Network Data]\n"
         "10 0.1 -0.2 0.9 0 0.9 0 0.05 0.01\n[Noise Data]\n4 1.2 0.5 20 0.3\n",
         0,
         MeasurementLayout::touchstone2,
         {{10, 0.1, -0.2}}},
        {"NanoVNA CSV, real and imaginary, Hz",
         "frequency,s11_re,s11_im\n10000000000,0.1,-0.2\n10500000000,0.2,0\n",
         0,
         MeasurementLayout::csv,
         {{10, 0.1, -0.2}, {10.5, 0.2, 0}}},
        {"NanoVNA CSV, dB and angle, MHz",
         "Frequency (MHz), S11 (dB), S11 (deg)\n10000, -6, 45\n",
         0,
         MeasurementLayout::csv,
         {{10, db.real(), db.imag()}}},
        {"CSV without names, a further column",
         "10000000000,0.1,-0.2,0.9\n",
         0,
         MeasurementLayout::csv,
         {{10, 0.1, -0.2}}},
    };
    for (const Case &c : cases) {
        const auto outcome = read(c.text, c.ports);
        ASSERT_TRUE(std::holds_alternative<Measurement>(outcome))
            << c.name << ": fault " << static_cast<int>(std::get<MeasurementRefusal>(outcome).fault) << " at line "
            << std::get<MeasurementRefusal>(outcome).line;
        const Measurement &m = std::get<Measurement>(outcome);
        EXPECT_EQ(m.layout, c.layout) << c.name;
        EXPECT_FALSE(m.renormalised) << c.name;
        ASSERT_EQ(m.points.size(), c.points.size()) << c.name;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(m.points[i].frequency, c.points[i].frequency, 1e-12) << c.name << " point " << i;
            EXPECT_NEAR(m.points[i].s11.real(), c.points[i].re, 1e-12) << c.name << " point " << i;
            EXPECT_NEAR(m.points[i].s11.imag(), c.points[i].im, 1e-12) << c.name << " point " << i;
        }
    }
}

TEST(Touchstone, RenormalisesAnotherReferenceTo50Ohm) {
    // 75 ohm: a 75 ohm load reflects nothing there and 0.2 at 50 ohm; an
    // open stays an open.
    for (const char *text : {"# GHz S RI R 75\n10 0 0\n11 1 0\n",
                             "[Version] 2.0\n# GHz S RI\n[Number of Ports] 1\n[Reference] 75\n[Network Data]\n"
                             "10 0 0\n11 1 0\n",
                             "[Version] 2.0\n# GHz S RI\n[Number of Ports] 1\n[Reference]\n75\n[Network Data]\n"
                             "10 0 0\n11 1 0\n"}) {
        const auto outcome = read(text);
        ASSERT_TRUE(std::holds_alternative<Measurement>(outcome)) << text;
        const Measurement &m = std::get<Measurement>(outcome);
        EXPECT_TRUE(m.renormalised);
        EXPECT_EQ(m.referenceImpedance, 75);
        EXPECT_NEAR(m.points[0].s11.real(), 0.2, 1e-15);
        EXPECT_NEAR(m.points[0].s11.imag(), 0, 1e-15);
        EXPECT_EQ(m.points[1].s11, std::complex<double>(1, 0));
    }
    // A reactive point: z = 75 (1 + G) / (1 - G) and back at 50 ohm.
    const std::complex<double> g(0.3, -0.4), z = 75.0 * (1.0 + g) / (1.0 - g), expected = (z - 50.0) / (z + 50.0);
    const auto m = std::get<Measurement>(read("# GHz S RI R 75\n10 0.3 -0.4\n"));
    EXPECT_NEAR(std::abs(m.points[0].s11 - expected), 0, 1e-15);
}

TEST(Touchstone, RefusesWhatIsNoMeasurementNamingTheLine) {
    struct Case {
        const char *name;
        std::string text;
        int ports;
        MeasurementFault fault;
        long line;
    };
    const std::vector<Case> cases{
        {"points out of order", "# GHz S RI R 50\n10 0 0\n11 0 0\n10.5 0 0\n", 0, MeasurementFault::outOfOrder, 4},
        {"a frequency twice", "10 0 0\n10 0 0\n", 0, MeasurementFault::outOfOrder, 2},
        {"a NaN", "# GHz S RI R 50\n10 0 0\n11 nan 0\n", 0, MeasurementFault::notANumber, 3},
        {"an infinity", "10 0 inf\n", 0, MeasurementFault::notANumber, 1},
        {"a number beyond a double", "10 1e999 0\n", 0, MeasurementFault::notANumber, 1},
        {"a word where a number belongs", "10 0.1 x\n", 0, MeasurementFault::notANumber, 1},
        {"a missing column", "# GHz S RI R 50\n10 0 0\n11 0\n", 1, MeasurementFault::missingColumn, 3},
        {"a two-port line short", "10 0.1 -0.2 0.9 0 0.9 0 0.05\n", 2, MeasurementFault::missingColumn, 1},
        {"a two-port line long", "10 0.1 -0.2 0.9 0 0.9 0 0.05 0.01 7\n", 2, MeasurementFault::extraColumn, 1},
        {"Y parameters", "# GHz Y RI R 50\n10 0 0\n", 0, MeasurementFault::notSParameters, 1},
        {"a word of its own on the option line", "# GHz S RI R 50 FOO\n10 0 0\n", 0, MeasurementFault::notAMeasurement,
         1},
        {"no impedance after R", "# GHz S RI R\n10 0 0\n", 0, MeasurementFault::badImpedance, 1},
        {"a negative impedance", "# GHz S RI R -50\n10 0 0\n", 0, MeasurementFault::badImpedance, 1},
        {"three ports", "[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 3\n", 0, MeasurementFault::unsupportedPorts,
         3},
        {"version 2 data before [Network Data]", "[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 1\n10 0 0\n", 0,
         MeasurementFault::notAMeasurement, 4},
        {"version 2 count that does not hold",
         "[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 3\n[Network Data]\n10 0 0\n", 0,
         MeasurementFault::countDiffers, 0},
        {"a text that is no measurement", "Dear ham,\nhere is my antenna.\n", 0, MeasurementFault::notAMeasurement, 1},
        {"nothing but comments", "! empty\n\n", 0, MeasurementFault::noPoints, 0},
        {"an empty file", "", 0, MeasurementFault::noPoints, 0},
        {"CSV with a column missing", "frequency,re,im\n10000000000,0.1\n", 0, MeasurementFault::missingColumn, 2},
        {"CSV out of order", "10000000000,0,0\n9000000000,0,0\n", 0, MeasurementFault::outOfOrder, 2},
        {"a line of 64 KiB and more", "10 0 0\n" + std::string(maxMeasuredLine + 1, '1') + "\n", 0,
         MeasurementFault::lineTooLong, 2},
    };
    for (const Case &c : cases) {
        const auto outcome = read(c.text, c.ports);
        ASSERT_TRUE(std::holds_alternative<MeasurementRefusal>(outcome)) << c.name;
        const MeasurementRefusal &r = std::get<MeasurementRefusal>(outcome);
        EXPECT_EQ(r.fault, c.fault) << c.name;
        EXPECT_EQ(r.line, c.line) << c.name;
    }
}

// A stream of points without end stops at the limit, holding no more.
class EndlessPoints : public std::streambuf {
protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            line_ = std::to_string(++count_) + " 0 0\n";
            setg(line_.data(), line_.data(), line_.data() + line_.size());
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string line_;
    long count_ = 0;
};

TEST(Touchstone, AFileOfEndlessPointsStopsAtTheLimit) {
    EndlessPoints endless;
    std::istream in(&endless);
    const auto outcome = readMeasurement(in, 1);
    ASSERT_TRUE(std::holds_alternative<MeasurementRefusal>(outcome));
    EXPECT_EQ(std::get<MeasurementRefusal>(outcome).fault, MeasurementFault::tooManyPoints);
    EXPECT_EQ(std::get<MeasurementRefusal>(outcome).line, static_cast<long>(maxMeasuredPoints) + 1);
}

TEST(Touchstone, WritesTextThatReadsBackToTheSameDoubles) {
    const std::vector<ReflectionPoint> points{
        {9.8, {0.537186915441374, -0.1}}, {9.85, {1.0 / 3, -2.0 / 7}}, {10, {0, 0}}, {10.05, {-1e-300, 1}}};
    const std::string text = touchstoneText(points, {"Quindra 1.0, WR90 10 GHz 16 slots", "two\nlines"});
    EXPECT_EQ(text.substr(0, text.find("# ")), "! Quindra 1.0, WR90 10 GHz 16 slots\n! two lines\n");
    EXPECT_NE(text.find("\n# GHz S RI R 50\n9.8 0.537186915441374 -0.1\n"), std::string::npos) << text;
    const auto outcome = read(text, 1);
    ASSERT_TRUE(std::holds_alternative<Measurement>(outcome));
    const Measurement &m = std::get<Measurement>(outcome);
    ASSERT_EQ(m.points.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(m.points[i].frequency, points[i].frequency);
        EXPECT_EQ(m.points[i].s11, points[i].s11);
    }
}

TEST(Touchstone, PortsFromTheFilesName) {
    EXPECT_EQ(portsFromName("antenna.s1p"), 1);
    EXPECT_EQ(portsFromName("ANTENNA.S2P"), 2);
    EXPECT_EQ(portsFromName("antenna.csv"), 0);
    EXPECT_EQ(portsFromName("s1p"), 0);
}

} // namespace
} // namespace quindra
