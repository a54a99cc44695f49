/*
 * Turns the command's arguments into a Request, refuses calls whose options do not fit together,
 * and derives design inputs and options for the template and the models from it. parse drives the
 * reading: the options table says where each text goes, the rules table is then walked in order,
 * the numbers are judged, and the mode is picked last. An optional string handed back by these
 * steps is an error text, so an empty optional means success. The remaining public functions read
 * a filled request; modelOptions is also called inside parse, so the check converts the numbers
 * exactly as its other callers do.
 */
#include "cli/options.h"

#include "calc/catalogue.h"
#include "calc/numbers.h"
#include "models/tolerance.h"
#include "wording/phrase.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>
#include <variant>

namespace quindra::cli {

namespace {

// The forms of the command.
constexpr const char *usageForms = QUINDRA_PHRASE(
    "Uso",
    "Usage:\n"
    "  quindra-calc [--json] FREQUENCY WIDTH HEIGHT SLOTS\n"
    "  quindra-calc [--json] --guide NAME FREQUENCY SLOTS     (NAME: WR650 .. WR42, any letter case)\n"
    "  quindra-calc [--json] --file PATH\n"
    "  quindra-calc --save PATH [--overwrite] FREQUENCY WIDTH HEIGHT SLOTS\n"
    "  quindra-calc --save PATH [--overwrite] --guide NAME FREQUENCY SLOTS\n"
    "  quindra-calc [--json] --table [--faces one|both] DESIGN\n"
    "  quindra-calc --template FILE.pdf|FILE.svg|FILE.dxf [--faces one|both] [--paper a4|letter]\n"
    "               [--length MM] [--wall MM] DESIGN\n"
    "  quindra-calc --holes FILE.csv [--inches] [--faces one|both] [--length MM] [--wall MM] DESIGN\n"
    "  quindra-calc --gcode FILE.ngc --length MM [--wall MM] [--depth MM] [--cutter MM] [--feed-rate MM/MIN]\n"
    "               [--rpm N] [--faces one|both] DESIGN\n"
    "  quindra-calc --batch [--csv | --json] [--threads N] [--figures none|all]\n"
    "               (designs from standard input, one a line)\n"
    "  quindra-calc --sweep FROM TO STEP [--csv | --json] [--threads N] [--figures none|all]\n"
    "               WIDTH HEIGHT SLOTS | --guide NAME SLOTS\n"
    "  quindra-calc --pattern [--plane axis|transverse] [--step DEG] [--faces one|both] [--wall MM]\n"
    "               [--json] DESIGN\n"
    "  quindra-calc --match FROM TO STEP [--at slots|connector] [--faces one|both] [--measured FILE]\n"
    "               [--json | --touchstone FILE.s1p] DESIGN\n"
    "  quindra-calc --measured FILE [--run DIR] [--faces one|both] [--json | --touchstone FILE.s1p] DESIGN\n"
    "  quindra-calc --tolerance MM [--length-error MM] [--width-error MM] [--trials N] [--seed S]\n"
    "               [--faces one|both] [--json] DESIGN\n"
    "  quindra-calc --simulate DIR [--feed port|probe] [--mesh coarse|normal|fine] [--threads N] [--no-run]\n"
    "               [--replace] [--faces one|both] [--length MM] [--wall MM] [--screw-depth MM] [--json] DESIGN\n"
    "  quindra-calc -h | --help | --version\n"
    "Every form also takes --lang it|en|de: the language of the captions, messages and warnings.\n"
    "DESIGN is FREQUENCY WIDTH HEIGHT SLOTS, --guide NAME FREQUENCY SLOTS or --file PATH.\n"
    "An option's value may also follow it after \"=\" (--guide=WR90).\n");

// The help after the usage, a paragraph at a time.
constexpr const char *helpParagraphs[] = {
    QUINDRA_PHRASE("Uso", "Dimensions a slotted-waveguide antenna, as the Quindra window does."),
    QUINDRA_PHRASE("Uso", "FREQUENCY is in GHz, WIDTH and HEIGHT are the guide's inner dimensions in mm,\n"
                          "SLOTS is the number of slots. The texts are read as the window reads them:\n"
                          "the first comma of FREQUENCY, WIDTH and HEIGHT counts as a decimal point.\n"
                          "--guide takes WIDTH and HEIGHT from the catalogue row of that waveguide."),
    QUINDRA_PHRASE("Uso", "--file runs the design saved in a design file (.dat), as the window runs it\n"
                          "after loading the file. --save writes the design file that the window would\n"
                          "save for those inputs and runs nothing; it never follows a link out of the\n"
                          "file's folder, and writes over a file that holds no design only with\n"
                          "--overwrite."),
    QUINDRA_PHRASE("Uso", "--table adds the slot table of the drilling template: every slot's axis,\n"
                          "outer ends and the centres of its round ends (where the drilling crosses\n"
                          "are) from the top edge of the guide, its side and offset, then the\n"
                          "launcher and the tuning screws from the bottom edge (mm). --template writes\n"
                          "the drilling template at true scale: a PDF of pages to print at 100 %, or\n"
                          "an SVG drawing; --length gives the piece of guide (one strip instead of two\n"
                          "templates), --wall its wall thickness (the outer edges are drawn too).\n"
                          "Every run checks the band: warnings go to standard error as lines starting\n"
                          "with \"avviso:\", and into the JSON as \"checks\"."),
    QUINDRA_PHRASE("Uso", "--batch reads one design a line from standard input (FREQUENCY WIDTH HEIGHT\n"
                          "SLOTS or --guide NAME FREQUENCY SLOTS, fields separated by blanks, tabs or\n"
                          "commas, in double quotes as CSV has them where they hold a comma; a first\n"
                          "line that names the columns, such as frequency,width,height,slots, is a\n"
                          "header) and writes one row a design, as soon as it is computed: CSV with a\n"
                          "header (--csv, the default) or JSON Lines (--json). A refused line, or one\n"
                          "longer than 65536 bytes, gives its message in its row and the batch goes\n"
                          "on; the exit status is 1 when any line was refused, when standard input\n"
                          "cannot be read, or when the output cannot be written (the batch stops\n"
                          "there). --sweep runs the frequencies FROM + k x STEP up to TO, the other\n"
                          "inputs as given, and writes the same rows. Each row also carries what the\n"
                          "theoretical models say (slots on one face): patternWidth (degrees, -3 dB),\n"
                          "sideLobe (dB) and vswr2Bandwidth (GHz)."),
    QUINDRA_PHRASE("Uso", "The theoretical models (each slot as it resonates, coupled to its neighbours,\n"
                          "in a thin wall): --pattern writes the radiation pattern as CSV (angle in degrees, level\n"
                          "in dB to the peak), in the plane of the guide axis (-90 .. 90, the default)\n"
                          "or across it (-180 .. 180), every --step degrees (1 by default); --match\n"
                          "writes the reflection, the return loss (dB) and the VSWR from FROM to TO GHz\n"
                          "every STEP; --tolerance moves every slot's axis and offset by up to MM mm\n"
                          "(from 0 to under half the slot spacing, a quarter of the guide wavelength:\n"
                          "a larger error is another antenna, not a drilling error), cuts its length\n"
                          "longer or shorter by up to --length-error mm (MM by default) and its width\n"
                          "by up to --width-error mm (a quarter of MM), in --trials runs (2000; --seed\n"
                          "makes them another reproducible set), and says the design's own VSWR and\n"
                          "how the VSWR, the beam and the side lobes spread; then the errors made on\n"
                          "every slot alike: all slots cut --length-error mm long or short, the\n"
                          "template printed 0.5 % too large or too small. With --json each writes one\n"
                          "object with its figures."),
    QUINDRA_PHRASE("Uso", "--simulate checks the design in openEMS, a field solver (apt install openems\n"
                          "python3-openems), run as a process of its own: it writes the model into the\n"
                          "folder DIR, runs it (--threads, 4 by default; --mesh, normal by default; the\n"
                          "model's size, then the progress, on standard error) and prints the simulated\n"
                          "figures beside the program's. --feed port (the default) feeds the slots from\n"
                          "a TE10 port in the guide; --feed probe from the design's coaxial launcher, in\n"
                          "a piece of guide closed at both ends (--length, else the shortest that holds\n"
                          "slots, launcher and screws; the screws flush, or --screw-depth MM in).\n"
                          "--wall gives the walls their thickness.\n"
                          "--no-run writes the model only. The status is 1\n"
                          "when the design is refused, the solver is missing, the run fails or its\n"
                          "result is suspect (the reason on standard error)."),
    QUINDRA_PHRASE("Uso", "A run writes these in DIR, and nothing else: model.json (the model), model.xml\n"
                          "and openems.xml (the solver's input; openems.xml is the openEMS program's\n"
                          "own), sim/ (the engine's fields), results.json (the results, whole or not at\n"
                          "all), run.json (what its progress said), s11.csv, s11.s1p and pattern.csv (the\n"
                          "curves), and .quindra-lock while it runs. DIR must be new, empty or an earlier\n"
                          "run's folder: a folder with other files, or with a link, is refused (they are\n"
                          "named), as is one another run is using; an earlier run's files go before the\n"
                          "new run starts, but a finished run's results stay unless --replace is given. A\n"
                          "model that needs more memory than the machine has free is refused before it\n"
                          "runs, with its size."),
    QUINDRA_PHRASE("Uso", "--measured reads S11 as a network analyser saved it (Touchstone .s1p or .s2p,\n"
                          "version 1 or 2, or the CSV of NanoVNA programs; any reference impedance,\n"
                          "taken to 50 ohm) and lays it beside the model of the whole antenna at its\n"
                          "coaxial connector: the best match, the VSWR <= 2 band, their differences,\n"
                          "then what they say (the slots cut short or long, by how much, or the\n"
                          "launcher, and which screw to turn or how to change the probe); --run DIR\n"
                          "adds a probe-fed solver run of the design (--simulate DIR --feed probe): its\n"
                          "figures too, and the measurement read against it. With --match\n"
                          "the measurement is one more column, measuredReflection, at the curve's\n"
                          "frequencies. --touchstone FILE.s1p writes the curve of --match (S11 with\n"
                          "its phase) or the measurement of --measured (at 50 ohm) as Touchstone, and\n"
                          "prints nothing; a solver run writes its S11 as s11.s1p too."),
    QUINDRA_PHRASE("Uso", "Options:\n"
                          "  --json            one JSON object on standard output instead of one line\n"
                          "                    per value; with --batch or --sweep, JSON Lines\n"
                          "  --guide NAME      choose a catalogue waveguide by its name\n"
                          "  --file PATH       run the design of a design file\n"
                          "  --save PATH       write a design file\n"
                          "  --overwrite       let --save write over a file that holds no design\n"
                          "  --table           the slot table, in mm and inches\n"
                          "  --template FILE   write the drilling template (.pdf, .svg or .dxf)\n"
                          "  --faces one|both  slots on one broad face (the default) or on both\n"
                          "  --paper a4|letter the template's paper (the default follows the regional\n"
                          "                    settings)\n"
                          "  --length MM       the piece of guide: the template is one strip\n"
                          "  --wall MM         the guide's wall thickness: the outer edges are drawn\n"
                          "                    (--pattern: the slots radiate from the outer faces)\n"
                          "  --batch           designs from standard input, one row each\n"
                          "  --sweep FROM TO STEP  the frequencies FROM, FROM + STEP, ... up to TO\n"
                          "  --csv             rows as CSV with a header (the default of --batch and\n"
                          "                    --sweep; --pattern and --match write CSV too)\n"
                          "  --pattern         the radiation pattern (--plane axis|transverse, --step DEG)\n"
                          "  --match FROM TO STEP  the match from FROM to TO GHz\n"
                          "  --at slots|connector  where --match reads it: below the last slot (the\n"
                          "                    default) or at the launcher's 50 ohm connector\n"
                          "  --measured FILE   a network analyser's S11 (.s1p, .s2p, .csv) beside the\n"
                          "                    model\n"
                          "  --touchstone FILE.s1p  the curve of --match or --measured as Touchstone\n"
                          "  --run DIR         a probe-fed solver run of the design, for --measured\n"
                          "  --holes FILE.csv  the template's hole list (--inches: in inches)\n"
                          "  --gcode FILE.ngc  the front face as G-code for LinuxCNC or GRBL: the holes\n"
                          "                    spotted and drilled, the slots milled (--cutter MM, the\n"
                          "                    slot's width; --depth MM, the wall's; --feed-rate MM/MIN,\n"
                          "                    60; --rpm N, 12000)\n"
                          "  --tolerance MM    the bench tolerances, under half the slot spacing\n"
                          "                    (--trials N, --seed S)\n"
                          "  --length-error MM the largest error of a slot's length (--tolerance)\n"
                          "  --width-error MM  the largest error of a slot's width (--tolerance)\n"
                          "  --corrected       the slots as the model corrects them, resonant and matched\n"
                          "                    at the design frequency (--pattern, --match, --tolerance,\n"
                          "                    --measured, --simulate)\n"
                          "  --simulate DIR    the design in openEMS (--feed, --mesh, --threads N, --no-run)\n"
                          "  --feed port|probe the solver's feed: a TE10 port or the coaxial launcher\n"
                          "  --screw-depth MM  the tuning screws' depth in the guide (--feed probe)\n"
                          "  --mesh coarse|normal|fine  the solver's mesh\n"
                          "  --threads N       the solver's threads (4), or the rows' of --batch and\n"
                          "                    --sweep (every CPU the run may use)\n"
                          "  --figures none|all  the models' figures of --batch and --sweep rows (all,\n"
                          "                    the default; none leaves their columns empty)\n"
                          "  --no-run          write the solver's model only\n"
                          "  --replace         let --simulate replace a finished run's results in DIR\n"
                          "  --lang it|en|de   the language of the captions, messages and warnings:\n"
                          "                    Italian (the default), English or German; the JSON keys\n"
                          "                    and the CSV header stay as they are\n"
                          "  -h, --help        this text\n"
                          "  --version         the program's version"),
    QUINDRA_PHRASE("Uso", "Exit status: 0 completed (notices, if any, on standard error) or file\n"
                          "written, 1 the inputs were refused or the file could not be read or written\n"
                          "(the reason on standard error), 2 a usage error.\n"),
};

} // namespace

// The forms are kept as one text, so a translation covers the whole block and the alignment of its
// lines with it.
std::string usageText() { return phrase("Uso", usageForms).str(); }

// Looks up each paragraph on its own and joins them, so a change to one paragraph touches one
// entry of the list. The usage forms are not part of the result.
std::string helpText() {
    std::string text;
    // A blank line goes before every paragraph but the first, which the still empty `text` tells
    // apart. The last paragraph brings its own line end, so nothing is added after the loop.
    for (const char *paragraph : helpParagraphs)
        text += (text.empty() ? "" : "\n\n") + phrase("Uso", paragraph).str();
    return text;
}

namespace {

// For texts without a %1 to fill in. The texts that reach it are marked with the same "Uso" that
// it looks them up under; a text marked under another word would be looked up in the wrong place.
std::string said(const char *text) { return phrase("Uso", text).str(); }

// Where an option's values go, which says how many it takes: a flag none, a
// value one, a range (FROM TO STEP) three.
using FlagMember = bool Request::*;
using ValueMember = std::optional<std::string> Request::*;
using RangeMember = std::optional<std::array<std::string, 3>> Request::*;

// One row ties an option's spelling to the Request member it fills. Two rows may share a member,
// as -h and --help do, and both then count as given when either was typed.
struct Option {
    std::string_view name;
    // The alternative held is picked by the type of the member pointer in the table, so changing a
    // member's type in Request also changes how many arguments its option consumes.
    std::variant<FlagMember, ValueMember, RangeMember> member;
    // Flags leave it null because take returns for them before reading it. A new option that takes
    // values has to bring a text: take passes it on without a test, and the compile-time check
    // looks at the rules only.
    const char *missing = nullptr; // what is said when its values are missing (%1 its name)
};

// Shared by the rows whose option has nothing more exact to say. The %1 is filled by take with the
// option as it was typed.
constexpr const char *needsValue = QUINDRA_PHRASE("Uso", "%1 needs a value");
// Said when fewer than three arguments follow the option: "--match 9 10" at the end of the line
// gets it.
constexpr const char *needsRange = QUINDRA_PHRASE("Uso", "%1 needs FROM TO STEP");

// Every option of the command. -h is the one that does not start with "--".
constexpr Option options[] = {
    {"-h", &Request::help},
    {"--help", &Request::help},
    {"--version", &Request::version},
    {"--json", &Request::json},
    {"--csv", &Request::csv},
    {"--table", &Request::table},
    {"--batch", &Request::batch},
    {"--pattern", &Request::pattern},
    {"--overwrite", &Request::overwrite},
    {"--no-run", &Request::noRun},
    {"--replace", &Request::replace},
    {"--inches", &Request::inches},
    {"--corrected", &Request::corrected},
    {"--guide", &Request::guide, QUINDRA_PHRASE("Uso", "%1 needs a waveguide name")},
    {"--file", &Request::file, needsValue},
    {"--save", &Request::save, needsValue},
    {"--template", &Request::drawing, needsValue},
    {"--faces", &Request::faces, needsValue},
    {"--paper", &Request::paper, needsValue},
    {"--length", &Request::length, needsValue},
    {"--wall", &Request::wall, needsValue},
    {"--plane", &Request::plane, needsValue},
    {"--step", &Request::step, needsValue},
    {"--tolerance", &Request::tolerance, needsValue},
    {"--trials", &Request::trials, needsValue},
    {"--seed", &Request::seed, needsValue},
    {"--length-error", &Request::lengthError, needsValue},
    {"--width-error", &Request::widthError, needsValue},
    {"--simulate", &Request::simulate, needsValue},
    {"--threads", &Request::threads, needsValue},
    {"--figures", &Request::figures, needsValue},
    {"--mesh", &Request::mesh, needsValue},
    {"--feed", &Request::feed, needsValue},
    {"--screw-depth", &Request::screwDepth, needsValue},
    {"--lang", &Request::lang, needsValue},
    {"--at", &Request::at, needsValue},
    {"--measured", &Request::measured, needsValue},
    {"--touchstone", &Request::touchstone, needsValue},
    {"--run", &Request::run, needsValue},
    {"--holes", &Request::holes, needsValue},
    {"--gcode", &Request::gcode, needsValue},
    {"--cutter", &Request::cutter, needsValue},
    {"--depth", &Request::depth, needsValue},
    {"--feed-rate", &Request::feedRate, needsValue},
    {"--rpm", &Request::rpm, needsValue},
    {"--sweep", &Request::sweep, needsRange},
    {"--match", &Request::match, needsRange},
};

// An exact, case-sensitive search through the table, giving null for a name it does not hold. It
// is constexpr because rulesReadWell calls it while compiling; the pointer is into the static
// table and stays valid for the whole run.
constexpr const Option *findOption(std::string_view name) {
    for (const Option &option : options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Shared by both ways of writing a value, so "--wall 1 --wall=2" and "--wall 1 --wall 2" get the
// same message. Flags never come here: repeating one just sets it again.
std::string givenTwice(std::string_view name) { return phrase("Uso", "%1 given twice").arg(std::string(name)).str(); }

// --name=value, as --name value: for an option that takes one value.
std::optional<std::string> takeJoined(const std::string &arg, std::size_t equals, Request &request) {
    // Cut at the first "=", which leaves later ones in the value: "--file=a=b.dat" names --file
    // and stores "a=b.dat".
    const std::string name = arg.substr(0, equals);
    const Option *option = findOption(name);
    // Null for three cases at once: a name not in the table, a flag, and a range. They share the
    // message that follows, so "--json=1" and "--match=9" are both told that the option takes no
    // value.
    const ValueMember *member = option ? std::get_if<ValueMember>(&option->member) : nullptr;
    if (!member)
        return phrase("Uso", "%1 takes no value").arg(name).str();
    // The first star reads the pointer to member, the second applies it to the request; what is
    // tested is whether the optional already holds a text, not what the text is.
    if (request.**member)
        return givenTwice(name);
    // Nothing after the "=" stores an empty text, which still counts as given. The rules and
    // modelValueError then judge it like any other value.
    request.**member = arg.substr(equals + 1);
    return std::nullopt;
}

// The option args[i] and the values after it; `i` moves past them.
std::optional<std::string> take(const Option &option, const std::vector<std::string> &args, std::size_t &i,
                                Request &request) {
    // The visitor is instantiated once for each kind of member, so the number of arguments to
    // consume is settled by the type and not by a separate field that could disagree with it.
    return std::visit(
        [&](auto member) -> std::optional<std::string> {
            using Member = decltype(member);
            // `auto` drops the const and the reference of the visited alternative, so Member is
            // the plain pointer type and the comparison is exact. With `const auto &` it would
            // match none of the aliases.
            if constexpr (std::is_same_v<Member, FlagMember>) {
                // A flag takes no arguments, so `i` stays on it and the caller's loop moves to the
                // next one.
                request.*member = true;
            } else {
                // Known at compile time, since the assignment further down has a different form
                // for one text and for an array of three.
                constexpr std::size_t count = std::is_same_v<Member, RangeMember> ? 3 : 1;
                // The last value sits at i + count, which has to be a valid index. With `--match 9
                // 10 0.1` at i = 0 and four arguments, 0 + 3 < 4 passes; with one fewer, 3 >= 3 is
                // refused before anything is stored.
                if (i + count >= args.size())
                    return phrase("Uso", option.missing).arg(args[i]).str();
                // Tested after the count, so a second "--wall" at the very end of the line is told
                // that it needs a value and not that it came twice.
                if (request.*member)
                    return givenTwice(option.name);
                // The following arguments are taken whatever they look like, so a negative number
                // can be a value, and so can a word that starts with "--": "--save --json" names a
                // file "--json" and does not set the flag.
                if constexpr (count == 1)
                    request.*member = args[i + 1];
                else
                    request.*member = {args[i + 1], args[i + 2], args[i + 3]};
                // Leaves `i` on the last value and not after it, because the loop in readArguments
                // adds one more. Adding count + 1 here would skip an argument.
                i += count;
            }
            // Reached by flags too: no text means that the option was read.
            return std::nullopt;
        },
        option.member);
}

// Reads the arguments into `request`, options and positional ones; the
// error text of an option that cannot be read.
std::optional<std::string> readArguments(const std::vector<std::string> &args, Request &request) {
    // Set by a lone "--". From then on everything is positional, a second "--" included, which
    // lets a plain argument start with two dashes.
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the argument the loop stands on; take may move `i` past it, but `args` is
        // never changed, so the reference stays good.
        const std::string &arg = args[i];
        // A lone "-3" is a (negative) number, not an option.
        if (optionsEnded || !(arg.starts_with("--") || arg == "-h")) {
            // Order matters here, as makeInput and sweepInput tell frequency, width, height and
            // slots apart by position alone. A one-dash word other than -h, such as "-x", also
            // lands here and shows up later as a wrong count or a wrong value.
            request.positional.push_back(arg);
        } else if (arg == "--") {
            // The "--" itself is dropped and not stored, so it does not disturb the count of plain
            // arguments.
            optionsEnded = true;
        } else if (const std::size_t equals = arg.find('='); equals != std::string::npos) {
            // The joined form is tried before the exact name because the whole argument,
            // "--guide=WR90", is no name in the table and would be reported as unknown.
            if (auto error = takeJoined(arg, equals, request))
                return error;
        } else if (const Option *option = findOption(arg)) {
            // The value arguments are consumed here, so they never reach the positional list.
            if (auto error = take(*option, args, i, request))
                return error;
        } else {
            // The message carries the argument as typed. Reading stops at the first error, with
            // the options before it already stored in the request.
            return phrase("Uso", "unknown option %1").arg(arg).str();
        }
    }
    // Every argument has been placed, but nothing has been said yet on whether the options fit
    // together or whether their values make sense.
    return std::nullopt;
}

// A number read as the boxes read theirs: the first comma is a point.
double number(const std::string &text) { return readBoxNumber(text); }

// Digits only, the whole text, within 64 bits.
std::optional<std::uint64_t> wholeNumber(const std::string &text) {
    // Unsigned on purpose: from_chars then accepts no sign, and it never skips blanks, so "-1",
    // "+1" and " 1" all fail.
    std::uint64_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Three ways to fail: no digits or a number past 64 bits sets `error`, as 18446744073709551616
    // does; trailing text leaves `end` short of the last character, as in "12a" or "1.5"; an empty
    // text has nothing to read.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    // Zero is a legitimate result, so callers have to test the optional and not the number.
    return v;
}

// Only the characters of `s` are lowered, so `end` has to be written in lower case: "PLAN.PDF"
// ends with ".pdf", but no text at all would end with ".PDF".
bool endsWith(const std::string &s, std::string_view end) {
    // Without this the index below would wrap around for a text shorter than the ending, since
    // sizes are unsigned.
    if (s.size() < end.size())
        return false;
    // The cast matters for bytes above 127, as in accented file names: tolower is undefined for a
    // negative char.
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - end.size() + i])) != end[i])
            return false;
    // A text that is nothing but the ending passes too; only the ending is compared.
    return true;
}

// The rules of what goes with what and of the values an option takes. A rule
// is about some options and applies when any of them is given; it is broken
// when the request does not give what it asks. The lists are words separated
// by one blank: an option's name, "--name=value" for that option given that
// value, or ARGS for the plain arguments (a design's numbers).
enum class Asks {
    // One is enough and more do no harm: --wall with both --pattern and --template satisfies its
    // own rule and is left to a later one.
    oneOf,    // one of `terms` given too
    allOf,    // all of `terms` given too
    noneOf,   // none of `terms` given
    // For options that exclude each other: listing them once in `about` replaces a noneOf rule for
    // each of them.
    alone,    // none of `terms` given, nor a second option of `about`
    // Compared exactly, letter case included: "--paper a4" passes and "--paper A4" is refused.
    valueOf,  // its value one of the words of `terms`
    // The words have to be in lower case, since endsWith lowers the given value only.
    endingOf, // its value ending, in any letter case, in one of the words of `terms`
};

// A row is read as: if any option of `about` and every option of `when` is given, then `asks`
// applied to `terms` has to hold, else `text` is said. Where each option needs a message of its
// own, give each a row.
struct Rule {
    std::string_view about;     // the options it is about
    Asks asks;                  // what it asks of them
    std::string_view terms;     // the options, or the values, it asks for
    const char *text;           // what is said when it is broken
    // Empty for most rows, and then the rule depends on `about` alone. The second --length row
    // uses it: with --simulate the length also needs --feed probe, while with --template it does
    // not.
    std::string_view when = {}; // the options that must all be given too for it to apply
};

// It has no leading dashes, so it cannot be mistaken for an option. It is understood in `terms`
// only: rulesReadWell looks up the words of `about` and `when` as options, and this is none.
constexpr std::string_view plainArguments = "ARGS";

// Every rule, in the order they are checked: the first one broken is said.
// Scripts rely on which message a call that breaks several rules gets, so the
// order is kept as it is, and that is why the rules are a list of their own
// rather than columns of the options: an option's rules are not checked
// together (--faces's partners come before the one-model rule, its values
// after --simulate's).
constexpr Rule rules[] = {
    {"--lang", Asks::valueOf, "it en de", QUINDRA_PHRASE("Uso", "--lang takes it, en or de")},
    {"--file", Asks::noneOf, "--save --guide ARGS", QUINDRA_PHRASE("Uso", "--file PATH takes nothing else")},
    {"--overwrite", Asks::oneOf, "--save", QUINDRA_PHRASE("Uso", "--overwrite goes with --save")},
    {"--save", Asks::noneOf, "--json", QUINDRA_PHRASE("Uso", "--save writes a file and prints nothing: no --json")},
    {"--template", Asks::noneOf, "--save --json --table",
     QUINDRA_PHRASE("Uso", "--template writes a file and prints nothing: no --save, --json or --table")},
    {"--template", Asks::endingOf, ".pdf .svg .dxf",
     QUINDRA_PHRASE("Uso", "--template PATH ends in .pdf, .svg or .dxf")},
    {"--paper", Asks::oneOf, "--template", QUINDRA_PHRASE("Uso", "--paper goes with --template")},
    {"--length", Asks::oneOf, "--template --simulate --holes --gcode",
     QUINDRA_PHRASE("Uso", "--length and --wall go with --template or --simulate")},
    {"--wall", Asks::oneOf, "--template --simulate --pattern --holes --gcode",
     QUINDRA_PHRASE("Uso", "--wall goes with --template, --simulate or --pattern")},
    {"--screw-depth", Asks::allOf, "--simulate --feed=probe",
     QUINDRA_PHRASE("Uso", "--screw-depth goes with --simulate --feed probe")},
    {"--length", Asks::oneOf, "--feed=probe",
     QUINDRA_PHRASE("Uso", "--length goes with --simulate --feed probe: the port's guide runs on into the absorber"),
     "--simulate"},
    {"--faces", Asks::oneOf, "--template --table --pattern --match --tolerance --simulate --measured --holes --gcode",
     QUINDRA_PHRASE("Uso", "--faces goes with --template, --table, --pattern, --match or --tolerance")},
    {"--pattern --match --tolerance", Asks::alone, "",
     QUINDRA_PHRASE("Uso", "--pattern, --match or --tolerance: one at a time")},
    {"--pattern --match --tolerance", Asks::noneOf, "--save --template --table --batch --sweep",
     QUINDRA_PHRASE("Uso", "--pattern, --match and --tolerance take one design: no --save, --template, --table, "
                           "--batch or --sweep")},
    {"--plane --step", Asks::oneOf, "--pattern", QUINDRA_PHRASE("Uso", "--plane and --step go with --pattern")},
    {"--plane", Asks::valueOf, "axis transverse", QUINDRA_PHRASE("Uso", "--plane takes axis or transverse")},
    {"--at", Asks::oneOf, "--match", QUINDRA_PHRASE("Uso", "--at goes with --match")},
    {"--at", Asks::valueOf, "slots connector", QUINDRA_PHRASE("Uso", "--at takes slots or connector")},
    {"--trials --seed", Asks::oneOf, "--tolerance", QUINDRA_PHRASE("Uso", "--trials and --seed go with --tolerance")},
    {"--length-error --width-error", Asks::oneOf, "--tolerance",
     QUINDRA_PHRASE("Uso", "--length-error and --width-error go with --tolerance")},
    {"--corrected", Asks::oneOf, "--pattern --match --tolerance --measured --simulate",
     QUINDRA_PHRASE("Uso", "--corrected goes with --pattern, --match, --tolerance, --measured or --simulate")},
    {"--mesh --no-run --feed --replace", Asks::oneOf, "--simulate",
     QUINDRA_PHRASE("Uso", "--mesh, --feed, --no-run and --replace go with --simulate")},
    {"--figures", Asks::oneOf, "--batch --sweep", QUINDRA_PHRASE("Uso", "--figures goes with --batch or --sweep")},
    {"--figures", Asks::valueOf, "none all", QUINDRA_PHRASE("Uso", "--figures takes none or all")},
    {"--threads", Asks::oneOf, "--simulate --batch --sweep",
     QUINDRA_PHRASE("Uso", "--threads goes with --simulate, --batch or --sweep")},
    {"--feed", Asks::valueOf, "port probe", QUINDRA_PHRASE("Uso", "--feed takes port or probe")},
    {"--simulate", Asks::noneOf, "--pattern --match --tolerance --save --template --table --batch --sweep",
     QUINDRA_PHRASE("Uso", "--simulate takes one design: no --pattern, --match, --tolerance, --save, --template, "
                           "--table, --batch or --sweep")},
    {"--mesh", Asks::valueOf, "coarse normal fine", QUINDRA_PHRASE("Uso", "--mesh takes coarse, normal or fine")},
    {"--faces", Asks::valueOf, "one both", QUINDRA_PHRASE("Uso", "--faces takes one or both")},
    {"--paper", Asks::valueOf, "a4 letter", QUINDRA_PHRASE("Uso", "--paper takes a4 or letter")},
    {"--batch --sweep", Asks::alone, "--file --save --template --table",
     QUINDRA_PHRASE("Uso",
                    "--batch and --sweep take designs and write one row each: no --file, --save, --template, --table")},
    {"--batch", Asks::noneOf, "--guide ARGS", QUINDRA_PHRASE("Uso", "--batch reads its designs from standard input")},
    {"--csv", Asks::oneOf, "--batch --sweep --pattern --match",
     QUINDRA_PHRASE("Uso", "--csv goes with --batch, --sweep, --pattern or --match")},
    {"--csv", Asks::noneOf, "--json", QUINDRA_PHRASE("Uso", "--csv or --json, not both")},
    {"--measured", Asks::noneOf, "--pattern --tolerance --save --template --table --batch --sweep --simulate",
     QUINDRA_PHRASE("Uso", "--measured takes one design: no --pattern, --tolerance, --save, --template, --table, "
                           "--batch, --sweep or --simulate")},
    {"--run", Asks::oneOf, "--measured", QUINDRA_PHRASE("Uso", "--run goes with --measured")},
    {"--holes", Asks::noneOf,
     "--json --csv --save --template --table --batch --sweep --pattern --match --tolerance --simulate --measured",
     QUINDRA_PHRASE("Uso", "--holes writes a file and prints nothing: no --json, --csv, --save, --template, --table, "
                           "--batch, --sweep, --pattern, --match, --tolerance, --simulate or --measured")},
    {"--holes", Asks::endingOf, ".csv", QUINDRA_PHRASE("Uso", "--holes PATH ends in .csv")},
    {"--inches", Asks::oneOf, "--holes", QUINDRA_PHRASE("Uso", "--inches goes with --holes")},
    {"--gcode", Asks::noneOf,
     "--json --csv --save --template --table --batch --sweep --pattern --match --tolerance --simulate --measured "
     "--holes",
     QUINDRA_PHRASE("Uso", "--gcode writes a file and prints nothing: no --json, --csv, --save, --template, --table, "
                           "--batch, --sweep, --pattern, --match, --tolerance, --simulate, --measured or --holes")},
    {"--gcode", Asks::endingOf, ".ngc", QUINDRA_PHRASE("Uso", "--gcode PATH ends in .ngc")},
    {"--gcode", Asks::allOf, "--length",
     QUINDRA_PHRASE("Uso", "--gcode needs --length MM: the program mills one strip, from the top edge of that piece "
                           "of guide")},
    {"--gcode", Asks::oneOf, "--depth --wall",
     QUINDRA_PHRASE("Uso", "--gcode needs --depth MM or --wall MM: how deep to cut")},
    {"--cutter --depth --feed-rate --rpm", Asks::oneOf, "--gcode",
     QUINDRA_PHRASE("Uso", "--cutter, --depth, --feed-rate and --rpm go with --gcode")},
    {"--run", Asks::noneOf, "--match --touchstone",
     QUINDRA_PHRASE("Uso", "--run reads a measurement beside a solver's run: no --match or --touchstone")},
    {"--touchstone", Asks::oneOf, "--match --measured",
     QUINDRA_PHRASE("Uso", "--touchstone goes with --match or --measured")},
    {"--touchstone", Asks::endingOf, ".s1p", QUINDRA_PHRASE("Uso", "--touchstone PATH ends in .s1p")},
    {"--touchstone", Asks::noneOf, "--json --csv",
     QUINDRA_PHRASE("Uso", "--touchstone writes a file and prints nothing: no --json or --csv")},
    {"--touchstone", Asks::noneOf, "--measured",
     QUINDRA_PHRASE("Uso", "--touchstone writes the curve of --match or the measurement of --measured, one of them"),
     "--match"},
};

// How many words of the list `each` holds true for.
template <typename Each> constexpr int countWords(std::string_view list, Each each) {
    // Counting, and not just testing, is what Asks::alone needs: it has to see a second option of
    // its own list.
    int count = 0;
    while (!list.empty()) {
        // Where no blank is left this is npos, and substr(0, npos) then gives the whole remaining
        // word. "--plane --step" is cut into "--plane" and "--step" in two turns.
        const std::size_t blank = list.find(' ');
        count += each(list.substr(0, blank)) ? 1 : 0;
        // Exactly one blank is skipped, so a doubled blank yields an empty word. That is no
        // option, term or value, and rulesReadWell turns it into a compile error.
        list = blank == std::string_view::npos ? std::string_view() : list.substr(blank + 1);
    }
    return count;
}

// False for an empty list, which is why an Asks::alone rule with no `terms` is broken only by a
// second option of `about`.
template <typename Each> constexpr bool anyWord(std::string_view list, Each each) { return countWords(list, each) > 0; }

// Counts the words that fail and wants none, so an empty list passes. A rule without `when` relies
// on this to apply unconditionally.
template <typename Each> constexpr bool everyWord(std::string_view list, Each each) {
    return countWords(list, [&](std::string_view word) { return !each(word); }) == 0;
}

// Accepts null, so the result of findOption can be passed straight in. A range such as --match
// gives false: it holds three texts, and the value rules compare a single one.
constexpr bool takesValue(const Option *option) {
    return option && std::holds_alternative<ValueMember>(option->member);
}

// Whether every rule reads well: the words of `about` and `when` are options
// (ones that take a value where the rule asks for values), those of `terms`
// values, or options, options given a value or the plain arguments; only a
// rule that asks an option to come alone may leave `terms` empty.
consteval bool rulesReadWell() {
    // These small tests work through findOption, so the check follows the options table by itself
    // when an option is added or renamed.
    const auto isOption = [](std::string_view word) { return findOption(word) != nullptr; };
    const auto takesAValue = [](std::string_view word) { return takesValue(findOption(word)); };
    const auto isValue = [](std::string_view word) { return !word.empty(); };
    const auto isTerm = [&](std::string_view word) {
        // A word with "=" is read as an option with a value, as `given` reads it at run time; the
        // two have to cut the word in the same way.
        const std::size_t equals = word.find('=');
        if (equals == std::string_view::npos)
            return word == plainArguments || isOption(word);
        // Wants at least one character after the "=" and an option that takes one value. The value
        // is not compared with the words that option accepts, so "--feed=probe" has to be kept in
        // step by hand with the row that lists "port probe".
        return equals + 1 < word.size() && takesAValue(word.substr(0, equals));
    };
    for (const Rule &rule : rules) {
        // The meaning of `terms` depends on this: allowed words for valueOf and endingOf, options
        // for the other kinds.
        const bool ofValues = rule.asks == Asks::valueOf || rule.asks == Asks::endingOf;
        // For the value kinds every option of `about` has to take one value, because valueGiven
        // returns null for a flag or a range and such a rule could never be broken.
        const bool listsRead = ofValues ? everyWord(rule.about, takesAValue) && everyWord(rule.terms, isValue)
                                        : everyWord(rule.about, isOption) && everyWord(rule.terms, isTerm);
        // `about` needs a test of its own, since everyWord accepts an empty list and the rule
        // would then never apply. An empty `when` is normal and passes.
        if (rule.about.empty() || !listsRead || !everyWord(rule.when, isOption) ||
            (rule.terms.empty() && rule.asks != Asks::alone))
            return false;
    }
    return true;
}
// More than a help against typing errors: valueGiven and `given` use what findOption returns
// without testing for null, and this assertion is what guarantees that every name in the table is
// found.
static_assert(rulesReadWell(), "a rule names what is not an option, or a list it cannot read");

// The value the option `name` was given, if it takes one and was given.
const std::string *valueGiven(const Request &request, std::string_view name) {
    // `name` has to be a known option, which holds for the words of the rules. The pointer
    // returned is into the request, so it lasts only as long as the request and the text it holds.
    const ValueMember *member = std::get_if<ValueMember>(&findOption(name)->member);
    // Null covers both an option that was not given and one that does not take a single value; an
    // empty text that was given is returned as a valid pointer.
    return member && request.**member ? &*(request.**member) : nullptr;
}

// Whether the request gives the term: an option (given that value, for
// "--name=value"), or the plain arguments.
bool given(const Request &request, std::string_view term) {
    // Tested first, because ARGS is not in the options table and findOption would return null for
    // it below.
    if (term == plainArguments)
        return !request.positional.empty();
    const std::size_t equals = term.find('=');
    if (equals != std::string_view::npos) {
        // With "--feed=probe" this asks for the value of --feed. When --feed was left out the term
        // is not given, whatever its default means elsewhere.
        const std::string *value = valueGiven(request, term.substr(0, equals));
        return value && *value == term.substr(equals + 1);
    }
    // A flag is given when it is true, the others when their optional holds something. The content
    // plays no part: "--wall=" counts as given and its value is judged elsewhere.
    return std::visit(
        [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), FlagMember>)
                return request.*member;
            else
                return (request.*member).has_value();
        },
        findOption(term)->member);
}

// Judges one rule by itself, without regard to earlier ones; the order in which messages win comes
// from the loop in parse.
bool broken(const Rule &rule, const Request &request) {
    const auto isGiven = [&](std::string_view term) { return given(request, term); };
    // A rule that does not apply is not broken. The --length row with `when` "--simulate" is
    // passed over for a --template run, and for --simulate it goes on to look for --feed=probe.
    if (!anyWord(rule.about, isGiven) || !everyWord(rule.when, isGiven))
        return false;
    // Whether an option given a value has one the rule does not allow.
    const auto valueRefused = [&](auto allowed) {
        // Options of `about` that were not given have no value to refuse and are skipped. One that
        // was given is refused when it fits none of the allowed words, so "--template plan.png"
        // fails against all of ".pdf .svg .dxf".
        return anyWord(rule.about, [&](std::string_view name) {
            const std::string *value = valueGiven(request, name);
            return value && !anyWord(rule.terms, [&](std::string_view word) { return allowed(*value, word); });
        });
    };
    // Each case tells when the rule is broken, which is the opposite of what its name asks: oneOf
    // is broken when none of `terms` is given.
    switch (rule.asks) {
    case Asks::oneOf: return !anyWord(rule.terms, isGiven);
    case Asks::allOf: return !everyWord(rule.terms, isGiven);
    case Asks::noneOf: return anyWord(rule.terms, isGiven);
    // Example: "--pattern --match 9 10 0.1" gives a count of 2 and is refused. "--batch --file x"
    // counts only 1 in `about`, but --file is among `terms` and breaks the rule as well.
    case Asks::alone: return countWords(rule.about, isGiven) > 1 || anyWord(rule.terms, isGiven);
    case Asks::valueOf:
        return valueRefused([](const std::string &value, std::string_view word) { return value == word; });
    case Asks::endingOf:
        return valueRefused([](const std::string &value, std::string_view word) { return endsWith(value, word); });
    }
    // Each kind of rule returns above. A new value of Asks without a case would end here, and its
    // rules would never be broken.
    return false;
}

// The mode of a request that passed the rules: the first one asked, in this
// order, or one design's values.
Mode modeOf(const Request &r) {
    // The order decides where the rules allow two of these together. --match may come with
    // --measured, and Mode::match wins, the measurement being an addition to the curve. Help and
    // version stand before everything that runs a design.
    const std::pair<Mode, bool> asked[] = {
        {Mode::help, r.help},
        {Mode::version, r.version},
        {Mode::batch, r.batch},
        {Mode::sweep, r.sweep.has_value()},
        {Mode::save, r.save.has_value()},
        {Mode::pattern, r.pattern},
        {Mode::match, r.match.has_value()},
        {Mode::tolerance, r.tolerance.has_value()},
        {Mode::measured, r.measured.has_value()},
        {Mode::simulate, r.simulate.has_value()},
        {Mode::drawing, r.drawing.has_value()},
        {Mode::holes, r.holes.has_value()},
        {Mode::gcode, r.gcode.has_value()},
        {Mode::table, r.table},
    };
    for (const auto &[mode, isAsked] : asked)
        if (isAsked)
            return mode;
    // Also the mode of a --file request and of one with no option at all; it does not mean that
    // plain arguments are there.
    return Mode::design;
}

// The numbers of the models' options: a usage error when they make no run.
// These stay written out, checked after every rule of the table: each reads
// its numbers as the run will (modelOptions), with a range of its own, and
// the --trials text carries its limit as %1.
std::optional<std::string> modelValueError(const Request &request) {
    // Built from the same texts as the later run's options, defaults included. Each test below
    // first asks whether its option was given, so a default is never refused.
    const ModelOptions o = modelOptions(request);
    // Written as "not good" and not as "bad", because NaN fails every comparison and is refused
    // this way. The 360 is the wider of the two planes, whichever was asked: a step of 0.001 gives
    // 360,000 points and passes, 0.0001 gives 3.6 million and does not.
    if (request.step && !(o.step > 0 && o.step <= 90 && 360 / o.step <= 1e6))
        return said(QUINDRA_PHRASE("Uso", "--step takes degrees above 0 and up to 90, at most a million points"));
    // FROM equal to TO is allowed and leaves one frequency. From 9 to 10 with a step of 0.01 the
    // quotient is about 100; with 0.0000001 it is about ten million, and the run is refused before
    // any row is computed. The test of the step comes first, so the division is never by zero.
    if (request.match && !(o.every > 0 && std::isfinite(o.from) && std::isfinite(o.to) && o.from > 0 &&
                           o.to >= o.from && (o.to - o.from) / o.every <= 1e6))
        return said(QUINDRA_PHRASE(
            "Uso", "--match FROM TO STEP needs 0 < FROM <= TO, a STEP above 0 and at most a million rows"));
    // The text is tested besides the number, as the range test sees only what the conversion made
    // of it. Zero is allowed and stands for no drilling error.
    if (request.tolerance && !(isNumberText(*request.tolerance) && o.spread >= 0))
        return said(QUINDRA_PHRASE("Uso", "--tolerance takes millimetres, 0 or more"));
    // Tested only when the option was typed; otherwise its value comes from --tolerance, which has
    // just been checked.
    if (request.lengthError && !(isNumberText(*request.lengthError) && o.lengthSpread >= 0))
        return said(QUINDRA_PHRASE("Uso", "--length-error takes millimetres, 0 or more"));
    if (request.widthError && !(isNumberText(*request.widthError) && o.widthSpread >= 0))
        return said(QUINDRA_PHRASE("Uso", "--width-error takes millimetres, 0 or more"));
    // Read from its text here, because modelOptions does not carry it. Zero leaves the screws
    // flush.
    if (request.screwDepth && !(isNumberText(*request.screwDepth) && number(*request.screwDepth) >= 0))
        return said(QUINDRA_PHRASE("Uso", "--screw-depth takes millimetres, 0 or more"));
    // modelOptions turns a text it cannot read, or a number above maxTrials, into 0, and the lower
    // bound refuses that together with a typed 0.
    if (request.trials && !(o.trials >= 1 && o.trials <= maxTrials))
        return phrase("Uso", "--trials takes a whole number from 1 to %1").arg(maxTrials).str();
    // The text is tested and not o.seed, because modelOptions gives 0 for an unreadable seed and 0
    // is also a valid one.
    if (request.seed && !wholeNumber(*request.seed))
        return said(QUINDRA_PHRASE("Uso", "--seed takes a whole number from 0 to 18446744073709551615"));
    // Four checks that differ only in the member and the message, so the first wrong one in this
    // order is said. `value` points to an optional: one star gives the optional, two give its
    // text. Unlike the tolerances, 0 is refused.
    for (const auto &[value, text] :
         {std::pair{&request.cutter, QUINDRA_PHRASE("Uso", "--cutter takes millimetres above 0")},
          std::pair{&request.depth, QUINDRA_PHRASE("Uso", "--depth takes millimetres above 0")},
          std::pair{&request.feedRate, QUINDRA_PHRASE("Uso", "--feed-rate takes millimetres a minute above 0")},
          std::pair{&request.rpm, QUINDRA_PHRASE("Uso", "--rpm takes turns a minute above 0")}})
        if (*value && !(isNumberText(**value) && number(**value) > 0))
            return said(text);
    // 0 again stands for a text that could not be read or a number above 64, so "65" and "four"
    // both end here. The upper bound is repeated in modelOptions, and the two have to change
    // together.
    if (request.threads && !(o.threads >= 1 && o.threads <= 64))
        return said(QUINDRA_PHRASE("Uso", "--threads takes a whole number from 1 to 64"));
    return std::nullopt;
}

} // namespace

// Wants a fresh request: plain arguments are appended to those already there, and an option that
// already holds a value is reported as given twice. On an error the request stays partly filled
// and its mode is not set, so callers have to stop there.
std::optional<std::string> parse(const std::vector<std::string> &args, Request &request) {
    if (auto error = readArguments(args, request))
        return error;
    // Runs for every request, --help included: "--help --csv" gets the message about --csv and not
    // the help. The loop leaves at the first broken rule, which is what makes the order of the
    // table visible to users.
    for (const Rule &rule : rules)
        if (broken(rule, request))
            return said(rule.text);
    // After the rules, so that a number is criticised only once its option is known to belong
    // there: "--step 0" without --pattern hears about --pattern.
    if (auto error = modelValueError(request))
        return error;
    // Last, because modeOf picks the first match without looking for conflicts and relies on the
    // rules having refused them.
    request.mode = modeOf(request);
    return std::nullopt;
}

// Gives the error text, or nothing once `input` is filled. `input` is written only on success, so
// after a refusal it still holds what the caller had in it.
std::optional<std::string> guideInput(const std::string &name, const std::string &frequency, const std::string &slots,
                                      DesignInput &input) {
    const auto row = findWaveguide(name);
    if (!row) {
        // The message lists the whole catalogue, built from the same table that the search uses,
        // so a new waveguide appears in it by itself.
        std::string names;
        for (const WaveguideType &type : waveguideCatalogue)
            names += (names.empty() ? "" : ", ") + std::string(type.name());
        return phrase("Uso", "unknown waveguide %1 (the catalogue's: %2)").arg(name).arg(names).str();
    }
    // Asks for the sizes with a point as the decimal mark, whatever the language of the messages.
    // The position comes from the row just found, which is why the preset is used without a test.
    const auto preset = waveguidePreset(row->position, '.');
    // The members go by position: catalogue row, frequency, width, height, slots. All but the row
    // are texts, so two swapped ones would still compile.
    input = {row->position, frequency, preset->width, preset->height, slots};
    return std::nullopt;
}

// Checks how many plain arguments there are, not what they say; they are passed on as typed. A
// --file request has none, since the rules refuse them, so it would fail here on the count and has
// to be handled before.
std::optional<std::string> makeInput(const Request &request, DesignInput &input) {
    if (request.guide) {
        // Width and height come from the catalogue, which leaves two of the four. Giving all four
        // along with --guide is refused, so typed sizes are never silently dropped.
        if (request.positional.size() != 2)
            return said(QUINDRA_PHRASE("Uso", "--guide NAME takes FREQUENCY and SLOTS"));
        return guideInput(*request.guide, request.positional[0], request.positional[1], input);
    }
    if (request.positional.size() != 4)
        return said(QUINDRA_PHRASE("Uso", "expected FREQUENCY WIDTH HEIGHT SLOTS"));
    // -1 in place of a catalogue row says that the sizes were typed. They are not compared with
    // the catalogue, even where they match one of its waveguides.
    input = {-1, request.positional[0], request.positional[1], request.positional[2], request.positional[3]};
    return std::nullopt;
}

// Here the optional is the result itself, so empty means failure, the reverse of makeInput. The
// frequency is left empty because it changes from row to row, and so the plain arguments are one
// fewer than for a single design.
std::optional<DesignInput> sweepInput(const Request &request) {
    const std::vector<std::string> &p = request.positional;
    DesignInput input;
    if (request.guide) {
        // guideInput returns a text when it fails, so a true result means an unknown waveguide.
        // That text is dropped: the caller cannot tell it from a wrong count. The count is tested
        // first, as p[0] needs an element.
        if (p.size() != 1 || guideInput(*request.guide, "", p[0], input))
            return std::nullopt;
        return input;
    }
    if (p.size() != 3)
        return std::nullopt;
    return DesignInput{-1, "", p[0], p[1], p[2]};
}

// Converts the texts without judging them. Members whose option was not given keep the defaults of
// TemplateOptions.
TemplateOptions templateOptions(const Request &request) {
    TemplateOptions o;
    // Every word but "both" means one face; parse has already refused words other than one and
    // both.
    o.faces = request.faces && *request.faces == "both" ? SlotFaces::both : SlotFaces::one;
    if (request.length)
        o.guideLength = number(*request.length);
    if (request.wall)
        o.wallThickness = number(*request.wall);
    return o;
}

// Works on requests that have not been checked yet, since modelValueError calls it to do the
// checking. It therefore reports nothing: a number it cannot use becomes one that the check
// refuses.
ModelOptions modelOptions(const Request &request) {
    ModelOptions o;
    if (request.step)
        o.step = number(*request.step);
    // The three texts are FROM, TO and STEP in the order typed, all read as GHz.
    if (request.match) {
        o.from = number((*request.match)[0]);
        o.to = number((*request.match)[1]);
        o.every = number((*request.match)[2]);
    }
    if (request.tolerance)
        o.spread = number(*request.tolerance);
    // Has to come after `spread` is set, as both errors fall back on it. With --tolerance 0.2
    // alone the length error is 0.2 mm and the width error 0.2 / 4 = 0.05 mm; adding
    // --length-error 0.1 changes the first only.
    o.lengthSpread = request.lengthError ? number(*request.lengthError) : o.spread;
    o.widthSpread = request.widthError ? number(*request.widthError) : o.spread / 4;
    if (request.trials) {
        const auto n = wholeNumber(*request.trials);
        // Compared in 64 bits before the cast. Casting first could turn 4294967297 into 1, and the
        // check would accept a number nobody typed.
        o.trials = n && *n <= static_cast<std::uint64_t>(maxTrials) ? static_cast<int>(*n) : 0;
    }
    // The fallback to 0 is only met before the check, which reads the seed's text itself and
    // refuses one that is not a whole number.
    if (request.seed)
        o.seed = wholeNumber(*request.seed).value_or(0);
    if (request.threads) {
        const auto n = wholeNumber(*request.threads);
        // The same guard as for the trials: the bound is tested on the 64-bit number, and 0 marks
        // what cannot be used.
        o.threads = n && *n <= 64 ? static_cast<int>(*n) : 0;
    }
    return o;
}

// Takes any letter case, like the rule on --template's ending. When this and drawsDxf are both
// false, the drawing is a PDF or none was asked, so callers need the mode to tell those two apart.
bool drawsSvg(const Request &request) { return request.drawing && endsWith(*request.drawing, ".svg"); }

bool drawsDxf(const Request &request) { return request.drawing && endsWith(*request.drawing, ".dxf"); }

} // namespace quindra::cli
