// How each stored value is named for the user: the caption the main window
// shows beside it, its symbol and its unit. The window and the command line
// share these texts.
#pragma once

#include "calc/design.h"

#include <string>
#include <string_view>

namespace quindra {

struct FieldPresentation {
    std::string_view caption; // the caption label's text, blanks included; empty where only a symbol stands
    std::string_view symbol;  // Greek symbol beside the value, or empty
    std::string_view unit;    // "mm", "dB", "gradi" or empty
};

const FieldPresentation &fieldPresentation(DesignField field);

// One line naming the field for a text report: the caption without its
// trailing blanks, then the symbol.
std::string fieldTitle(DesignField field);

} // namespace quindra
