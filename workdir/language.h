// The language the program speaks: Italian, the one it starts in, English or
// German. The choice is kept in a small settings file of its own in the
// user's configuration folder, never in the configuration record.
#pragma once

#include "files/result.h"

#include <QString>

#include <optional>

namespace quindra {

enum class Language { italian, english, german };

// "it", "en", "de": the codes of `--lang` and of the settings file.
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString &code);

// <configuration folder>/quindra/lingua: one line, the language's code; an
// empty text when there is no configuration folder (no home folder).
QString languageSettingPath();

// The language the settings file names; Italian when it is missing, is not a
// regular file (a pipe there is never opened), cannot be read or names none
// (the next choice writes it anew), and when there is no home folder.
Language readLanguageSetting();

// Writes the choice, making the folder when it is missing; fails, writing
// nothing, when there is no home folder.
Status writeLanguageSetting(Language language);

// Speaks `language` from now on: the program's own catalogue (none for
// Italian, the language its texts are written in), Qt's own texts (the
// buttons of message boxes, the file and print dialogs) and the calculation's
// phrases. With an application running, every window is told at once (Qt's
// LanguageChange). Returns the reason when a catalogue could not be read; the
// program then keeps speaking Italian.
std::optional<QString> useLanguage(Language language);

// The language in use: Italian until `useLanguage` says otherwise.
Language currentLanguage();

} // namespace quindra
