#include "files/touchstone.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace quindra {

namespace {

enum class Pair {
    realImaginary,  // RI
    magnitudeAngle, // MA
    decibelsAngle,  // DB
};

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string &text) {
    std::size_t from = 0, to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

// The next line without its ending (LF, CR LF or CR); false at the end of
// the stream. A line longer than maxMeasuredLine is cut there and marked.
bool nextLine(std::istream &in, std::string &line, bool &tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf *buffer = in.rdbuf();
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any;
        }
        any = true;
        if (c == '\n')
            return true;
        if (c == '\r') {
            if (buffer->sgetc() == '\n')
                buffer->sbumpc();
            return true;
        }
        if (line.size() < maxMeasuredLine)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
}

// Words split at blanks (or at `separator` as well, for CSV).
std::vector<std::string> words(const std::string &line, char separator = ' ') {
    std::vector<std::string> out;
    std::string word;
    const auto flush = [&] {
        if (!word.empty())
            out.push_back(word);
        word.clear();
    };
    for (const char c : line)
        if (blank(c) || c == separator)
            flush();
        else
            word.push_back(c);
    flush();
    return out;
}

// The number a whole word writes ("+" allowed before it), finite or not.
std::optional<double> anyNumber(const std::string &word) {
    const char *from = word.data(), *to = word.data() + word.size();
    if (from != to && *from == '+')
        ++from;
    double value = 0;
    const auto [end, error] = std::from_chars(from, to, value);
    if (error == std::errc::invalid_argument || end != to || from == to)
        return std::nullopt;
    // Beyond a double's range: a number, but none to keep.
    return error == std::errc::result_out_of_range ? std::numeric_limits<double>::infinity() : value;
}

bool numeric(const std::string &word) { return anyNumber(word).has_value(); }

// A finite number, the whole word.
std::optional<double> number(const std::string &word) {
    const auto value = anyNumber(word);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::complex<double> pairValue(Pair pair, double first, double second) {
    const double angle = second * std::numbers::pi / 180;
    switch (pair) {
    case Pair::realImaginary: return {first, second};
    case Pair::magnitudeAngle: return std::polar(first, angle);
    case Pair::decibelsAngle: return std::polar(std::pow(10.0, first / 20), angle);
    }
    return {};
}

// Gamma seen at `reference` ohm, seen at 50 ohm.
std::complex<double> at50Ohm(std::complex<double> gamma, double reference) {
    if (reference == 50)
        return gamma;
    if (gamma == std::complex<double>(1, 0))
        return gamma;
    const std::complex<double> z = reference * (1.0 + gamma) / (1.0 - gamma);
    return (z - 50.0) / (z + 50.0);
}

class Reader {
public:
    explicit Reader(int ports) : ports_(ports) {}

    std::variant<Measurement, MeasurementRefusal> read(std::istream &in) {
        std::string raw;
        bool tooLong = false;
        while (nextLine(in, raw, tooLong)) {
            ++line_;
            if (tooLong)
                return refuse(MeasurementFault::lineTooLong);
            if (const auto refusal = take(raw))
                return *refusal;
            if (ended_)
                break;
        }
        if (in.bad())
            return MeasurementRefusal{MeasurementFault::unreadable, 0};
        if (measurement_.points.empty())
            return MeasurementRefusal{MeasurementFault::noPoints, 0};
        if (frequencies_ && *frequencies_ != static_cast<long>(measurement_.points.size()))
            return MeasurementRefusal{MeasurementFault::countDiffers, 0};
        measurement_.ports = ports_;
        measurement_.referenceImpedance = reference_;
        measurement_.renormalised = reference_ != 50;
        return measurement_;
    }

private:
    MeasurementRefusal refuse(MeasurementFault fault) const { return {fault, line_}; }

    // One line of the file.
    std::optional<MeasurementRefusal> take(const std::string &raw) {
        const std::string text = trimmed(raw.substr(0, raw.find('!')));
        if (text.empty())
            return std::nullopt;
        const bool first = !started_;
        started_ = true;
        if (measurement_.layout == MeasurementLayout::csv ||
            (first && text.find(',') != std::string::npos && text[0] != '#' && text[0] != '['))
            return csvLine(text, first);
        if (text[0] == '[')
            return keyword(text);
        if (text[0] == '#')
            return options(text);
        if (pendingReference_) {
            pendingReference_ = false;
            return reference(text);
        }
        if (measurement_.layout == MeasurementLayout::touchstone2 && !inData_)
            return refuse(MeasurementFault::notAMeasurement);
        return dataLine(text);
    }

    std::optional<MeasurementRefusal> keyword(const std::string &text) {
        const std::size_t close = text.find(']');
        if (close == std::string::npos)
            return refuse(MeasurementFault::notAMeasurement);
        const std::string name = lowered(text.substr(1, close - 1));
        const std::string value = trimmed(text.substr(close + 1));
        if (name == "version") {
            measurement_.layout = MeasurementLayout::touchstone2;
        } else if (name == "number of ports") {
            const auto n = number(value);
            if (!n || (*n != 1 && *n != 2))
                return refuse(n ? MeasurementFault::unsupportedPorts : MeasurementFault::notANumber);
            ports_ = static_cast<int>(*n);
        } else if (name == "number of frequencies") {
            const auto n = number(value);
            if (!n || *n < 1 || *n != std::floor(*n))
                return refuse(MeasurementFault::notANumber);
            frequencies_ = static_cast<long>(*n);
        } else if (name == "reference") {
            if (value.empty())
                pendingReference_ = true;
            else
                return reference(value);
        } else if (name == "network data") {
            inData_ = true;
        } else if (name == "end" || name == "noise data") {
            ended_ = true;
        }
        return std::nullopt;
    }

    // The reference impedance of port 1 (a second port's follows it).
    std::optional<MeasurementRefusal> reference(const std::string &text) {
        const std::vector<std::string> w = words(text);
        const auto z = w.empty() ? std::nullopt : number(w[0]);
        if (!z || !(*z > 0))
            return refuse(MeasurementFault::badImpedance);
        reference_ = *z;
        return std::nullopt;
    }

    // The option line: the first one counts.
    std::optional<MeasurementRefusal> options(const std::string &text) {
        if (sawOptions_)
            return std::nullopt;
        sawOptions_ = true;
        const std::vector<std::string> w = words(lowered(text.substr(1)));
        for (std::size_t i = 0; i < w.size(); ++i) {
            const std::string &o = w[i];
            if (o == "hz")
                toGigahertz_ = 1e-9;
            else if (o == "khz")
                toGigahertz_ = 1e-6;
            else if (o == "mhz")
                toGigahertz_ = 1e-3;
            else if (o == "ghz")
                toGigahertz_ = 1;
            else if (o == "s")
                continue;
            else if (o == "y" || o == "z" || o == "h" || o == "g")
                return refuse(MeasurementFault::notSParameters);
            else if (o == "ri")
                pair_ = Pair::realImaginary;
            else if (o == "ma")
                pair_ = Pair::magnitudeAngle;
            else if (o == "db")
                pair_ = Pair::decibelsAngle;
            else if (o == "r") {
                const auto z = i + 1 < w.size() ? number(w[i + 1]) : std::nullopt;
                if (!z || !(*z > 0))
                    return refuse(MeasurementFault::badImpedance);
                reference_ = *z;
                ++i;
            } else
                return refuse(MeasurementFault::notAMeasurement);
        }
        return std::nullopt;
    }

    // Numbers of a data line; a refusal where one is not a number.
    std::optional<MeasurementRefusal> numbers(const std::vector<std::string> &w, std::vector<double> &out) const {
        out.clear();
        for (std::size_t i = 0; i < w.size(); ++i) {
            const auto v = number(w[i]);
            if (!v)
                return refuse(i == 0 && !numeric(w[i]) ? MeasurementFault::notAMeasurement
                                                       : MeasurementFault::notANumber);
            out.push_back(*v);
        }
        return std::nullopt;
    }

    std::optional<MeasurementRefusal> dataLine(const std::string &text) {
        std::vector<double> v;
        if (const auto refusal = numbers(words(text), v))
            return refusal;
        if (ports_ == 0)
            ports_ = v.size() == 9 ? 2 : 1;
        const std::size_t width = ports_ == 1 ? 3 : 9;
        if (v.size() < width || (ports_ == 1 && v.size() % width != 0))
            return refuse(MeasurementFault::missingColumn);
        if (ports_ == 2 && v.size() > width)
            return refuse(MeasurementFault::extraColumn);
        for (std::size_t i = 0; i < v.size(); i += width)
            if (const auto refusal = point(v[i] * toGigahertz_, pairValue(pair_, v[i + 1], v[i + 2])))
                return refusal;
        return std::nullopt;
    }

    std::optional<MeasurementRefusal> csvLine(const std::string &text, bool first) {
        measurement_.layout = MeasurementLayout::csv;
        std::vector<std::string> fields;
        for (std::size_t from = 0;;) {
            const std::size_t comma = text.find(',', from);
            fields.push_back(trimmed(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        if (first && !numeric(fields[0])) {
            // A line of names: what the columns hold (three of them at least).
            if (fields.size() < 3)
                return refuse(MeasurementFault::notAMeasurement);
            const std::string names = lowered(text);
            pair_ = names.find("db") != std::string::npos ? Pair::decibelsAngle : Pair::realImaginary;
            toGigahertz_ = names.find("ghz") != std::string::npos   ? 1
                           : names.find("mhz") != std::string::npos ? 1e-3
                           : names.find("khz") != std::string::npos ? 1e-6
                                                                    : 1e-9;
            return std::nullopt;
        }
        if (first) {
            pair_ = Pair::realImaginary;
            toGigahertz_ = 1e-9;
        }
        if (!numeric(fields[0]))
            return refuse(MeasurementFault::notAMeasurement);
        if (fields.size() < 3)
            return refuse(MeasurementFault::missingColumn);
        std::vector<double> v;
        fields.resize(3); // further columns (S21 of a two-port export) are not S11's
        if (const auto refusal = numbers(fields, v))
            return refusal;
        return point(v[0] * toGigahertz_, pairValue(pair_, v[1], v[2]));
    }

    std::optional<MeasurementRefusal> point(double frequency, std::complex<double> s11) {
        if (!measurement_.points.empty() && !(frequency > measurement_.points.back().frequency))
            return refuse(MeasurementFault::outOfOrder);
        if (measurement_.points.size() >= maxMeasuredPoints)
            return refuse(MeasurementFault::tooManyPoints);
        measurement_.points.push_back({frequency, at50Ohm(s11, reference_)});
        return std::nullopt;
    }

    int ports_;
    long line_ = 0;
    bool started_ = false, sawOptions_ = false, inData_ = false, ended_ = false;
    bool pendingReference_ = false;
    double toGigahertz_ = 1; // the default unit, GHz
    Pair pair_ = Pair::magnitudeAngle;
    double reference_ = 50;
    std::optional<long> frequencies_;
    Measurement measurement_;
};

std::string shortest(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

std::variant<Measurement, MeasurementRefusal> readMeasurement(std::istream &in, int ports) {
    return Reader(ports).read(in);
}

int portsFromName(const std::string &name) {
    const std::string n = lowered(name);
    const auto endsWith = [&](const char *end) {
        const std::string e(end);
        return n.size() >= e.size() && n.compare(n.size() - e.size(), e.size(), e) == 0;
    };
    return endsWith(".s1p") ? 1 : endsWith(".s2p") ? 2 : 0;
}

std::string touchstoneText(const std::vector<ReflectionPoint> &points, const std::vector<std::string> &comments) {
    std::string out;
    for (std::string c : comments) {
        // A comment is one line.
        std::replace(c.begin(), c.end(), '\n', ' ');
        std::replace(c.begin(), c.end(), '\r', ' ');
        out += "! " + c + "\n";
    }
    out += "# GHz S RI R 50\n";
    for (const ReflectionPoint &p : points)
        out += shortest(p.frequency) + " " + shortest(p.s11.real()) + " " + shortest(p.s11.imag()) + "\n";
    return out;
}

} // namespace quindra
