// The phrases: values go into their places whatever order a translation puts
// them in, all at once, and the Italian stands where nothing translates.
#include "wording/phrase.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quindra {
namespace {

// A catalogue of two texts, the second with its places the other way round.
std::string twoTexts(const char *context, const char *source) {
    if (std::strcmp(context, "Prova") != 0)
        return source;
    if (std::strcmp(source, "%1 fessure") == 0)
        return "%1 slots";
    if (std::strcmp(source, "da %1 a %2") == 0)
        return "bis %2 ab %1";
    return source;
}

class PhraseTest : public ::testing::Test {
protected:
    void TearDown() override { setPhraseTranslator(nullptr); }
};

TEST_F(PhraseTest, ValuesGoInByTheirPlaceNumbers) {
    struct Case {
        const char *source;
        std::vector<std::string> values;
        const char *italian;
        const char *translated;
    } cases[] = {
        {"%1 fessure", {"16"}, "16 fessure", "16 slots"},
        {"da %1 a %2", {"8.2", "12.4"}, "da 8.2 a 12.4", "bis 12.4 ab 8.2"},
        // A value is never read for places: a path with "%2" in it stays.
        {"da %1 a %2", {"/tmp/100%2", "x"}, "da /tmp/100%2 a x", "bis x ab /tmp/100%2"},
        // A place without a value stays as written; a "%" without a digit is text.
        {"da %1 a %2", {"1"}, "da 1 a %2", "bis %2 ab 1"},
        {"con ±%1 mm nel 95% dei casi", {"0.2"}, "con ±0.2 mm nel 95% dei casi", "con ±0.2 mm nel 95% dei casi"},
        {"testo sconosciuto", {}, "testo sconosciuto", "testo sconosciuto"},
    };
    for (const Case &c : cases) {
        for (bool translating : {false, true}) {
            setPhraseTranslator(translating ? twoTexts : nullptr);
            Phrase p = phrase("Prova", c.source);
            for (const std::string &v : c.values)
                p.arg(v);
            EXPECT_EQ(p.str(), translating ? c.translated : c.italian) << c.source;
        }
    }
}

TEST_F(PhraseTest, NumbersAndOtherContexts) {
    setPhraseTranslator(twoTexts);
    EXPECT_EQ(phrase("Prova", "%1 fessure").arg(24).str(), "24 slots");
    EXPECT_EQ(phrase("Altro", "%1 fessure").arg(24).str(), "24 fessure");
}

} // namespace
} // namespace quindra
