/*
 * Turns the command line into a ProgramArguments, in two ways. readProgramArguments is the strict
 * reading: each argument has to be an option, an option's value or the one design file.
 * readEarlyArguments looks only for help and the language, and passes over what it does not know.
 * Neither prints nor exits; a problem is put into misuse as a finished text, and the caller
 * decides what to do with it.
 */
#include "ui/main/arguments.h"

#include "wording/phrase.h"

namespace quindra {

namespace {

constexpr const char *usageForms = QUINDRA_PHRASE("Uso", "Usage:\n"
                                                         "  quindra [--lang it|en|de] [FILE.dat]\n"
                                                         "  quindra -h | --help\n");

constexpr const char *help = QUINDRA_PHRASE(
    "Uso", "Opens the Quindra window, which dimensions a slotted-waveguide antenna; with\n"
           "FILE.dat it loads that design file into the window.\n"
           "\n"
           "Options:\n"
           "  --lang it|en|de   the language of this run: Italian, English or German;\n"
           "                    without it the language last chosen in the window, Italian\n"
           "                    at first\n"
           "  -h, --help        this text\n"
           "The toolkit's own options (-platform, -style ...) are taken too.\n"
           "\n"
           "Exit status: 0 the window was closed, or this text; 2 a usage error.\n");

QString said(const char *text) { return QString::fromStdString(phrase("Uso", text).str()); }

QString saidWith(const char *text, const QString &value) {
    return QString::fromStdString(phrase("Uso", text).arg(value.toStdString()).str());
}

} // namespace

// Expects the list without the program's name: reading starts at index 0, and the name would be
// taken for the design file.
ProgramArguments readProgramArguments(const QStringList &arguments) {
    ProgramArguments read;
    // Only the first complaint is kept. Reading goes on after it, so a -h later in the line still
    // sets help.
    const auto refuse = [&](const QString &why) {
        if (read.misuse.isEmpty())
            read.misuse = why;
    };
    bool optionsEnded = false;
    bool languageGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (!optionsEnded && (arg == QLatin1String("-h") || arg == QLatin1String("--help"))) {
            read.help = true;
        } else if (!optionsEnded && arg == QLatin1String("--")) {
            // From here on arguments are file names, so "-- -x.dat" names a file that begins with
            // a dash.
            optionsEnded = true;
        } else if (!optionsEnded && (arg == QLatin1String("--lang") || arg.startsWith(QLatin1String("--lang=")))) {
            QString code;
            if (arg == QLatin1String("--lang")) {
                if (i + 1 >= arguments.size()) {
                    refuse(saidWith(QUINDRA_PHRASE("Uso", "%1 needs a value"), arg));
                    continue;
                }
                // The next argument is the value whatever it looks like: "--lang -h" gives the
                // code "-h" and does not ask for help.
                code = arguments[++i];
            } else {
                // "--lang=" has 7 characters, so "--lang=de" leaves "de".
                code = arg.mid(7);
            }
            if (languageGiven)
                refuse(saidWith(QUINDRA_PHRASE("Uso", "%1 given twice"), QStringLiteral("--lang")));
            // Set even when the code turns out to be unknown, so a second --lang counts as a
            // repeat either way.
            languageGiven = true;
            read.language = languageFromCode(code);
            if (!read.language)
                refuse(said(QUINDRA_PHRASE("Uso", "--lang takes it, en or de")));
        } else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            // A lone "-" does not come here; it is taken as a file name.
            refuse(saidWith(QUINDRA_PHRASE("Uso", "unknown option %1"), arg));
        } else if (read.file.isEmpty()) {
            read.file = arg;
        } else {
            refuse(said(QUINDRA_PHRASE("Uso", "one design file at a time")));
        }
    }
    return read;
}

ProgramArguments readEarlyArguments(const QStringList &arguments) {
    // Only -h, --help and --lang are looked at; the rest may be Qt's options
    // or their values, which only the application can tell apart.
    ProgramArguments read;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        // What follows "--" can only be file names, which this reading does not need.
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help"))
            read.help = true;
        else if (arg == QLatin1String("--lang") || arg.startsWith(QLatin1String("--lang="))) {
            // Here the last --lang decides: "--lang xx --lang de" ends with German and no misuse,
            // while readProgramArguments() refuses the same line.
            read.misuse.clear();
            if (arg == QLatin1String("--lang") && i + 1 >= arguments.size()) {
                read.misuse = saidWith(QUINDRA_PHRASE("Uso", "%1 needs a value"), arg);
                continue;
            }
            // Moving i past the value keeps a value such as "-h" from being read as an option on
            // the next turn.
            read.language = languageFromCode(arg == QLatin1String("--lang") ? arguments[++i] : arg.mid(7));
            if (!read.language)
                read.misuse = said(QUINDRA_PHRASE("Uso", "--lang takes it, en or de"));
        }
    }
    return read;
}

QString programUsage() { return said(usageForms); }

QString programHelp() { return said(help); }

} // namespace quindra
