// The window program's own arguments: `quindra [--lang it|en|de] [FILE.dat]`
// and `quindra -h | --help`; the usage and the help, in English, or in
// German when German is spoken, as quindra-calc's are.
#pragma once

#include "workdir/language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quindra {

struct ProgramArguments {
    std::optional<Language> language; // --lang, for this run
    bool help = false;                // -h, --help
    QString file;                     // the design file to load at the start
    QString misuse;                   // why the arguments make no run; empty when they do
};

// Reads the arguments after the program's name. Qt's own (-platform, -style
// ...) must be gone already (QCoreApplication::arguments()). Options end at
// "--"; "--lang" takes its value after it or after "=". A misuse goes
// before a help asked for, as in quindra-calc.
ProgramArguments readProgramArguments(const QStringList &arguments);

// What can be read before the application is made, so that neither the help
// nor a wrong --lang needs a display: whether the help is asked for, and
// --lang (its language, or a misuse: no value, or not it, en or de). The
// arguments are the raw ones, Qt's own among them; `file` stays empty.
ProgramArguments readEarlyArguments(const QStringList &arguments);

// The forms of the command, then the help after them.
QString programUsage();
QString programHelp();

} // namespace quindra
