/*
 * Pins the waveguide catalogue, its lookups, the slot-count choices and the release number to
 * literal values, so a changed digit or blank in the tables shows up here. Position is the thread
 * through the catalogue tests: it is a row's index in the table, the key to its preset texts and
 * what a search by name returns. Requests outside the tables must come back as null, -1 or an
 * empty optional, according to the lookup.
 */
#include "calc/catalogue.h"
#include "calc/numbers.h"
#include "calc/version.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quindra {
namespace {

TEST(WaveguideCatalogue, ElevenRowsInPositionOrderWithExactTexts) {
    ASSERT_EQ(waveguideCatalogue.size(), 11u);
    for (std::size_t i = 0; i < waveguideCatalogue.size(); ++i)
        EXPECT_EQ(waveguideCatalogue[i].position, static_cast<int>(i));
    // Compared character for character, uneven and trailing blanks included, so tidying a row's
    // text fails here.
    EXPECT_EQ(waveguideCatalogue[0].listText, "WR650  da 1.12 - 1.7  Ghx  165.1mm 82.55mm");
    EXPECT_EQ(waveguideCatalogue[4].listText, "WR229  da 3.3 - 4.9 Ghz  58.166mm 29.083mm ");
    EXPECT_EQ(waveguideCatalogue[7].listText, "WR102  da 7 - 11 Ghz  25.908mm 12.954mm            ");
    // Counts the trailing blanks, the size less the last other character's index less 1, because
    // 12 blanks are hard to tell by eye in the literal above.
    EXPECT_EQ(waveguideCatalogue[7].listText.size() - waveguideCatalogue[7].listText.find_last_not_of(' ') - 1, 12u);
    EXPECT_EQ(waveguideCatalogue[10].listText, "WR42  da 18 - 26.5 Ghz  10.668mm  4.318mm");
    // The initial text is not a row.
    for (const WaveguideType &row : waveguideCatalogue)
        EXPECT_NE(row.listText, waveguideInitialText);
}

TEST(WaveguideCatalogue, EveryTextNamesItsPresets) {
    // The dimensions written in each list text agree with the row's presets.
    for (const WaveguideType &row : waveguideCatalogue) {
        const std::string text(row.listText);
        // The width must stand directly before its unit, as in 58.166mm; the height is sought as
        // bare digits anywhere in the text.
        EXPECT_NE(text.find(formatNumber(row.presetWidth, '.') + "mm"), std::string::npos) << text;
        EXPECT_NE(text.find(formatNumber(row.presetHeight, '.')), std::string::npos) << text;
    }
}

TEST(CatalogueRow, EveryPositionInTheListAndNothingOutside) {
    for (int position = 0; position < 11; ++position) {
        const WaveguideType *row = catalogueRow(position);
        ASSERT_NE(row, nullptr) << position;
        // Same address, not merely equal contents: the lookup must point into the table itself.
        EXPECT_EQ(row, &waveguideCatalogue[static_cast<std::size_t>(position)]);
        EXPECT_EQ(row->position, position);
    }
    // 11 is the first position past the end; the extremes of int would expose a bounds check whose
    // arithmetic wraps.
    for (int outside : {-1, 11, 12, -100, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(catalogueRow(outside), nullptr) << outside;
}

struct PresetCase {
    int position;
    const char *width;
    const char *height;
    const char *widthComma;
    const char *heightComma;
};

TEST(WaveguidePreset, WritesBothTextsWithTheGivenSeparator) {
    const PresetCase cases[] = {
        {0, "165.1", "82.55", "165,1", "82,55"},     {1, "109.22", "54.61", "109,22", "54,61"},
        {2, "86.36", "43.18", "86,36", "43,18"},     {3, "72.136", "34.036", "72,136", "34,036"},
        {4, "58.166", "29.083", "58,166", "29,083"}, {5, "47.55", "22.15", "47,55", "22,15"},
        {6, "40.38", "19.28", "40,38", "19,28"},     {7, "25.908", "12.954", "25,908", "12,954"},
        {8, "22.86", "10.16", "22,86", "10,16"},     {9, "19.05", "9.525", "19,05", "9,525"},
        {10, "10.668", "4.318", "10,668", "4,318"},
    };
    for (const PresetCase &c : cases) {
        SCOPED_TRACE(c.position);
        const auto point = waveguidePreset(c.position, '.');
        const auto comma = waveguidePreset(c.position, ',');
        // Ends the test on a missing preset, since the lines below dereference both.
        ASSERT_TRUE(point && comma);
        EXPECT_EQ(point->width, c.width);
        EXPECT_EQ(point->height, c.height);
        EXPECT_EQ(comma->width, c.widthComma);
        EXPECT_EQ(comma->height, c.heightComma);
    }
    for (int outside : {-1, 11, 100, -100})
        EXPECT_FALSE(waveguidePreset(outside, '.').has_value()) << outside;
}

TEST(SlotCountChoices, TwelveEvenCountsFromTwoToTwentyFour) {
    ASSERT_EQ(slotCountChoices.size(), 12u);
    for (std::size_t i = 0; i < slotCountChoices.size(); ++i)
        EXPECT_EQ(slotCountChoices[i], std::to_string(2 * (i + 1)));
    EXPECT_EQ(slotChoicePosition("2"), 0);
    EXPECT_EQ(slotChoicePosition("16"), 7);
    EXPECT_EQ(slotChoicePosition("24"), 11);
    // The match is on the text, not on its value: the design input reads 16,0 as 16, yet it is no
    // choice here.
    EXPECT_EQ(slotChoicePosition("3"), -1);
    EXPECT_EQ(slotChoicePosition("16,0"), -1);
    EXPECT_EQ(slotChoicePosition(""), -1);
}

TEST(FindWaveguide, ByNameInAnyLetterCase) {
    EXPECT_EQ(findWaveguide("WR90")->position, 8);
    EXPECT_EQ(findWaveguide("wr90")->position, 8);
    EXPECT_EQ(findWaveguide("Wr650")->position, 0);
    EXPECT_EQ(findWaveguide("WR42")->position, 10);
    // WR9 begins WR90 and WR900 continues it, so these two fail if the search ever accepts a
    // partial name.
    EXPECT_FALSE(findWaveguide("WR9").has_value());
    EXPECT_FALSE(findWaveguide("WR900").has_value());
    EXPECT_FALSE(findWaveguide("").has_value());
}

// The release: 1.0.34. The one check to change with the project's version.
TEST(Version, IsTheRelease) {
    EXPECT_EQ(versionMajor, 1);
    EXPECT_EQ(versionMinor, 0);
    EXPECT_EQ(versionRevision, 34);
}

TEST(Version, TextIsMajorMinorRevision) {
    EXPECT_EQ(versionText, std::to_string(versionMajor) + "." + std::to_string(versionMinor) + "." +
                               std::to_string(versionRevision));
}

} // namespace
} // namespace quindra
