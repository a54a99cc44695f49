/*
 * Checks how the command line becomes a request, and the request the values the program works
 * with. parse reads the arguments into a Request and returns the first error in words, or nothing;
 * it settles the mode and the rules between options. Whether the positional values make up a
 * design is left to later steps: makeInput for one design, sweepInput for one without a frequency,
 * while modelOptions fills in the tolerances. The tests therefore call parse first and go on when
 * it has found no error. They create no files, so paths are judged by their text.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quindra::cli {
namespace {

struct ModeCase {
    std::vector<std::string> args;
    Mode mode;
};

// The mode is decided once, the first one asked in its order winning where
// the options may go together.
TEST(Parse, DecidesTheModeOnce) {
    // Frequency in GHz, width and height in mm, number of slots: the positional values of one
    // design.
    const std::vector<std::string> design = {"10", "22.86", "10.16", "16"};
    // Puts the options before the design. The list comes in by value, so it can be extended and
    // returned.
    const auto with = [&](std::vector<std::string> options) {
        options.insert(options.end(), design.begin(), design.end());
        return options;
    };
    // Where two options could both set the mode, one outranks the other: help over version and
    // table, version over batch, save over table, match over measured. In these rows --json and
    // --file leave the mode at design.
    const ModeCase cases[] = {
        {design, Mode::design},
        {with({"--json"}), Mode::design},
        {{"--file", "a.dat"}, Mode::design},
        {with({"--table", "--faces", "both"}), Mode::table},
        {{"--file", "a.dat", "--table"}, Mode::table},
        {with({"--template", "a.svg", "--paper", "a4"}), Mode::drawing},
        {with({"--save", "a.dat"}), Mode::save},
        {with({"--table", "--save", "a.dat"}), Mode::save},
        {{"--batch", "--csv"}, Mode::batch},
        {{"--sweep", "8", "9", "1", "--guide", "WR90", "16"}, Mode::sweep},
        {with({"--pattern", "--step", "2"}), Mode::pattern},
        {with({"--match", "8", "9", "1"}), Mode::match},
        {with({"--tolerance", "0.1", "--seed", "3"}), Mode::tolerance},
        {with({"--simulate", "run", "--no-run"}), Mode::simulate},
        {with({"--measured", "a.s1p"}), Mode::measured},
        {with({"--match", "8", "9", "1", "--measured", "a.s1p"}), Mode::match},
        {with({"--template", "a.dxf"}), Mode::drawing},
        {with({"--holes", "a.csv"}), Mode::holes},
        {with({"--gcode", "a.ngc", "--length", "500", "--depth", "1"}), Mode::gcode},
        {{"--version"}, Mode::version},
        {{"-h", "--version"}, Mode::help},
        {{"--version", "--batch"}, Mode::version},
        {with({"--help", "--table"}), Mode::help},
    };
    for (const ModeCase &c : cases) {
        // The rows have no names, so the argument list itself identifies a failing one.
        SCOPED_TRACE(testing::PrintToString(c.args));
        Request request;
        // Fatal, since the mode is worth reading only after a successful parse.
        ASSERT_EQ(parse(c.args, request), std::nullopt);
        EXPECT_EQ(request.mode, c.mode);
    }
}

struct ReadCase {
    std::vector<std::string> args;
    const char *error;
};

// Each option takes as many values as it has, once.
TEST(Parse, ReadsEachOptionWithItsValues) {
    // A single value follows as the next argument or after '=', and both forms count as the same
    // option, so --step 1 --step=2 is a repeat. The '=' form is refused for a flag and for
    // --sweep, whose three values are separate arguments. After a bare -- what follows is
    // positional: --bogus and -h are then two values where a design needs four.
    const ReadCase cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--", "--bogus", "-h"}, "expected FREQUENCY WIDTH HEIGHT SLOTS"},
        {{"--json=yes"}, "--json takes no value"},
        {{"--sweep=8"}, "--sweep takes no value"},
        {{"--bogus=1"}, "--bogus takes no value"},
        {{"--faces"}, "--faces needs a value"},
        {{"--guide"}, "--guide needs a waveguide name"},
        {{"--match", "8", "9"}, "--match needs FROM TO STEP"},
        {{"--step", "1", "--step=2"}, "--step given twice"},
        {{"--seed=1", "--seed", "2"}, "--seed given twice"},
        {{"--sweep", "8", "9", "1", "--sweep", "8", "9", "1"}, "--sweep given twice"},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Request request;
        std::optional<std::string> error = parse(c.args, request);
        // A wrong number of positional values passes parse and shows up when the design is built,
        // so this second step runs if the first found nothing. Either error lands in the same
        // variable.
        if (!error) {
            DesignInput input;
            error = makeInput(request, input);
        }
        // An empty optional does not equal a string, so a row that raises no error at all is
        // reported too.
        EXPECT_EQ(error, c.error);
    }
    Request request;
    // A flag may be repeated, unlike an option with a value. -3 is taken as a positional value,
    // not as an unknown option, and the -- itself is dropped.
    ASSERT_EQ(parse({"--json", "--json", "-3", "--guide=WR90", "--", "--lang"}, request), std::nullopt);
    EXPECT_TRUE(request.json);
    EXPECT_EQ(request.guide, "WR90");
    EXPECT_EQ(request.positional, (std::vector<std::string>{"-3", "--lang"}));
}

struct RuleCase {
    std::vector<std::string> args; // before the design, unless it gives its own
    // Absent when the line must be accepted.
    std::optional<std::string> error;
    // The default lets a row list options alone. Rows for --batch, --file or --sweep turn it off
    // where the four numbers would break a rule of their own.
    bool design = true; // whether one design's numbers follow
};

// The rules of what goes with what and the values each option takes: every
// rule broken and kept, and two broken at once, the one checked first said.
TEST(Parse, SaysTheFirstRuleBroken) {
    // The messages are spelled out in full and compared exactly, so a change of wording in the
    // program has to be made here too.
    const std::optional<std::string> none;
    // Checked before the --file rule, so with both broken the language is reported. The codes are
    // lower case: EN is refused.
    const std::string lang = "--lang takes it, en or de";
    // Design numbers, --guide, --save and --overwrite are refused beside a file, while --json,
    // --table and --faces are accepted. --batch with a file is left to the rule about rows unless
    // a number follows as well.
    const std::string file = "--file PATH takes nothing else";
    // Said before a wrong --template ending when both are present.
    const std::string overwrite = "--overwrite goes with --save";
    // With --save, --json and --template together, this message comes ahead of the one below.
    const std::string save = "--save writes a file and prints nothing: no --json";
    // The combination is judged before the path: a.txt with --table gives this message, not the
    // one about the ending.
    const std::string drawing = "--template writes a file and prints nothing: no --save, --json or --table";
    // Upper and lower case count the same, so A.SVG passes. The ending must come last and have its
    // dot: a.svg.txt and a bare pdf are refused.
    const std::string drawingEnd = "--template PATH ends in .pdf, .svg or .dxf";
    // The missing --template is reported even when the size is unknown too, as with b5; the size
    // is looked at later.
    const std::string paper = "--paper goes with --template";
    // Said when --length is out of place, with or without --wall. --pattern takes a wall but no
    // length, so --pattern --length 300 ends here. Rows near the end show that --holes and --gcode
    // accept --length as well.
    const std::string lengthWall = "--length and --wall go with --template or --simulate";
    // For a --wall without --length. --pattern accepts it in either plane, --match does not.
    const std::string wall = "--wall goes with --template, --simulate or --pattern";
    // Both parts are needed: --simulate without the probe feed is refused, and so is the probe
    // feed without --simulate. A depth of -1 with no --simulate is reported here too, because the
    // place of an option is checked before its value.
    const std::string screw = "--screw-depth goes with --simulate --feed probe";
    // Leaving --feed out counts as port: both rows are refused alike. A misplaced --screw-depth is
    // reported before this.
    const std::string lengthProbe =
        "--length goes with --simulate --feed probe: the port's guide runs on into the absorber";
    // Also satisfied by --simulate, --measured and --holes, as rows below show. The unknown word
    // three, with nothing it could go with, is reported as out of place and not as a bad value.
    const std::string faces = "--faces goes with --template, --table, --pattern, --match or --tolerance";
    // Checked before the rule below, so --pattern --tolerance 0.1 --table is told about the two
    // models, not about the table.
    const std::string oneModel = "--pattern, --match or --tolerance: one at a time";
    // The combination outranks details inside it: a bad --plane, a stray --step or a further
    // --table beside --batch does not change the message.
    const std::string modelDesign =
        "--pattern, --match and --tolerance take one design: no --save, --template, --table, --batch or --sweep";
    // --tolerance is a model too but takes no angle step, so the pair is refused.
    const std::string planeStep = "--plane and --step go with --pattern";
    // The words are matched exactly, so Axis is refused. A wrong plane is said before a misplaced
    // --trials.
    const std::string plane = "--plane takes axis or transverse";
    // An unreadable seed without --tolerance gives this message, and it comes before the one about
    // a misplaced --mesh.
    const std::string trialsSeed = "--trials and --seed go with --tolerance";
    const std::string cuts = "--length-error and --width-error go with --tolerance";
    // The unknown feed coax is refused here while --simulate is absent; with --simulate, the same
    // word gets the message about its values.
    const std::string simulateOnly = "--mesh, --feed, --no-run and --replace go with --simulate";
    // A count of 0 is answered this way too while the option has no place. The range 1 to 64 is
    // checked later, after the clash of --csv and --json.
    const std::string threads = "--threads goes with --simulate, --batch or --sweep";
    // A drawing or a table does not count, so neither can ask for the corrected slots.
    const std::string corrected = "--corrected goes with --pattern, --match, --tolerance, --measured or --simulate";
    // Checked before the company --simulate keeps, so coax together with --pattern is reported as
    // a bad feed.
    const std::string feed = "--feed takes port or probe";
    // Wins over the rules about rows: --sweep with --table, or --batch with design numbers, would
    // break those as well.
    const std::string simulateDesign = "--simulate takes one design: no --pattern, --match, --tolerance, --save, "
                                       "--template, --table, --batch or --sweep";
    // Checked after the combination of modes and before the value of --faces.
    const std::string mesh = "--mesh takes coarse, normal or fine";
    // Comes before the paper size when both values are wrong.
    const std::string facesValue = "--faces takes one or both";
    // Matched exactly, unlike a file's ending: A4 is refused. A wrong size is said before a clash
    // with --batch.
    const std::string paperValue = "--paper takes a4 or letter";
    // Comes before the complaint about numbers beside --batch, so --batch --table 10 is told about
    // the table.
    const std::string rows =
        "--batch and --sweep take designs and write one row each: no --file, --save, --template, --table";
    // Neither design numbers nor a --guide may stand beside --batch. This is said before a clash
    // of --csv and --json.
    const std::string batch = "--batch reads its designs from standard input";
    // --csv --json with no mode that writes rows is refused for the missing mode, not for the
    // pair.
    const std::string csv = "--csv goes with --batch, --sweep, --pattern or --match";
    const std::string csvJson = "--csv or --json, not both";
    // 0 is outside and 90 inside: 90 passes, 91 does not. A decimal comma is read too, so 0,5 is
    // half a degree.
    const std::string step = "--step takes degrees above 0 and up to 90, at most a million points";
    // FROM equal to TO is a single point and is accepted; 9 to 8, a start at 0 and a step of 0 are
    // not.
    const std::string matchRange =
        "--match FROM TO STEP needs 0 < FROM <= TO, a STEP above 0 and at most a million rows";
    // Zero is a legal tolerance. Text that is no number gets the same message as a negative value.
    const std::string tolerance = "--tolerance takes millimetres, 0 or more";
    const std::string lengthValue = "--length-error takes millimetres, 0 or more";
    // inf is refused although it is above 0, so a spread has to be finite.
    const std::string widthValue = "--width-error takes millimetres, 0 or more";
    const std::string screwValue = "--screw-depth takes millimetres, 0 or more";
    // The upper end is included: 1000000 passes, 1000001 does not.
    const std::string trials = "--trials takes a whole number from 1 to 1000000";
    // The upper end is 2^64 - 1, the largest unsigned 64-bit value. -1 must be refused and not
    // wrap round to that same number.
    const std::string seed = "--seed takes a whole number from 0 to 18446744073709551615";
    // 64 passes and 65 is refused.
    const std::string threadsValue = "--threads takes a whole number from 1 to 64";
    // Names the false in a row's third field, so the table can be read without looking up the
    // struct.
    const bool noDesign = false;

    // Rows with two broken rules pin the order of the checks, so moving a check in parse shows up
    // here even if its message is unchanged. Among the numbers, the tolerance comes before the
    // trials, the trials before the seed, and the screw depth before the threads; a misplaced
    // --threads still comes before a bad --step. G-code needs a length and also a depth, which
    // either --depth or --wall can supply. A Touchstone file has one source, so --match and
    // --measured together are refused there, though they are accepted without it.
    const RuleCase cases[] = {
        // --lang
        {{"--lang", "fr"}, lang},
        {{"--lang", "EN"}, lang},
        {{"--lang", "de"}, none},
        {{"--lang", "it", "--json"}, none},
        {{"--lang", "xx", "--file", "a.dat"}, lang},
        // --file
        {{"--file", "a.dat"}, file},
        {{"--file", "a.dat", "7"}, file, noDesign},
        {{"--file", "a.dat", "--guide", "WR90"}, file, noDesign},
        {{"--file", "a.dat", "--save", "b.dat"}, file, noDesign},
        {{"--file", "a.dat", "--json", "--table", "--faces", "both"}, none, noDesign},
        {{"--file", "a.dat", "--overwrite", "9"}, file, noDesign},
        {{"--batch", "--file", "a.dat", "7"}, file, noDesign},
        // --overwrite
        {{"--overwrite"}, overwrite},
        {{"--save", "a.dat", "--overwrite"}, none},
        {{"--overwrite", "--template", "a.txt"}, overwrite},
        // --save
        {{"--save", "a.dat", "--json"}, save},
        {{"--save", "a.dat"}, none},
        {{"--save", "a.dat", "--json", "--template", "a.pdf"}, save},
        // --template and what it refuses
        {{"--template", "a.pdf", "--table"}, drawing},
        {{"--template", "a.pdf", "--json"}, drawing},
        {{"--template", "a.pdf", "--save", "a.dat"}, drawing},
        {{"--template", "a.pdf"}, none},
        {{"--template", "a.txt", "--table"}, drawing},
        // --template's file
        {{"--template", "a.txt"}, drawingEnd},
        {{"--template", "pdf"}, drawingEnd},
        {{"--template", "a.svg.txt"}, drawingEnd},
        {{"--template", "A.SVG"}, none},
        {{"--template", "a.Pdf"}, none},
        {{"--template", "a.DXF"}, none},
        {{"--template", "a.txt", "--paper", "b5"}, drawingEnd},
        // --paper
        {{"--paper", "a4"}, paper},
        {{"--paper", "b5"}, paper},
        {{"--template", "a.pdf", "--paper", "letter"}, none},
        {{"--paper", "a4", "--wall", "2"}, paper},
        // --length and --wall
        {{"--wall", "2"}, wall},
        {{"--length", "300"}, lengthWall},
        {{"--table", "--length", "300"}, lengthWall},
        {{"--length", "300", "--wall", "2"}, lengthWall},
        {{"--pattern", "--length", "300"}, lengthWall},
        {{"--pattern", "--wall", "2"}, none},
        {{"--pattern", "--plane", "transverse", "--wall", "2"}, none},
        {{"--match", "9", "11", "0.1", "--wall", "2"}, wall},
        {{"--template", "a.pdf", "--length", "300", "--wall", "2"}, none},
        {{"--simulate", "run", "--wall", "2"}, none},
        {{"--wall", "2", "--screw-depth", "1"}, wall},
        // --screw-depth
        {{"--screw-depth", "1"}, screw},
        {{"--simulate", "run", "--screw-depth", "1"}, screw},
        {{"--simulate", "run", "--feed", "port", "--screw-depth", "1"}, screw},
        {{"--feed", "probe", "--screw-depth", "1"}, screw},
        {{"--simulate", "run", "--feed", "probe", "--screw-depth", "1"}, none},
        {{"--feed=probe", "--simulate=run", "--screw-depth=0"}, none},
        {{"--screw-depth", "-1"}, screw},
        {{"--simulate", "run", "--length", "300", "--screw-depth", "1"}, screw},
        // --length with --simulate
        {{"--simulate", "run", "--length", "300"}, lengthProbe},
        {{"--simulate", "run", "--feed", "port", "--length", "300"}, lengthProbe},
        {{"--simulate", "run", "--feed", "probe", "--length", "300"}, none},
        {{"--simulate", "run", "--length", "300", "--faces", "three"}, lengthProbe},
        // --faces and what it goes with
        {{"--faces", "both"}, faces},
        {{"--faces", "three"}, faces},
        {{"--faces", "one", "--json"}, faces},
        {{"--template", "a.pdf", "--faces", "both"}, none},
        {{"--table", "--faces", "one"}, none},
        {{"--pattern", "--faces", "both"}, none},
        {{"--match", "8", "9", "1", "--faces", "both"}, none},
        {{"--tolerance", "0.1", "--faces", "both"}, none},
        {{"--simulate", "run", "--faces", "both"}, none},
        {{"--faces", "both", "--pattern", "--match", "8", "9", "1"}, oneModel},
        // one model at a time
        {{"--pattern", "--match", "8", "9", "1"}, oneModel},
        {{"--match", "8", "9", "1", "--tolerance", "0.1"}, oneModel},
        {{"--pattern", "--tolerance", "0.1"}, oneModel},
        {{"--pattern", "--tolerance", "0.1", "--table"}, oneModel},
        // a model takes one design
        {{"--pattern", "--table"}, modelDesign},
        {{"--match", "8", "9", "1", "--save", "a.dat"}, modelDesign},
        {{"--tolerance", "0.1", "--template", "a.pdf"}, modelDesign},
        {{"--pattern", "--batch"}, modelDesign, noDesign},
        {{"--pattern", "--sweep", "8", "9", "1"}, modelDesign},
        {{"--pattern", "--json"}, none},
        {{"--pattern", "--table", "--plane", "sideways"}, modelDesign},
        {{"--tolerance", "0.1", "--table", "--step", "2"}, modelDesign},
        {{"--pattern", "--batch", "--table"}, modelDesign, noDesign},
        // --plane and --step
        {{"--plane", "axis"}, planeStep},
        {{"--step", "2"}, planeStep},
        {{"--plane", "sideways"}, planeStep},
        {{"--tolerance", "0.1", "--step", "2"}, planeStep},
        {{"--pattern", "--plane", "transverse", "--step", "2"}, none},
        {{"--pattern", "--plane", "axis"}, none},
        // --plane's values
        {{"--pattern", "--plane", "sideways"}, plane},
        {{"--pattern", "--plane", "Axis"}, plane},
        {{"--pattern", "--plane", "sideways", "--trials", "5"}, plane},
        // --trials and --seed
        {{"--trials", "10"}, trialsSeed},
        {{"--seed", "3"}, trialsSeed},
        {{"--pattern", "--seed", "3"}, trialsSeed},
        {{"--tolerance", "0.1", "--trials", "10", "--seed", "3"}, none},
        {{"--seed", "x", "--mesh", "fine"}, trialsSeed},
        // the cuts' errors
        {{"--length-error", "0.1"}, cuts},
        {{"--width-error", "0.1"}, cuts},
        {{"--match", "8", "9", "0.1", "--length-error", "0.1"}, cuts},
        {{"--tolerance", "0.1", "--length-error", "0.3", "--width-error", "0"}, none},
        // what goes with --simulate only
        {{"--mesh", "fine"}, simulateOnly},
        {{"--no-run"}, simulateOnly},
        {{"--feed", "probe"}, simulateOnly},
        {{"--replace"}, simulateOnly},
        {{"--feed", "coax"}, simulateOnly},
        {{"--simulate", "run", "--mesh", "fine", "--no-run", "--replace", "--feed", "port"}, none},
        {{"--replace", "--threads", "2"}, simulateOnly},
        // --threads
        {{"--threads", "2"}, threads},
        {{"--threads", "0"}, threads},
        {{"--pattern", "--threads", "2"}, threads},
        {{"--batch", "--threads", "2"}, none, noDesign},
        {{"--sweep", "8", "9", "1", "--threads", "2", "22.86", "10.16", "16"}, none, noDesign},
        {{"--simulate", "run", "--threads", "2"}, none},
        // --feed's values
        {{"--simulate", "run", "--feed", "coax"}, feed},
        {{"--simulate", "run", "--feed", "Probe"}, feed},
        {{"--simulate", "run", "--feed", "coax", "--pattern"}, feed},
        // --simulate takes one design
        {{"--simulate", "run", "--pattern"}, simulateDesign},
        {{"--simulate", "run", "--match", "8", "9", "1"}, simulateDesign},
        {{"--simulate", "run", "--tolerance", "0.1"}, simulateDesign},
        {{"--simulate", "run", "--save", "a.dat"}, simulateDesign},
        {{"--simulate", "run", "--template", "a.pdf"}, simulateDesign},
        {{"--simulate", "run", "--table"}, simulateDesign},
        {{"--simulate", "run", "--batch"}, simulateDesign},
        {{"--simulate", "run", "--sweep", "8", "9", "1"}, simulateDesign},
        {{"--simulate", "run", "--json"}, none},
        {{"--simulate", "run", "--table", "--mesh", "huge"}, simulateDesign},
        {{"--simulate", "run", "--sweep", "8", "9", "1", "--table"}, simulateDesign},
        // --mesh's values
        {{"--simulate", "run", "--mesh", "huge"}, mesh},
        {{"--simulate", "run", "--mesh", "coarse"}, none},
        {{"--simulate", "run", "--mesh", "normal"}, none},
        {{"--simulate", "run", "--mesh", "huge", "--faces", "three"}, mesh},
        // --faces's values
        {{"--table", "--faces", "three"}, facesValue},
        {{"--table", "--faces", ""}, facesValue},
        {{"--template", "a.pdf", "--faces", "three", "--paper", "b5"}, facesValue},
        // --paper's values
        {{"--template", "a.pdf", "--paper", "b5"}, paperValue},
        {{"--template", "a.pdf", "--paper", "A4"}, paperValue},
        {{"--template", "a.pdf", "--paper", "b5", "--batch"}, paperValue},
        // --batch and --sweep write rows
        {{"--batch", "--file", "a.dat"}, rows, noDesign},
        {{"--batch", "--sweep", "8", "9", "1"}, rows, noDesign},
        {{"--batch", "--save", "a.dat"}, rows, noDesign},
        {{"--batch", "--template", "a.pdf"}, rows, noDesign},
        {{"--sweep", "8", "9", "1", "--table", "22.86", "10.16", "16"}, rows, noDesign},
        {{"--sweep", "8", "9", "1", "--file", "a.dat"}, rows, noDesign},
        {{"--sweep", "8", "9", "1", "--save", "a.dat", "22.86", "10.16", "16"}, rows, noDesign},
        {{"--sweep", "8", "9", "1", "--template", "a.svg", "22.86", "10.16", "16"}, rows, noDesign},
        {{"--batch", "--table", "10"}, rows, noDesign},
        // --batch reads standard input
        {{"--batch", "10"}, batch, noDesign},
        {{"--batch"}, batch},
        {{"--batch", "--guide", "WR90"}, batch, noDesign},
        {{"--batch"}, none, noDesign},
        {{"--batch", "--json"}, none, noDesign},
        {{"--batch", "--guide", "WR90", "--csv", "--json"}, batch, noDesign},
        // --csv
        {{"--csv"}, csv},
        {{"--csv", "--tolerance", "0.1"}, csv},
        {{"--csv", "--json"}, csv},
        {{"--pattern", "--csv"}, none},
        {{"--match", "8", "9", "1", "--csv"}, none},
        {{"--batch", "--csv"}, none, noDesign},
        {{"--sweep", "8", "9", "1", "--csv", "--guide", "WR90", "16"}, none, noDesign},
        // --csv or --json
        {{"--batch", "--csv", "--json"}, csvJson, noDesign},
        {{"--pattern", "--csv", "--json"}, csvJson},
        {{"--batch", "--csv", "--json", "--threads", "0"}, csvJson, noDesign},
        // the numbers of the models' options
        {{"--pattern", "--step", "0"}, step},
        {{"--pattern", "--step", "91"}, step},
        {{"--pattern", "--step", "90"}, none},
        {{"--pattern", "--step", "0,5"}, none},
        {{"--match", "9", "8", "1"}, matchRange},
        {{"--match", "0", "8", "1"}, matchRange},
        {{"--match", "8", "9", "0"}, matchRange},
        {{"--match", "8", "8", "1"}, none},
        {{"--tolerance", "-1"}, tolerance},
        {{"--tolerance", "abc"}, tolerance},
        {{"--tolerance", "0"}, none},
        {{"--tolerance", "0.1", "--length-error", "-0.1"}, lengthValue},
        {{"--tolerance", "0.1", "--length-error", "abc"}, lengthValue},
        {{"--tolerance", "0.1", "--length-error=0,2"}, none},
        {{"--tolerance", "0.1", "--width-error", "-1"}, widthValue},
        {{"--tolerance", "0.1", "--width-error", "inf"}, widthValue},
        {{"--tolerance", "0.1", "--width-error", "0"}, none},
        {{"--simulate", "run", "--feed", "probe", "--screw-depth", "-0.5"}, screwValue},
        {{"--simulate", "run", "--feed", "probe", "--screw-depth", "x"}, screwValue},
        {{"--tolerance", "0.1", "--trials", "0"}, trials},
        {{"--tolerance", "0.1", "--trials", "1000001"}, trials},
        {{"--tolerance", "0.1", "--trials", "1000000"}, none},
        {{"--tolerance", "0.1", "--seed", "-1"}, seed},
        {{"--tolerance", "0.1", "--seed", "18446744073709551615"}, none},
        {{"--batch", "--threads", "65"}, threadsValue, noDesign},
        {{"--simulate", "run", "--threads", "64"}, none},
        {{"--tolerance", "-1", "--trials", "0"}, tolerance},
        {{"--tolerance", "0.1", "--trials", "0", "--seed", "x"}, trials},
        {{"--simulate", "run", "--feed", "probe", "--screw-depth", "-1", "--threads", "0"}, screwValue},
        {{"--pattern", "--step", "0", "--threads", "0"}, threads},
        // a measurement, its Touchstone, a solver's run beside it
        {{"--measured", "a.s1p"}, none},
        {{"--measured", "a.s1p", "--faces", "both", "--json"}, none},
        {{"--measured", "a.s1p", "--tolerance", "0.1"},
         "--measured takes one design: no --pattern, --tolerance, --save, --template, --table, --batch, --sweep or "
         "--simulate"},
        {{"--match", "9", "10", "0.1", "--measured", "a.s1p", "--csv"}, none},
        {{"--match", "9", "10", "0.1", "--touchstone", "m.s1p"}, none},
        {{"--touchstone", "m.s1p"}, "--touchstone goes with --match or --measured"},
        {{"--match", "9", "10", "0.1", "--touchstone", "m.txt"}, "--touchstone PATH ends in .s1p"},
        {{"--measured", "a.csv", "--touchstone", "m.s1p", "--json"},
         "--touchstone writes a file and prints nothing: no --json or --csv"},
        {{"--match", "9", "10", "0.1", "--measured", "a.csv", "--touchstone", "m.s1p"},
         "--touchstone writes the curve of --match or the measurement of --measured, one of them"},
        {{"--measured", "a.s1p", "--run", "run"}, none},
        {{"--run", "run"}, "--run goes with --measured"},
        {{"--measured", "a.s1p", "--run", "run", "--touchstone", "m.s1p"},
         "--run reads a measurement beside a solver's run: no --match or --touchstone"},
        // the template's hole list and G-code
        {{"--holes", "h.csv", "--inches", "--faces", "both", "--length", "500", "--wall", "1"}, none},
        {{"--holes", "h.txt"}, "--holes PATH ends in .csv"},
        {{"--inches"}, "--inches goes with --holes"},
        {{"--gcode", "g.ngc", "--length", "500", "--wall", "1", "--cutter", "0.5", "--feed-rate", "40", "--rpm",
          "20000"},
         none},
        {{"--gcode", "g.ngc", "--wall", "1"},
         "--gcode needs --length MM: the program mills one strip, from the top edge of that piece of guide"},
        {{"--gcode", "g.ngc", "--length", "500"}, "--gcode needs --depth MM or --wall MM: how deep to cut"},
        {{"--gcode", "g.nc", "--length", "500", "--depth", "1"}, "--gcode PATH ends in .ngc"},
        {{"--cutter", "1"}, "--cutter, --depth, --feed-rate and --rpm go with --gcode"},
        {{"--gcode", "g.ngc", "--length", "500", "--depth", "0"}, "--depth takes millimetres above 0"},
        {{"--gcode", "g.ngc", "--length", "500", "--depth", "1", "--rpm", "x"}, "--rpm takes turns a minute above 0"},
        // the slots the model corrects
        {{"--corrected"}, corrected},
        {{"--corrected", "--table"}, corrected},
        {{"--corrected", "--template", "d.pdf"}, corrected},
        {{"--pattern", "--corrected"}, none},
        {{"--match", "8", "9", "0.1", "--corrected"}, none},
        {{"--tolerance", "0.1", "--corrected"}, none},
        {{"--measured", "a.s1p", "--corrected"}, none},
        {{"--simulate", "run", "--corrected", "--no-run"}, none},
    };
    // A valid design, so whatever error a row meets comes from its options or from having numbers
    // at all.
    const std::vector<std::string> design = {"10", "22.86", "10.16", "16"};
    for (const RuleCase &c : cases) {
        // Copied, because the row is const and the design has to be appended.
        std::vector<std::string> args = c.args;
        if (c.design)
            args.insert(args.end(), design.begin(), design.end());
        SCOPED_TRACE(testing::PrintToString(args));
        Request request;
        // Not fatal, so one run lists the failing rows together instead of stopping at the first.
        EXPECT_EQ(parse(args, request), c.error);
    }
}

struct SweepCase {
    std::vector<std::string> args;
    // Absent when the positional values do not make up a sweep's design.
    std::optional<DesignInput> input;
};

// A sweep's design has no frequency of its own: no text stands in for it.
TEST(SweepInput, TakesTheDesignButItsFrequency) {
    // Without --guide the position stays -1, even though the sizes typed are those of WR90. With
    // it, in upper or lower case, the position is 8 and the sizes are filled in as text, which
    // leaves the slot count as the one positional value. A frequency is then one value too many,
    // with a guide or without, and an unknown name such as WR91 gives nothing.
    const SweepCase cases[] = {
        {{"22.86", "10.16", "16"}, DesignInput{-1, "", "22.86", "10.16", "16"}},
        {{"--guide", "wr90", "16"}, DesignInput{8, "", "22.86", "10.16", "16"}},
        {{"10", "22.86", "10.16", "16"}, std::nullopt},
        {{"--guide", "WR90", "10", "16"}, std::nullopt},
        {{"--guide", "WR91", "16"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const SweepCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // The sweep's own range takes the first three values, so they are not mistaken for
        // positional ones.
        std::vector<std::string> args = {"--sweep", "8", "9", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Request request;
        // parse accepts the rows with a wrong count or guide as well; it is sweepInput that turns
        // them down.
        ASSERT_EQ(parse(args, request), std::nullopt);
        EXPECT_EQ(sweepInput(request), c.input);
    }
}

// The cuts' errors of --tolerance: the spread, and a quarter of it, unless given.
TEST(ModelOptions, TheCutsFollowThePositionsUnlessGiven) {
    struct Case {
        std::vector<std::string> args;
        double spread, length, width; // mm
    };
    // The length error takes the spread itself and the width error a quarter of it: 0.4 gives 0.4
    // and 0.1. Giving one leaves the default of the other alone: with --length-error 0.1 the width
    // is still 0.4 / 4 = 0.1, not 0.1 / 4. With a spread of 0 the errors given are kept, so the
    // cuts can vary while the positions do not.
    const Case cases[] = {
        {{"--tolerance", "0.4"}, 0.4, 0.4, 0.1},
        {{"--tolerance", "0.4", "--length-error", "0.1"}, 0.4, 0.1, 0.1},
        {{"--tolerance", "0.4", "--width-error", "0,02"}, 0.4, 0.4, 0.02},
        {{"--tolerance", "0", "--length-error", "0.3", "--width-error", "0.05"}, 0, 0.3, 0.05},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Request request;
        std::vector<std::string> args = c.args;
        // parse accepts this design, so the case depends on its tolerance options alone.
        args.insert(args.end(), {"10", "22.86", "10.16", "16"});
        ASSERT_EQ(parse(args, request), std::nullopt);
        const ModelOptions o = modelOptions(request);
        // Compared to within a few units in the last place, because a quarter of a parsed decimal
        // need not equal the literal bit for bit.
        EXPECT_DOUBLE_EQ(o.spread, c.spread);
        EXPECT_DOUBLE_EQ(o.lengthSpread, c.length);
        EXPECT_DOUBLE_EQ(o.widthSpread, c.width);
    }
}

} // namespace
} // namespace quindra::cli
