// The words beside a result's values: the window's caption of each field,
// and the lines a text report names them by.
#pragma once

#include "calc/fields.h"

#include <string>

namespace quindra {

// The window's caption of `field`, in Italian as the code holds it, blanks
// included; empty where only a symbol stands. Looked up in context
// "Risultati".
const char *fieldCaption(DesignField field);

// One line naming the field for a text report: the caption without its
// trailing blanks, then the symbol.
std::string fieldTitle(DesignField field);

// The field's unit, as a report writes it ("mm", "dB", "gradi"), or empty.
std::string fieldUnit(DesignField field);

} // namespace quindra
