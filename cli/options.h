// The command's arguments: the options and their rules, and the design and
// template options they give.
#pragma once

#include "calc/design.h"
#include "calc/template.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quindra::cli {

// The usage and the help after it, in the language chosen (English unless
// German is).
std::string usageText();
std::string helpText();

// What a run does, decided once from the options given: parse sets it when
// the arguments make a command.
enum class Mode {
    design,    // the values of one design (with --table, its slot table too)
    table,     // --table
    drawing,   // --template
    save,      // --save
    batch,     // --batch
    sweep,     // --sweep
    pattern,   // --pattern
    match,     // --match
    tolerance, // --tolerance
    measured,  // --measured without --match: a measurement read beside the model
    holes,     // --holes: the template's hole list
    gcode,     // --gcode: the template as G-code
    simulate,  // --simulate
    help,      // -h, --help
    version,   // --version
};

struct Request {
    Mode mode = Mode::design;
    bool json = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> guide;
    std::optional<std::string> file;                 // --file PATH
    std::optional<std::string> save;                 // --save PATH
    bool table = false;                              // --table
    std::optional<std::string> drawing;              // --template PATH (.pdf or .svg)
    std::optional<std::string> faces;                // --faces one|both
    std::optional<std::string> paper;                // --paper a4|letter
    std::optional<std::string> length;               // --length MM
    std::optional<std::string> wall;                 // --wall MM
    bool batch = false;                              // --batch: designs from standard input
    bool csv = false;                                // --csv (the batch's default)
    bool overwrite = false;                          // --overwrite: --save over a file that holds no design
    std::optional<std::array<std::string, 3>> sweep; // --sweep FROM TO STEP
    bool pattern = false;                            // --pattern: the radiation pattern
    std::optional<std::string> plane;                // --plane axis|transverse
    std::optional<std::string> step;                 // --step DEG
    std::optional<std::array<std::string, 3>> match; // --match FROM TO STEP
    std::optional<std::string> at;                   // --at slots|connector: where --match reads the match
    std::optional<std::string> measured;             // --measured FILE: a network analyser's S11 (.s1p, .s2p, .csv)
    std::optional<std::string> touchstone;           // --touchstone FILE.s1p: the curve written as Touchstone
    std::optional<std::string> run;                  // --run DIR: a probe-fed solver run of the design, for --measured
    std::optional<std::string> holes;                // --holes FILE.csv: the template's hole list
    bool inches = false;                             // --inches: the hole list in inches
    bool corrected = false;                          // --corrected: the slots as the model corrects them
    std::optional<std::string> gcode;                // --gcode FILE.ngc: the template as G-code
    std::optional<std::string> cutter;               // --cutter MM: the slots' cutter
    std::optional<std::string> depth;                // --depth MM: how deep the G-code cuts
    std::optional<std::string> feedRate;             // --feed-rate MM/MIN: the G-code's feed
    std::optional<std::string> rpm;                  // --rpm N: the spindle's speed
    std::optional<std::string> tolerance;            // --tolerance MM
    std::optional<std::string> trials;               // --trials N
    std::optional<std::string> seed;                 // --seed S
    std::optional<std::string> lengthError;          // --length-error MM
    std::optional<std::string> widthError;           // --width-error MM
    std::optional<std::string> simulate;             // --simulate DIR: the run folder of the field solver
    std::optional<std::string> threads;              // --threads N, the solver's or the rows'
    std::optional<std::string> figures;              // --figures none|all, the rows' model figures
    std::optional<std::string> mesh;                 // --mesh coarse|normal|fine
    std::optional<std::string> feed;                 // --feed port|probe
    std::optional<std::string> screwDepth;           // --screw-depth MM
    bool noRun = false;                              // --no-run: --simulate writes the model only
    bool replace = false;                            // --replace: --simulate replaces a finished run's results
    std::optional<std::string> lang;                 // --lang it|en|de: the language of the texts
    std::vector<std::string> positional;
};

// Parses the arguments and decides the request's mode; returns an error text
// for a usage error.
std::optional<std::string> parse(const std::vector<std::string> &args, Request &request);

// The design of the catalogue guide `name` (any letter case), its width and
// height the row's own; the error text for an unknown name.
std::optional<std::string> guideInput(const std::string &name, const std::string &frequency, const std::string &slots,
                                      DesignInput &input);

// Builds the design of the request; returns an error text for a usage error.
std::optional<std::string> makeInput(const Request &request, DesignInput &input);

// The design of a --sweep but its frequency, which each row has its own:
// WIDTH HEIGHT SLOTS or --guide NAME SLOTS, the frequency's text empty;
// nothing when the arguments give no such design.
std::optional<DesignInput> sweepInput(const Request &request);

TemplateOptions templateOptions(const Request &request);

// The numbers of --step, --match, --tolerance, --length-error,
// --width-error, --trials and --seed, once parse has checked them.
struct ModelOptions {
    double step = 1;         // degrees, --pattern
    double from = 0;         // GHz, --match
    double to = 0;           // GHz
    double every = 0;        // GHz
    double spread = 0;       // mm, --tolerance
    double lengthSpread = 0; // mm, --length-error; without it the spread
    double widthSpread = 0;  // mm, --width-error; without it a quarter of the spread
    int trials = 2000;       // --trials
    std::uint64_t seed = 1;  // --seed
    int threads = 4;         // --threads, the solver's
};
ModelOptions modelOptions(const Request &request);

// Whether the template goes to an SVG drawing (else a PDF).
bool drawsSvg(const Request &request);
// Whether it goes to a DXF drawing, which quindra-calc writes itself.
bool drawsDxf(const Request &request);

} // namespace quindra::cli
