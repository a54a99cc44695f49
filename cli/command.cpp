#include "cli/command.h"

#include "calc/bandcheck.h"
#include "calc/catalogue.h"
#include "calc/design.h"
#include "calc/fields.h"
#include "calc/numbers.h"
#include "calc/template.h"
#include "calc/version.h"
#include "cli/json.h"
#include "drawing/templatepages.h"
#include "files/designfile.h"

#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cctype>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

namespace quindra::cli {

namespace {

constexpr std::string_view usageText =
    "Usage:\n"
    "  quindra-calc [--json] FREQUENCY WIDTH HEIGHT SLOTS\n"
    "  quindra-calc [--json] --guide NAME FREQUENCY SLOTS     (NAME: WR650 .. WR42, any letter case)\n"
    "  quindra-calc [--json] --file PATH\n"
    "  quindra-calc --save PATH FREQUENCY WIDTH HEIGHT SLOTS\n"
    "  quindra-calc --save PATH --guide NAME FREQUENCY SLOTS\n"
    "  quindra-calc [--json] --table [--faces one|both] DESIGN\n"
    "  quindra-calc --template FILE.pdf|FILE.svg [--faces one|both] [--paper a4|letter]\n"
    "               [--length MM] [--wall MM] DESIGN\n"
    "  quindra-calc --help | --version\n"
    "DESIGN is FREQUENCY WIDTH HEIGHT SLOTS, --guide NAME FREQUENCY SLOTS or --file PATH.\n";

constexpr std::string_view helpText = "Dimensions a slotted-waveguide antenna, as the Quindra window does.\n"
                                      "\n"
                                      "FREQUENCY is in GHz, WIDTH and HEIGHT are the guide's inner dimensions in mm,\n"
                                      "SLOTS is the number of slots. The texts are read as the window reads them:\n"
                                      "the first comma of FREQUENCY, WIDTH and HEIGHT counts as a decimal point.\n"
                                      "--guide takes WIDTH and HEIGHT from the catalogue row of that waveguide.\n"
                                      "\n"
                                      "--file runs the design saved in a design file (.dat), as the window runs it\n"
                                      "after loading the file. --save writes the design file that the window would\n"
                                      "save for those inputs and runs nothing.\n"
                                      "\n"
                                      "--table adds the slot table of the drilling template: every slot's axis\n"
                                      "and ends from the top edge of the guide, its side and offset, then the\n"
                                      "launcher and the tuning screws from the bottom edge (mm). --template writes\n"
                                      "the drilling template at true scale: a PDF of pages to print at 100 %, or\n"
                                      "an SVG drawing; --length gives the piece of guide (one strip instead of two\n"
                                      "templates), --wall its wall thickness (the outer edges are drawn too).\n"
                                      "Every run checks the band: warnings go to standard error as lines starting\n"
                                      "with \"avviso:\", and into the JSON as \"checks\".\n"
                                      "\n"
                                      "Options:\n"
                                      "  --json     one JSON object on standard output instead of one line per value\n"
                                      "  --guide    choose a catalogue waveguide by its name\n"
                                      "  --file     run the design of a design file\n"
                                      "  --save     write a design file\n"
                                      "  --table    the slot table (--faces one, the default, or both)\n"
                                      "  --template write the drilling template (.pdf or .svg)\n"
                                      "  --help     this text\n"
                                      "  --version  the program's version\n"
                                      "\n"
                                      "Exit status: 0 completed (notices, if any, on standard error) or file\n"
                                      "written, 1 the inputs were refused or the file could not be read or written\n"
                                      "(the reason on standard error), 2 a usage error.\n";

struct Request {
    bool json = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> guide;
    std::optional<std::string> file;    // --file PATH
    std::optional<std::string> save;    // --save PATH
    bool table = false;                 // --table
    std::optional<std::string> drawing; // --template PATH (.pdf or .svg)
    std::optional<std::string> faces;   // --faces one|both
    std::optional<std::string> paper;   // --paper a4|letter
    std::optional<std::string> length;  // --length MM
    std::optional<std::string> wall;    // --wall MM
    std::vector<std::string> positional;
};

// The options that take a value, and where the value goes.
std::optional<std::string> *valueOption(Request &r, const std::string &name) {
    const std::pair<const char *, std::optional<std::string> Request::*> options[] = {
        {"--guide", &Request::guide},      {"--file", &Request::file},   {"--save", &Request::save},
        {"--template", &Request::drawing}, {"--faces", &Request::faces}, {"--paper", &Request::paper},
        {"--length", &Request::length},    {"--wall", &Request::wall}};
    for (const auto &[option, member] : options)
        if (name == option)
            return &(r.*member);
    return nullptr;
}

bool endsWith(const std::string &s, std::string_view end) {
    if (s.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - end.size() + i])) != end[i])
            return false;
    return true;
}

// Parses the arguments; returns an error text for a usage error.
std::optional<std::string> parse(const std::vector<std::string> &args, Request &request) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // A lone "-3" is a (negative) number, not an option.
        if (optionsEnded || arg.rfind("--", 0) != 0) {
            request.positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--json") {
            request.json = true;
        } else if (arg == "--help") {
            request.help = true;
        } else if (arg == "--version") {
            request.version = true;
        } else if (arg == "--table") {
            request.table = true;
        } else if (std::optional<std::string> *slot = valueOption(request, arg)) {
            if (i + 1 >= args.size())
                return arg + (arg == "--guide" ? " needs a waveguide name" : " needs a value");
            if (*slot)
                return arg + " given twice";
            *slot = args[++i];
        } else {
            return "unknown option " + arg;
        }
    }
    if (request.file && (request.save || request.guide || !request.positional.empty()))
        return "--file PATH takes nothing else";
    if (request.save && request.json)
        return "--save writes a file and prints nothing: no --json";
    if (request.drawing && (request.save || request.json || request.table))
        return "--template writes a file and prints nothing: no --save, --json or --table";
    if (request.drawing && !(endsWith(*request.drawing, ".pdf") || endsWith(*request.drawing, ".svg")))
        return "--template PATH ends in .pdf or .svg";
    if ((request.paper || request.length || request.wall) && !request.drawing)
        return "--paper, --length and --wall go with --template";
    if (request.faces && !request.drawing && !request.table)
        return "--faces goes with --template or --table";
    if (request.faces && *request.faces != "one" && *request.faces != "both")
        return "--faces takes one or both";
    if (request.paper && *request.paper != "a4" && *request.paper != "letter")
        return "--paper takes a4 or letter";
    return std::nullopt;
}

// Builds the design of the request; returns an error text for a usage error.
std::optional<std::string> makeInput(const Request &request, DesignInput &input) {
    if (request.guide) {
        if (request.positional.size() != 2)
            return "--guide NAME takes FREQUENCY and SLOTS";
        const auto row = findWaveguide(*request.guide);
        if (!row)
            return "unknown waveguide " + *request.guide + " (WR650 .. WR42)";
        const auto preset = waveguidePreset(row->position, '.');
        input = {row->position, request.positional[0], preset->width, preset->height, request.positional[1]};
        return std::nullopt;
    }
    if (request.positional.size() != 4)
        return "expected FREQUENCY WIDTH HEIGHT SLOTS";
    input = {-1, request.positional[0], request.positional[1], request.positional[2], request.positional[3]};
    return std::nullopt;
}

// Writes each notice to standard error as the run reports it.
class NoticePrinter final : public DesignObserver {
public:
    explicit NoticePrinter(std::ostream &err) : err_(err) {}
    void progress(int) override {}
    void value(DesignField, double) override {}
    void notice(const std::string &text) override {
        err_ << text << '\n';
        notices.push_back(text);
    }
    std::vector<std::string> notices;

private:
    std::ostream &err_;
};

void writePlain(const DesignResult &result, std::ostream &out) {
    for (DesignField field : allDesignFields) {
        out << fieldTitle(field) << '\t';
        const auto value = fieldValue(result, field);
        if (!value) {
            out << "-\n";
            continue;
        }
        out << formatNumber(*value, '.');
        const std::string_view unit = resultField(field).unit;
        if (!unit.empty())
            out << ' ' << unit;
        out << '\n';
    }
}

std::string utf8(const QString &text) { return text.toStdString(); }

// The "input" member: the four texts of a typed design, or the five stored
// texts of a design file.
std::string inputJson(const DesignInput &input) {
    return "{\"frequency\":" + jsonString(input.frequency) + ",\"width\":" + jsonString(input.width) +
           ",\"height\":" + jsonString(input.height) + ",\"slots\":" + jsonString(input.slots) + "}";
}

std::string inputJson(const DesignFileRecord &r) {
    return "{\"waveguideIndexText\":" + jsonString(utf8(r.waveguideIndexText)) +
           ",\"frequencyText\":" + jsonString(utf8(r.frequencyText)) +
           ",\"widthText\":" + jsonString(utf8(r.widthText)) + ",\"heightText\":" + jsonString(utf8(r.heightText)) +
           ",\"slotIndexText\":" + jsonString(utf8(r.slotIndexText)) + "}";
}

// A path argument as the files layer takes it, or nothing when its bytes do
// not survive the way there and back (not valid UTF-8): the command would
// then read or write a file of another name.
std::optional<QString> pathArgument(const std::string &arg) {
    const QByteArray bytes = QByteArray::fromStdString(arg);
    QString path = QFile::decodeName(bytes);
    if (QFile::encodeName(path) != bytes)
        return std::nullopt;
    return path;
}

std::string notExactPath(const std::string &arg) {
    return "Il percorso " + arg + " contiene byte che non formano un testo UTF-8 valido: il file non è stato usato";
}

// What a completed run adds to its report: the band check, and the slot
// table when asked for.
struct Extras {
    std::vector<BandCheck> checks;
    std::optional<TemplateOutcome> table;
};

std::string tableJson(const TemplateOutcome &t) {
    if (!t.drawing)
        return "null,\"tableRefusal\":" + jsonString(t.refusal);
    std::string out = "{\"slots\":[";
    for (const SlotRow &s : t.drawing->slots)
        out += std::string(s.number > 1 ? "," : "") + "{\"number\":" + std::to_string(s.number) +
               ",\"axis\":" + formatNumber(s.axis, '.') + ",\"upperEnd\":" + formatNumber(s.upperEnd, '.') +
               ",\"lowerEnd\":" + formatNumber(s.lowerEnd, '.') +
               ",\"side\":" + jsonString(s.side == Side::right ? "destra" : "sinistra") +
               ",\"offset\":" + formatNumber(s.offset, '.') + "}";
    out += "],\"bottom\":[";
    const char *separator = "";
    for (const BottomRow &b : t.drawing->bottom) {
        out +=
            std::string(separator) + "{\"name\":" + jsonString(b.name) + ",\"axis\":" + formatNumber(b.axis, '.') + "}";
        separator = ",";
    }
    return out + "]}";
}

void writeJson(const std::string &input, const DesignOutcome &outcome, const std::vector<std::string> &notices,
               std::ostream &out, const Extras &extras = {}) {
    out << "{\"version\":" << jsonString(versionText) << ",\"input\":" << input << ",\"result\":";
    if (outcome.result) {
        out << '{';
        const char *separator = "";
        for (DesignField field : allDesignFields) {
            const auto value = fieldValue(*outcome.result, field);
            out << separator << jsonString(designFieldName(field)) << ':'
                << (value ? formatNumber(*value, '.') : std::string("null"));
            separator = ",";
        }
        out << '}';
    } else {
        out << "null,\"message\":" << jsonString(outcome.message);
    }
    out << ",\"notices\":[";
    for (std::size_t i = 0; i < notices.size(); ++i)
        out << (i ? "," : "") << jsonString(notices[i]);
    out << "],\"checks\":[";
    for (std::size_t i = 0; i < extras.checks.size(); ++i) {
        const BandCheck &c = extras.checks[i];
        out << (i ? "," : "") << "{\"code\":" << jsonString(c.code)
            << ",\"level\":" << jsonString(c.level == BandCheck::Level::warning ? "warning" : "information")
            << ",\"text\":" << jsonString(c.text) << '}';
    }
    out << ']';
    if (extras.table)
        out << ",\"table\":" << tableJson(*extras.table);
    out << "}\n";
}

void writePlainTable(const TemplateOutcome &t, std::ostream &out) {
    out << "\nFessure, dal bordo superiore della guida (mm)\nn.\tasse\testremo superiore\testremo inferiore\tlato\t"
           "distanza dall'asse\n";
    for (const SlotRow &s : t.drawing->slots)
        out << s.number << '\t' << formatNumber(s.axis, '.') << '\t' << formatNumber(s.upperEnd, '.') << '\t'
            << formatNumber(s.lowerEnd, '.') << '\t' << (s.side == Side::right ? "destra" : "sinistra") << '\t'
            << formatNumber(s.offset, '.') << '\n';
    out << "\nLanciatore e viti, dal bordo inferiore della guida (mm)\n";
    for (const BottomRow &b : t.drawing->bottom)
        out << b.name << '\t' << formatNumber(b.axis, '.') << '\n';
}

TemplateOptions templateOptions(const Request &request) {
    TemplateOptions o;
    o.faces = request.faces && *request.faces == "both" ? SlotFaces::both : SlotFaces::one;
    if (request.length)
        o.guideLength = readNumber(firstCommaAsPoint(*request.length));
    if (request.wall)
        o.wallThickness = readNumber(firstCommaAsPoint(*request.wall));
    return o;
}

// Painting text needs a GUI application; the command has none on screen.
// Its off-screen platform's remark on a missing run-time folder (it needs
// none) is not the command's to pass on; every other message is.
QtMessageHandler qtMessages = nullptr;
void withoutRunTimeFolderRemark(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtMessages(type, context, message);
}

std::unique_ptr<QGuiApplication> applicationForDrawing() {
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessages = qInstallMessageHandler(withoutRunTimeFolderRemark);
    static int argc = 1;
    static char name[] = "quindra-calc";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

int writeDrawing(const Request &request, const DesignInput &input, const DesignResult &result, std::ostream &err) {
    const TemplateOptions options = templateOptions(request);
    const TemplateOutcome t = makeTemplate(input, result, options);
    if (!t.drawing) {
        err << t.refusal << '\n';
        return exitRefused;
    }
    const auto path = pathArgument(*request.drawing);
    if (!path) {
        err << notExactPath(*request.drawing) << '\n';
        return exitRefused;
    }
    const auto app = applicationForDrawing();
    const TemplateTexts texts = templateTexts(input, options.faces, '.');
    const Paper paper = !request.paper ? defaultPaper() : *request.paper == "letter" ? Paper::letter : Paper::a4;
    const Status written = endsWith(*request.drawing, ".svg") ? writeTemplateSvg(*path, *t.drawing, texts)
                                                              : writeTemplatePdf(*path, *t.drawing, texts, paper);
    if (!written) {
        err << utf8(written.reason()) << '\n';
        return exitRefused;
    }
    return exitCompleted;
}

} // namespace

// Runs a design and reports it; the exit status.
int runDesign(const DesignInput &input, const std::string &inputAsJson, const Request &request, std::ostream &out,
              std::ostream &err) {
    NoticePrinter printer(err);
    const DesignOutcome outcome = calculateDesign(input, printer, '.');
    if (!outcome.completed()) {
        err << outcome.message << '\n';
        if (request.json)
            writeJson(inputAsJson, outcome, printer.notices, out);
        return exitRefused;
    }
    Extras extras;
    const DesignNumbers n = readDesignNumbers(input);
    extras.checks = checkBand(n.frequency, n.width, n.height, input.waveguideIndex, '.');
    for (const BandCheck &check : extras.checks)
        if (check.level == BandCheck::Level::warning)
            err << "avviso: " << check.text << '\n';
    if (request.drawing)
        return writeDrawing(request, input, *outcome.result, err);
    if (request.table)
        extras.table = makeTemplate(input, *outcome.result, templateOptions(request));
    if (request.json) {
        writeJson(inputAsJson, outcome, printer.notices, out, extras);
    } else {
        writePlain(*outcome.result, out);
        if (extras.table && extras.table->drawing)
            writePlainTable(*extras.table, out);
    }
    if (extras.table && !extras.table->drawing) {
        err << extras.table->refusal << '\n';
        return exitRefused;
    }
    return exitCompleted;
}

// A run refused before any calculation: the reason on standard error and,
// under --json, the report with no result.
int refuse(const std::string &input, const std::string &reason, bool json, std::ostream &out, std::ostream &err) {
    err << reason << '\n';
    if (json)
        writeJson(input, DesignOutcome{std::nullopt, reason}, {}, out);
    return exitRefused;
}

// --file: the design as the window has it after loading the file.
int runFile(const Request &request, std::ostream &out, std::ostream &err) {
    const std::string fileInput = "{\"file\":" + jsonString(*request.file) + "}";
    const auto path = pathArgument(*request.file);
    if (!path)
        return refuse(fileInput, notExactPath(*request.file), request.json, out, err);
    const auto loaded = loadDesign(*path);
    if (!loaded)
        return refuse(fileInput, utf8(loaded.reason()), request.json, out, err);
    return runDesign(loaded.value().input(), inputJson(loaded.value().record), request, out, err);
}

// --save: the design file the window would write for these inputs.
int runSave(const DesignInput &input, const Request &request, std::ostream &err) {
    const auto path = pathArgument(*request.save);
    if (!path) {
        err << notExactPath(*request.save) << '\n';
        return exitRefused;
    }
    const DesignFileRecord record =
        designRecord(input.waveguideIndex, QString::fromStdString(input.frequency), QString::fromStdString(input.width),
                     QString::fromStdString(input.height), slotChoicePosition(input.slots));
    const Status written = writeDesignFile(*path, record);
    if (!written) {
        err << utf8(written.reason()) << '\n';
        return exitRefused;
    }
    return exitCompleted;
}

int runCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
    Request request;
    if (auto error = parse(args, request)) {
        err << "quindra-calc: " << *error << '\n' << usageText;
        return exitUsage;
    }
    if (request.help) {
        out << usageText << '\n' << helpText;
        return exitCompleted;
    }
    if (request.version) {
        out << "quindra-calc " << versionText << '\n';
        return exitCompleted;
    }
    if (request.file)
        return runFile(request, out, err);
    DesignInput input;
    if (auto error = makeInput(request, input)) {
        err << "quindra-calc: " << *error << '\n' << usageText;
        return exitUsage;
    }
    if (request.save)
        return runSave(input, request, err);
    return runDesign(input, inputJson(input), request, out, err);
}

} // namespace quindra::cli
