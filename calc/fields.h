// The stored values of a completed run and the one table that names them:
// the key scripts read, its symbol and its unit. Everything that walks over
// the values of a result (the window's value labels, the command's plain and
// JSON reports, the checks of a run) reads this table, so adding a value is
// one row here, its caption in wording/fieldwords and its labels in the
// window.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quindra {

// The seventeen stored values of a completed run, each already cut to what
// the window shows.
struct DesignResult {
    double lambda0 = 0;                   // mm, free-space wavelength
    double lambdaG = 0;                   // mm, guide wavelength
    double guideRatio = 0;                // lambdaG / lambda0
    double beamWidth = 0;                 // degrees, lobe in the vertical plane
    double gain = 0;                      // dB
    std::optional<double> offsetOneSide;  // mm, slots on one side; absent when the search fails
    std::optional<double> offsetTwoSides; // mm, slots on both sides; absent when the search fails
    // The slot's size keeps the names the window gives it: its "diameter"
    // is the slot's width (the round ends' diameter), its "height" the
    // slot's length along the guide, end to end.
    double slotDiameter = 0;         // mm, the slot's width
    double slotHeight = 0;           // mm, the slot's length
    double slotSpacing = 0;          // mm
    double singleSlotOffset = 0;     // mm
    double lastSlotToTopEdge = 0;    // mm
    double launcherToBottomEdge = 0; // mm
    double launcherToFirstScrew = 0; // mm
    double screwSpacing = 0;         // mm
    double launcherLength = 0;       // mm
    double launcherDiameter = 0;     // mm
};

// The fields of DesignResult, in their order (which is also the order in
// which a run stores them and the order of the rows of resultFields).
enum class DesignField {
    lambda0,
    lambdaG,
    guideRatio,
    beamWidth,
    gain,
    offsetOneSide,
    offsetTwoSides,
    slotDiameter,
    slotHeight,
    slotSpacing,
    singleSlotOffset,
    lastSlotToTopEdge,
    launcherToBottomEdge,
    launcherToFirstScrew,
    screwSpacing,
    launcherLength,
    launcherDiameter,
};

enum class FieldUnit { none, mm, dB, degrees };

struct ResultFieldRow {
    DesignField field;
    std::string_view key;    // the name scripts read ("lambda0"), as the code spells the member
    std::string_view symbol; // Greek symbol beside the value, or empty
    FieldUnit unit;
    // The stored value; absent only for a slot offset that was not found.
    std::optional<double> (*read)(const DesignResult &);
};

namespace detail {
template <auto member> std::optional<double> readMember(const DesignResult &r) { return r.*member; }
} // namespace detail

// clang-format off
inline constexpr std::array resultFields = {
    ResultFieldRow{.field = DesignField::lambda0, .key = "lambda0",
                   .symbol = "λ0", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::lambda0>},
    ResultFieldRow{.field = DesignField::lambdaG, .key = "lambdaG",
                   .symbol = "λg", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::lambdaG>},
    ResultFieldRow{.field = DesignField::guideRatio, .key = "guideRatio",
                   .symbol = "λg/λ0", .unit = FieldUnit::none,
                   .read = detail::readMember<&DesignResult::guideRatio>},
    ResultFieldRow{.field = DesignField::beamWidth, .key = "beamWidth",
                   .symbol = "Δθ", .unit = FieldUnit::degrees,
                   .read = detail::readMember<&DesignResult::beamWidth>},
    ResultFieldRow{.field = DesignField::gain, .key = "gain",
                   .symbol = "", .unit = FieldUnit::dB,
                   .read = detail::readMember<&DesignResult::gain>},
    ResultFieldRow{.field = DesignField::offsetOneSide, .key = "offsetOneSide",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::offsetOneSide>},
    ResultFieldRow{.field = DesignField::offsetTwoSides, .key = "offsetTwoSides",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::offsetTwoSides>},
    ResultFieldRow{.field = DesignField::slotDiameter, .key = "slotDiameter",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::slotDiameter>},
    ResultFieldRow{.field = DesignField::slotHeight, .key = "slotHeight",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::slotHeight>},
    ResultFieldRow{.field = DesignField::slotSpacing, .key = "slotSpacing",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::slotSpacing>},
    ResultFieldRow{.field = DesignField::singleSlotOffset, .key = "singleSlotOffset",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::singleSlotOffset>},
    ResultFieldRow{.field = DesignField::lastSlotToTopEdge, .key = "lastSlotToTopEdge",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::lastSlotToTopEdge>},
    ResultFieldRow{.field = DesignField::launcherToBottomEdge, .key = "launcherToBottomEdge",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::launcherToBottomEdge>},
    ResultFieldRow{.field = DesignField::launcherToFirstScrew, .key = "launcherToFirstScrew",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::launcherToFirstScrew>},
    ResultFieldRow{.field = DesignField::screwSpacing, .key = "screwSpacing",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::screwSpacing>},
    ResultFieldRow{.field = DesignField::launcherLength, .key = "launcherLength",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::launcherLength>},
    ResultFieldRow{.field = DesignField::launcherDiameter, .key = "launcherDiameter",
                   .symbol = "", .unit = FieldUnit::mm,
                   .read = detail::readMember<&DesignResult::launcherDiameter>},
};
// clang-format on

inline constexpr int designFieldCount = static_cast<int>(resultFields.size());

// Row i describes the field whose enum value is i: a field is looked up by
// its value, never searched for.
inline constexpr bool rowsInFieldOrder() {
    for (std::size_t i = 0; i < resultFields.size(); ++i)
        if (static_cast<std::size_t>(resultFields[i].field) != i)
            return false;
    return true;
}
static_assert(rowsInFieldOrder(), "resultFields must list the fields in the order of DesignField");

// Every field in order, for loops over a result.
inline constexpr std::array<DesignField, resultFields.size()> allDesignFields = [] {
    std::array<DesignField, resultFields.size()> fields{};
    for (std::size_t i = 0; i < resultFields.size(); ++i)
        fields[i] = resultFields[i].field;
    return fields;
}();

constexpr const ResultFieldRow &resultField(DesignField field) { return resultFields[static_cast<std::size_t>(field)]; }

// The field's key ("lambda0", "offsetOneSide", ...).
constexpr std::string_view designFieldName(DesignField field) { return resultField(field).key; }

// The stored value of a field; absent only for a slot offset that was not found.
inline std::optional<double> fieldValue(const DesignResult &result, DesignField field) {
    return resultField(field).read(result);
}

} // namespace quindra
