// The texts the program says, in the language the user chose.
//
// Every text is written in Italian, the language the program starts in, with
// %1 … %9 where its values go, and named by a context (the part of the
// program that says it). The words are looked up before the values go in, so
// a translation may put them in its own order. Without a translator, or for
// a text it does not know, the Italian stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quindra {

// Looks `source` up in `context`; returns the translation, or `source`
// itself. Set once, before any thread starts; nullptr: no translation.
using PhraseTranslator = std::string (*)(const char *context, const char *source);
void setPhraseTranslator(PhraseTranslator translator);
// Looks `source` up with the translator set in this copy of the program's
// code. A module that carries its own copy is given this function, so that
// it says its texts in the language the program speaks, whenever it changes.
std::string currentTranslation(const char *context, const char *source);

class Phrase {
public:
    Phrase(const char *context, const char *source);

    // The next value: the first given takes the lowest %n in the text, the
    // second the next, in every place each stands. The values go in all at
    // once, so a "%1" inside one stays as it is.
    Phrase &arg(std::string_view value) &;
    Phrase &&arg(std::string_view value) &&;
    Phrase &&arg(long long value) &&;

    std::string str() const;
    operator std::string() const { return str(); }

private:
    std::string text_;
    std::vector<std::string> values_;
};

// A text kept in a table and looked up where it is said, by the same
// context: `phrase(context, row.text)`.
#define QUINDRA_PHRASE(context, text) text

// The text `source` of `context`, in the chosen language.
inline Phrase phrase(const char *context, const char *source) { return {context, source}; }

} // namespace quindra
