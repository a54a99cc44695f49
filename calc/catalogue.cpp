/*
 * Looks up the header's fixed lists by position, name or text. A miss comes back as nullptr, an
 * empty optional or -1, never as a substitute entry.
 */
#include "calc/catalogue.h"

#include "calc/numbers.h"

namespace quindra {

const WaveguideType *catalogueRow(int position) {
    // Negative positions must go before the cast below, which would turn them into huge indexes.
    if (position < 0 || position >= static_cast<int>(waveguideCatalogue.size()))
        return nullptr;
    return &waveguideCatalogue[static_cast<std::size_t>(position)];
}

std::optional<WaveguidePreset> waveguidePreset(int position, char decimalSeparator) {
    const WaveguideType *row = catalogueRow(position);
    if (!row)
        return std::nullopt;
    return WaveguidePreset{formatNumber(row->presetWidth, decimalSeparator),
                           formatNumber(row->presetHeight, decimalSeparator)};
}

namespace {
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
} // namespace

std::optional<WaveguideType> findWaveguide(std::string_view name) {
    for (const WaveguideType &row : waveguideCatalogue) {
        const std::string_view rowName = row.name();
        // Whole names only: "WR9" does not find WR90.
        if (rowName.size() != name.size())
            continue;
        bool same = true;
        // Only the typed side is raised to upper case, so the catalogue's names must stay in
        // capitals.
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = upper(name[i]) == rowName[i];
        if (same)
            return row;
    }
    return std::nullopt;
}

// Compares text, not value: "8" gives 3, "08" gives -1.
int slotChoicePosition(std::string_view text) {
    for (std::size_t i = 0; i < slotCountChoices.size(); ++i)
        if (slotCountChoices[i] == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace quindra
