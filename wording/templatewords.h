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

// What else a builder needs, in order.
std::vector<std::string> noteTexts(const DrillingTemplate &drawing, char decimalSeparator);

// Why there is no template.
std::string templateRefusalText(const TemplateRefusal &refusal, char decimalSeparator);

} // namespace quindra
