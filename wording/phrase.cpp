/*
 * Looks a text up in the chosen language and puts the values into its numbered places. The Phrase
 * constructor does the lookup, arg collects values, and str joins them in one pass. The translator
 * is one pointer shared by the whole module; changing it does not alter a Phrase already built.
 */
#include "wording/phrase.h"

#include <array>

namespace quindra {

namespace {

PhraseTranslator translator = nullptr;

// Only %1 to %9 count, with one digit read: "%10" is place 1 followed by a 0, and "%0" or a final
// % is plain text.
bool isPlace(const std::string &text, std::size_t i) {
    return text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
}

} // namespace

void setPhraseTranslator(PhraseTranslator t) { translator = t; }

std::string currentTranslation(const char *context, const char *source) {
    return translator ? translator(context, source) : std::string(source);
}

Phrase::Phrase(const char *context, const char *source)
    : text_(translator ? translator(context, source) : std::string(source)) {}

// The value is copied, so the caller's string may end before str is called.
Phrase &Phrase::arg(std::string_view value) & {
    values_.emplace_back(value);
    return *this;
}

// Inside, *this is an lvalue, so the call goes to the overload above and not back to this one.
Phrase &&Phrase::arg(std::string_view value) && { return std::move(arg(value)); }

Phrase &&Phrase::arg(long long value) && { return std::move(arg(std::string_view(std::to_string(value)))); }

std::string Phrase::str() const {
    // Which value each %n takes: the numbers present, lowest first, take the
    // values in the order given; a place without a value stays as written.
    std::array<int, 10> valueOf{};
    valueOf.fill(-1);
    std::array<bool, 10> present{};
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (isPlace(text_, i))
            present[static_cast<std::size_t>(text_[i + 1] - '0')] = true;
    int next = 0;
    // With the text "%3 di %1" and the values a, b, place 1 takes a and place 3 takes b: "b di a".
    // Values beyond the places are dropped.
    for (std::size_t n = 1; n < 10; ++n)
        if (present[n] && next < static_cast<int>(values_.size()))
            valueOf[n] = next++;
    std::string out;
    out.reserve(text_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const int v = isPlace(text_, i) ? valueOf[static_cast<std::size_t>(text_[i + 1] - '0')] : -1;
        if (v >= 0) {
            out += values_[static_cast<std::size_t>(v)];
            // Skips the digit as well; the loop's own step passes the %.
            ++i;
        } else {
            out += text_[i];
        }
    }
    return out;
}

} // namespace quindra
