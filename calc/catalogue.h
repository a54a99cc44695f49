// The catalogue of standard rectangular waveguides and the slot counts
// offered beside the inputs. Both lists are fixed: a design file stores list
// positions, so a reordered or extended list would restore old designs with
// the wrong entry.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quindra {

struct WaveguideType {
    int position;              // place in the list, from 0
    std::string_view listText; // the row exactly as the list shows it; never parsed
    double presetWidth;        // mm, inner broad-wall width a
    double presetHeight;       // mm, inner narrow-wall height b
    double bandLow;            // GHz, the row's own band as its text gives it ("da 8.2 - 12.4 Ghz")
    double bandHigh;           // GHz

    // The waveguide's name, the list text's first word: "WR90".
    constexpr std::string_view name() const { return listText.substr(0, listText.find(' ')); }
};

inline constexpr std::array<WaveguideType, 11> waveguideCatalogue = {{
    {0, "WR650  da 1.12 - 1.7  Ghx  165.1mm 82.55mm", 165.1, 82.55, 1.12, 1.7},
    {1, "WR430  da 1.7 - 2.6  Ghz  109.22mm  54.61 mm", 109.22, 54.61, 1.7, 2.6},
    {2, "WR340  da 2.2 - 3.3  Ghz  86.36mm  43.18 mm", 86.36, 43.18, 2.2, 3.3},
    {3, "WR284  da 2.6 - 3.95 Ghz   72.136mm 34.036mm", 72.136, 34.036, 2.6, 3.95},
    {4, "WR229  da 3.3 - 4.9 Ghz  58.166mm 29.083mm ", 58.166, 29.083, 3.3, 4.9},
    {5, "WR187  da 3.95 - 5.85 Ghx  47.55mm 22.15mm", 47.55, 22.15, 3.95, 5.85},
    {6, "WR159  da 4.9 - 7.05 Ghz  40.38mm  19.28mm", 40.38, 19.28, 4.9, 7.05},
    {7, "WR102  da 7 - 11 Ghz  25.908mm 12.954mm            ", 25.908, 12.954, 7, 11},
    {8, "WR90  da 8.2 - 12.4 Ghz  22.86mm  10.16mm", 22.86, 10.16, 8.2, 12.4},
    {9, "WR75  da 10 - 15 Ghz  19.05mm 9.525mm", 19.05, 9.525, 10, 15},
    {10, "WR42  da 18 - 26.5 Ghz  10.668mm  4.318mm", 10.668, 4.318, 18, 26.5},
}};

// The row at `position` in the list, or nullptr for a position outside
// 0 .. 10 (such as -1, no row chosen).
const WaveguideType *catalogueRow(int position);

// What the waveguide selector shows before any row is chosen; not a row.
inline constexpr std::string_view waveguideInitialText = "WR650  da 1.12 - 1.7  Ghz  165.1mm  82.55 mm";

inline constexpr std::array<std::string_view, 12> slotCountChoices = {"2",  "4",  "6",  "8",  "10", "12",
                                                                      "14", "16", "18", "20", "22", "24"};

struct WaveguidePreset {
    std::string width;  // mm, written with formatNumber
    std::string height; // mm, written with formatNumber
};

// The width and height texts of the row at `position`, written with the given
// decimal separator; nothing for a position outside 0 .. 10 (such as -1).
std::optional<WaveguidePreset> waveguidePreset(int position, char decimalSeparator);

// The row whose name ("WR90", any letter case) starts its list text.
std::optional<WaveguideType> findWaveguide(std::string_view name);

// The position of `text` in slotCountChoices, or -1 for a typed count.
int slotChoicePosition(std::string_view text);

} // namespace quindra
