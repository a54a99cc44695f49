#include "calc/numbers.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace quindra {

namespace {

// Walks a text while skipping the blanks, tabs and line feeds that may stand
// anywhere inside a number.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next significant character, or '\0' at the end.
    char peek() {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }
    std::size_t position() {
        skipBlanks();
        return pos_;
    }
    void rewind(std::size_t pos) { pos_ = pos; }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n'))
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int radix) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v >= 0 && v < radix ? v : -1;
}

// "&H..." or "&O...": the cursor stands after the radix letter.
double readRadixInteger(Cursor &cur, int radix) {
    std::uint64_t value = 0;
    bool overflow = false;
    for (int d = digitValue(cur.peek(), radix); d >= 0; d = digitValue(cur.peek(), radix)) {
        cur.advance();
        const auto r = static_cast<std::uint64_t>(radix);
        if (value > (std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(d)) / r)
            overflow = true;
        else
            value = value * r + static_cast<std::uint64_t>(d);
    }
    if (overflow)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(value);
}

// The magnitude of a decimal number that std::from_chars found out of range:
// true when it overflows, false when it underflows. `digits` is the cleaned
// mantissa ("123.45"), `exponent` the exponent digits with their sign.
bool overflows(std::string_view mantissa, std::string_view exponent) {
    // Position of the first significant digit relative to the point.
    long long magnitude = 0;
    const auto point = mantissa.find('.');
    const std::string_view intPart = mantissa.substr(0, point);
    const std::size_t firstNonZero = intPart.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        magnitude = static_cast<long long>(intPart.size() - firstNonZero);
    } else if (point != std::string_view::npos) {
        const std::string_view frac = mantissa.substr(point + 1);
        const std::size_t nz = frac.find_first_not_of('0');
        magnitude = -static_cast<long long>(nz == std::string_view::npos ? frac.size() : nz);
    }
    long long exp = 0;
    bool negative = false;
    for (char c : exponent) {
        if (c == '-')
            negative = true;
        else if (isDigit(c) && exp < 1'000'000'000LL)
            exp = exp * 10 + (c - '0');
    }
    return magnitude + (negative ? -exp : exp) > 0;
}

} // namespace

double readNumber(std::string_view text) {
    Cursor cur(text);

    if (cur.peek() == '&') {
        cur.advance();
        const char kind = cur.peek();
        if (kind == 'H' || kind == 'h') {
            cur.advance();
            return readRadixInteger(cur, 16);
        }
        if (kind == 'O' || kind == 'o') {
            cur.advance();
            return readRadixInteger(cur, 8);
        }
        return 0.0;
    }

    bool negative = false;
    if (cur.peek() == '+' || cur.peek() == '-') {
        negative = cur.peek() == '-';
        cur.advance();
    }

    std::string mantissa;
    bool anyDigit = false;
    while (isDigit(cur.peek())) {
        mantissa += cur.peek();
        cur.advance();
        anyDigit = true;
    }
    if (cur.peek() == '.') {
        mantissa += '.';
        cur.advance();
        while (isDigit(cur.peek())) {
            mantissa += cur.peek();
            cur.advance();
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;

    std::string exponent;
    const char marker = cur.peek();
    if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
        const std::size_t before = cur.position();
        cur.advance();
        std::string candidate;
        if (cur.peek() == '+' || cur.peek() == '-') {
            candidate += cur.peek();
            cur.advance();
        }
        bool expDigit = false;
        while (isDigit(cur.peek())) {
            candidate += cur.peek();
            cur.advance();
            expDigit = true;
        }
        if (expDigit)
            exponent = candidate;
        else
            cur.rewind(before);
    }

    std::string number = mantissa;
    if (!exponent.empty())
        number += 'e' + exponent;

    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range)
        value = overflows(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::string formatNumber(double value, char decimalSeparator) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0.0)
        return "0";

    // 15 significant digits, correctly rounded: d.dddddddddddddde±XX
    char sci[48];
    const char *const sciEnd = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14).ptr;
    const char *at = sci;
    // Built in a buffer of its own and made a string once: a batch writes
    // millions of these.
    char out[48];
    std::size_t n = 0;
    if (*at == '-') {
        out[n++] = '-';
        ++at;
    }
    char digits[16];
    std::size_t count = 0;
    for (; *at != 'e'; ++at)
        if (isDigit(*at))
            digits[count++] = *at;
    ++at;
    const bool negativeExponent = *at == '-';
    if (*at == '-' || *at == '+')
        ++at;
    int exp = 0;
    std::from_chars(at, sciEnd, exp);
    if (negativeExponent)
        exp = -exp;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const auto append = [&](const char *from, std::size_t length) {
        std::memcpy(out + n, from, length);
        n += length;
    };
    const auto zeros = [&](std::size_t length) {
        std::memset(out + n, '0', length);
        n += length;
    };

    if (exp >= -4 && exp <= 14) {
        if (exp >= 0) {
            const auto intLen = static_cast<std::size_t>(exp) + 1;
            if (count <= intLen) {
                append(digits, count);
                zeros(intLen - count);
            } else {
                append(digits, intLen);
                out[n++] = decimalSeparator;
                append(digits + intLen, count - intLen);
            }
        } else {
            out[n++] = '0';
            out[n++] = decimalSeparator;
            zeros(static_cast<std::size_t>(-exp - 1));
            append(digits, count);
        }
        return std::string(out, n);
    }

    out[n++] = digits[0];
    if (count > 1) {
        out[n++] = decimalSeparator;
        append(digits + 1, count - 1);
    }
    out[n++] = 'E';
    out[n++] = exp < 0 ? '-' : '+';
    const int absExp = exp < 0 ? -exp : exp;
    if (absExp < 10)
        out[n++] = '0';
    n = static_cast<std::size_t>(std::to_chars(out + n, out + sizeof out, absExp).ptr - out);
    return std::string(out, n);
}

std::string formatNumberForMessage(double value) {
    std::string digits = formatNumber(std::fabs(value), '.');
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return (value < 0 ? "-" : " ") + digits;
}

std::string firstCommaAsPoint(std::string_view text) {
    std::string out(text);
    if (const auto comma = out.find(','); comma != std::string::npos)
        out[comma] = '.';
    return out;
}

double readBoxNumber(std::string_view text) { return readNumber(firstCommaAsPoint(text)); }

bool isNumberText(std::string_view raw) {
    const std::string text = firstCommaAsPoint(raw);
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i > from;
    };
    blanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool any = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    blanks();
    return i == text.size() && std::isfinite(readNumber(text));
}

} // namespace quindra
