// The calculation's facts in words: why a run stopped, the notice of a
// search that found no offset, the band check. The texts are the window's
// own, in Italian in the code and in the language chosen when said; numbers
// are written with the decimal separator the caller shows. Both front ends
// (the windows and quindra-calc) say a design's facts through these.
#pragma once

#include "calc/bandcheck.h"
#include "calc/design.h"
#include "calc/slots.h"

#include <optional>
#include <string>
#include <vector>

namespace quindra {

// What stopped a run.
std::string inputRefusalText(const InputRefusal &refusal, char decimalSeparator);

// The notice of a search that found no offset: "Dati Errati Fessure da un
// solo lato - Calcolato … Impostato …".
std::string slotSearchNotice(SlotFaces faces, const SlotSearchOutcome &outcome);

// The notices of a completed run's failed searches, in the order they ran.
std::vector<std::string> searchNotices(const Design &design);

// What stopped the run, or nothing for a completed one.
std::optional<std::string> designRefusalText(const Design &design, char decimalSeparator);

// One check of the band, in words; frequencies to the MHz.
std::string bandCheckText(const BandCheck &check, char decimalSeparator);

// The first warning of a run's band check, in words, if any.
std::optional<std::string> firstWarningText(const Design &design, char decimalSeparator);

} // namespace quindra

namespace quindra {

// The refusal of slots on faces whose search found no offset, quoting the
// search's notice.
std::string noSlotOffsetText(const NoSlotOffset &none);

} // namespace quindra
