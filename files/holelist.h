// The drilling template's features as a hole list, for a CNC's set-up or a
// laser service: one CSV row a feature.
//
// The layout, once: a header line
//   kind,number,face,edge,x,y,width,length,unit
// then a row a feature, sheet by sheet in the template's order: `kind`
// slot, launcher or screw; `number` the slot's from the top, the screw's
// from the launcher (0 for the launcher); `face` front or back; `edge` top
// or bottom, the sheet's reference edge; `x` and `y` the feature's centre
// from the reference corner, where that edge meets the face's left edge
// seen from outside the face (the outer edge when the wall is given, else
// the inner one), `x` across the face, `y` along the guide; `width` across
// and `length` along (a hole's diameter both; a screw's 3 mm mark, the
// design giving no diameter); `unit` mm, or in (inches, 25.4 mm, to 0.0001
// in, as the slot table). Numbers in mm as the program writes them (up to
// 15 significant digits, "." for the point). LF line ends.
#pragma once

#include "calc/template.h"

#include <string>

namespace quindra {

std::string holeListCsv(const DrillingTemplate &drawing, bool inInches);

} // namespace quindra
