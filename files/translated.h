// A text of the program as a QString, in the language chosen: the same
// catalogue as the calculation's phrases, read without an application
// running (quindra-calc has none) and from any thread.
#pragma once

#include "wording/phrase.h"

#include <QString>

namespace quindra {

inline QString translated(const char *context, const char *source) {
    return QString::fromStdString(phrase(context, source).str());
}

} // namespace quindra
