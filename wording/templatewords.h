// The drilling template's facts in words: the holes' and sheets' names, the
// count, how the sheets are laid, the notes, and why there is no template.
// Numbers are written with the decimal separator the caller shows.
#pragma once

#include "calc/template.h"

#include <string>
#include <vector>

namespace quindra {

// "fessura 1", "lanciatore", "vite 1".
std::string holeName(Hole::Kind kind, int number);
inline std::string holeName(const Hole &hole) { return holeName(hole.kind, hole.number); }
inline std::string holeName(const BottomRow &row) { return holeName(row.kind, row.number); }

// The design a template is of: "Guida WR90 22.86 x 10.16 mm - 10 GHz - 16
// fessure su una faccia".
std::string templateDesignText(const Design &design, SlotFaces faces, char decimalSeparator);

// What the sheet is, for its page: "Fessure", "Striscia, faccia anteriore" …
std::string sheetTitle(const Sheet &sheet);

// "16 fessure", or "16 fessure per faccia, 32 in tutto".
std::string slotCountText(const DrillingTemplate &drawing);

// How the sheets are laid on the guide.
std::string alignmentText(const DrillingTemplate &drawing);

// Which slot is "Fessura 1": said with the alignment.
std::string slotOneText();

// The unit the window's table and notes give lengths in.
enum class LengthUnit { millimetre, inch };

// A length as the notes say it: "416.3 mm", or "16.3898 in" (25.4 mm to the
// inch, to 0.0001 in).
std::string lengthText(double mm, LengthUnit unit, char decimalSeparator);

// What else a builder needs, in order, its lengths in `unit`.
std::vector<std::string> noteTexts(const DrillingTemplate &drawing, char decimalSeparator,
                                   LengthUnit unit = LengthUnit::millimetre);

// Why there is no template.
std::string templateRefusalText(const TemplateRefusal &refusal, char decimalSeparator);

} // namespace quindra
