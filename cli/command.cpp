#include "cli/command.h"

#include "calc/bandcheck.h"
#include "calc/catalogue.h"
#include "calc/design.h"
#include "calc/fields.h"
#include "calc/numbers.h"
#include "calc/template.h"
#include "calc/version.h"
#include "cli/json.h"
#include "cli/rows.h"
#include "drawing/templatepages.h"
#include "files/designfile.h"
#include "files/recordfile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <string_view>

namespace quindra::cli {

namespace {

std::atomic<bool> outputFailureSaid{false};
void noteOutputFailureReported() { outputFailureSaid = true; }

constexpr std::string_view usageText =
    "Usage:\n"
    "  quindra-calc [--json] FREQUENCY WIDTH HEIGHT SLOTS\n"
    "  quindra-calc [--json] --guide NAME FREQUENCY SLOTS     (NAME: WR650 .. WR42, any letter case)\n"
    "  quindra-calc [--json] --file PATH\n"
    "  quindra-calc --save PATH [--overwrite] FREQUENCY WIDTH HEIGHT SLOTS\n"
    "  quindra-calc --save PATH [--overwrite] --guide NAME FREQUENCY SLOTS\n"
    "  quindra-calc [--json] --table [--faces one|both] DESIGN\n"
    "  quindra-calc --template FILE.pdf|FILE.svg [--faces one|both] [--paper a4|letter]\n"
    "               [--length MM] [--wall MM] DESIGN\n"
    "  quindra-calc --batch [--csv | --json]      (designs from standard input, one a line)\n"
    "  quindra-calc --sweep FROM TO STEP [--csv | --json] WIDTH HEIGHT SLOTS | --guide NAME SLOTS\n"
    "  quindra-calc -h | --help | --version\n"
    "DESIGN is FREQUENCY WIDTH HEIGHT SLOTS, --guide NAME FREQUENCY SLOTS or --file PATH.\n"
    "An option's value may also follow it after \"=\" (--guide=WR90).\n";

constexpr std::string_view helpText = "Dimensions a slotted-waveguide antenna, as the Quindra window does.\n"
                                      "\n"
                                      "FREQUENCY is in GHz, WIDTH and HEIGHT are the guide's inner dimensions in mm,\n"
                                      "SLOTS is the number of slots. The texts are read as the window reads them:\n"
                                      "the first comma of FREQUENCY, WIDTH and HEIGHT counts as a decimal point.\n"
                                      "--guide takes WIDTH and HEIGHT from the catalogue row of that waveguide.\n"
                                      "\n"
                                      "--file runs the design saved in a design file (.dat), as the window runs it\n"
                                      "after loading the file. --save writes the design file that the window would\n"
                                      "save for those inputs and runs nothing; it never follows a link out of the\n"
                                      "file's folder, and writes over a file that holds no design only with\n"
                                      "--overwrite.\n"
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
                                      "--batch reads one design a line from standard input (FREQUENCY WIDTH HEIGHT\n"
                                      "SLOTS or --guide NAME FREQUENCY SLOTS, fields separated by blanks, tabs or\n"
                                      "commas, in double quotes as CSV has them where they hold a comma; a first\n"
                                      "line that names the columns, such as frequency,width,height,slots, is a\n"
                                      "header) and writes one row a design, as soon as it is computed: CSV with a\n"
                                      "header (--csv, the default) or JSON Lines (--json). A refused line, or one\n"
                                      "longer than 65536 bytes, gives its message in its row and the batch goes\n"
                                      "on; the exit status is 1 when any line was refused, when standard input\n"
                                      "cannot be read, or when the output cannot be written (the batch stops\n"
                                      "there). --sweep runs the frequencies FROM + k x STEP up to TO, the other\n"
                                      "inputs as given, and writes the same rows.\n"
                                      "\n"
                                      "Options:\n"
                                      "  --json            one JSON object on standard output instead of one line\n"
                                      "                    per value; with --batch or --sweep, JSON Lines\n"
                                      "  --guide NAME      choose a catalogue waveguide by its name\n"
                                      "  --file PATH       run the design of a design file\n"
                                      "  --save PATH       write a design file\n"
                                      "  --overwrite       let --save write over a file that holds no design\n"
                                      "  --table           the slot table, in mm and inches\n"
                                      "  --template FILE   write the drilling template (.pdf or .svg)\n"
                                      "  --faces one|both  slots on one broad face (the default) or on both\n"
                                      "  --paper a4|letter the template's paper (the default follows the regional\n"
                                      "                    settings)\n"
                                      "  --length MM       the piece of guide: the template is one strip\n"
                                      "  --wall MM         the guide's wall thickness: the outer edges are drawn\n"
                                      "  --batch           designs from standard input, one row each\n"
                                      "  --sweep FROM TO STEP  the frequencies FROM, FROM + STEP, ... up to TO\n"
                                      "  --csv             rows as CSV with a header (the default of --batch and\n"
                                      "                    --sweep)\n"
                                      "  -h, --help        this text\n"
                                      "  --version         the program's version\n"
                                      "\n"
                                      "Exit status: 0 completed (notices, if any, on standard error) or file\n"
                                      "written, 1 the inputs were refused or the file could not be read or written\n"
                                      "(the reason on standard error), 2 a usage error.\n";

struct Request {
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
        if (!optionsEnded && arg == "-h") {
            request.help = true;
        } else if (optionsEnded || arg.rfind("--", 0) != 0) {
            request.positional.push_back(arg);
        } else if (const std::size_t equals = arg.find('='); equals != std::string::npos) {
            // --name=value, as --name value.
            const std::string name = arg.substr(0, equals);
            std::optional<std::string> *slot = valueOption(request, name);
            if (!slot)
                return name + " takes no value";
            if (*slot)
                return name + " given twice";
            *slot = arg.substr(equals + 1);
        } else if (arg == "--batch") {
            request.batch = true;
        } else if (arg == "--csv") {
            request.csv = true;
        } else if (arg == "--sweep") {
            if (i + 3 >= args.size())
                return "--sweep needs FROM TO STEP";
            if (request.sweep)
                return "--sweep given twice";
            request.sweep = {args[i + 1], args[i + 2], args[i + 3]};
            i += 3;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--json") {
            request.json = true;
        } else if (arg == "--overwrite") {
            request.overwrite = true;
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
    if (request.overwrite && !request.save)
        return "--overwrite goes with --save";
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
    if ((request.batch || request.sweep) &&
        (request.file || request.save || request.drawing || request.table || (request.batch && request.sweep)))
        return "--batch and --sweep take designs and write one row each: no --file, --save, --template, --table";
    if (request.batch && (request.guide || !request.positional.empty()))
        return "--batch reads its designs from standard input";
    if (request.csv && !(request.batch || request.sweep))
        return "--csv goes with --batch or --sweep";
    if (request.csv && request.json)
        return "--csv or --json, not both";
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

// Whether the last word of `text` is `word`.
bool endsWithWord(std::string_view text, std::string_view word) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text.size() > word.size() && text.ends_with(word) && text[text.size() - word.size() - 1] == ' ';
}

void writePlain(const DesignResult &result, std::ostream &out) {
    for (DesignField field : allDesignFields) {
        out << fieldTitle(field) << '\t';
        const auto value = fieldValue(result, field);
        if (!value) {
            out << "-\n";
            continue;
        }
        out << formatNumber(*value, '.');
        // A caption that ends in its unit ("Diametro fessura in -  mm") is
        // not followed by it again.
        const std::string_view unit = resultField(field).unit;
        if (!unit.empty() && !endsWithWord(fieldTitle(field), unit))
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

// A length in mm and in inches, as JSON members `name` and `name`Inches.
std::string mmAndInches(const char *name, double mm) {
    return "\"" + std::string(name) + "\":" + formatNumber(mm, '.') + ",\"" + name +
           "Inches\":" + formatNumber(inches(mm), '.');
}

std::string tableJson(const TemplateOutcome &t) {
    if (!t.drawing)
        return "null,\"tableRefusal\":" + jsonString(t.refusal);
    std::string out = "{\"slots\":[";
    for (const SlotRow &s : t.drawing->slots)
        out += std::string(s.number > 1 ? "," : "") + "{\"number\":" + std::to_string(s.number) + "," +
               mmAndInches("axis", s.axis) + "," + mmAndInches("upperEnd", s.upperEnd) + "," +
               mmAndInches("lowerEnd", s.lowerEnd) +
               ",\"side\":" + jsonString(s.side == Side::right ? "destra" : "sinistra") + "," +
               mmAndInches("offset", s.offset) + "}";
    out += "],\"bottom\":[";
    const char *separator = "";
    for (const BottomRow &b : t.drawing->bottom) {
        out += std::string(separator) + "{\"name\":" + jsonString(b.name) + "," + mmAndInches("axis", b.axis) + "}";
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
    const auto mmIn = [&](double mm) { return formatNumber(mm, '.') + '\t' + formatNumber(inches(mm), '.'); };
    out << "\nFessure, dal bordo superiore della guida\nn.\tasse mm\tasse in\testremo superiore mm\t"
           "estremo superiore in\testremo inferiore mm\testremo inferiore in\tlato\tdistanza dall'asse mm\t"
           "distanza dall'asse in\n";
    for (const SlotRow &s : t.drawing->slots)
        out << s.number << '\t' << mmIn(s.axis) << '\t' << mmIn(s.upperEnd) << '\t' << mmIn(s.lowerEnd) << '\t'
            << (s.side == Side::right ? "destra" : "sinistra") << '\t' << mmIn(s.offset) << '\n';
    out << "\nLanciatore e viti, dal bordo inferiore della guida\nforo\tasse mm\tasse in\n";
    for (const BottomRow &b : t.drawing->bottom)
        out << b.name << '\t' << mmIn(b.axis) << '\n';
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

// Collects a run's notices without printing them.
class NoticeList final : public DesignObserver {
public:
    void progress(int) override {}
    void value(DesignField, double) override {}
    void notice(const std::string &text) override { notices.push_back(text); }
    std::vector<std::string> notices;
};

// A CSV field (RFC 4180): quoted where it holds a comma, a quote or a line
// break; always valid UTF-8, as the JSON is.
std::string csvField(const std::string &raw) {
    const std::string text = validUtf8(raw);
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csvHeader() {
    std::string header = "line,frequency,width,height,slots";
    for (DesignField field : allDesignFields)
        header += "," + std::string(designFieldName(field));
    return header + ",warnings,notices,message\n";
}

std::string joined(const std::vector<std::string> &texts) {
    std::string all;
    for (const std::string &t : texts)
        all += (all.empty() ? "" : " | ") + t;
    return all;
}

// The row of one design, as CSV or as a JSON line; `completed` says how it ended.
std::string batchRow(const BatchRow &row, bool json, bool &completed) {
    NoticeList notices;
    DesignOutcome outcome{std::nullopt, row.error};
    if (row.error.empty())
        outcome = calculateDesign(row.input, notices, '.');
    completed = outcome.completed();
    Extras extras;
    std::vector<std::string> warnings;
    if (completed) {
        const DesignNumbers n = readDesignNumbers(row.input);
        extras.checks = checkBand(n.frequency, n.width, n.height, row.input.waveguideIndex, '.');
        for (const BandCheck &c : extras.checks)
            if (c.level == BandCheck::Level::warning)
                warnings.push_back(c.text);
    }
    if (json) {
        std::ostringstream line;
        writeJson(inputJson(row.input), outcome, notices.notices, line, extras);
        return "{\"line\":" + std::to_string(row.line) + "," + line.str().substr(1);
    }
    std::string out = std::to_string(row.line) + "," + csvField(row.input.frequency) + "," + csvField(row.input.width) +
                      "," + csvField(row.input.height) + "," + csvField(row.input.slots);
    for (DesignField field : allDesignFields) {
        const auto v = outcome.result ? fieldValue(*outcome.result, field) : std::nullopt;
        out += "," + (v ? formatNumber(*v, '.') : std::string());
    }
    return out + "," + csvField(joined(warnings)) + "," + csvField(joined(notices.notices)) + "," +
           csvField(outcome.message) + "\n";
}

// Where the rows of a batch or a sweep end: status 1 when any was refused
// or the output failed (said here, with its reason, and only here).
int rowsStatus(const OrderedRows::Outcome &outcome, std::ostream &err) {
    if (outcome.writeFailed) {
        err << "quindra-calc: cannot write the output"
            << (outcome.writeError.empty() ? std::string() : ": " + outcome.writeError) << '\n';
        noteOutputFailureReported();
        return exitRefused;
    }
    return outcome.refused ? exitRefused : exitCompleted;
}

// The CSV header, out at once; false, said with its reason, when it cannot be written.
bool writeHeader(std::ostream &out, std::ostream &err) {
    errno = 0;
    out << csvHeader();
    if (out.flush())
        return true;
    const int error = errno;
    err << "quindra-calc: cannot write the output" << (error ? std::string(": ") + std::strerror(error) : "") << '\n';
    noteOutputFailureReported();
    return false;
}

unsigned rowThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

// The fields of a batch line: four fields separated by blanks or tabs (a
// decimal comma stays in its field), or else fields separated by commas,
// read as CSV (RFC 4180: a field in double quotes may hold commas, and "" is
// a quote), blanks around them dropped. Nothing when a quote is not closed.
std::optional<std::vector<std::string>> batchFields(const std::string &line) {
    const auto trimmed = [](const std::string &field) {
        const auto first = field.find_first_not_of(" \t\r");
        const auto last = field.find_last_not_of(" \t\r");
        return first == std::string::npos ? std::string() : field.substr(first, last - first + 1);
    };
    std::vector<std::string> blanks;
    {
        std::string field;
        for (char c : line + ' ') {
            if (c == ' ' || c == '\t' || c == '\r') {
                if (!field.empty())
                    blanks.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
    }
    const bool trailingComma =
        std::any_of(blanks.begin(), blanks.end(), [](const std::string &f) { return f.back() == ','; });
    const bool quoted = line.find('"') != std::string::npos;
    if (!quoted && ((blanks.size() == 4 && !trailingComma) || line.find(',') == std::string::npos))
        return blanks;
    if (quoted && line.find(',') == std::string::npos && blanks.size() != 1) {
        // Quoted fields between blanks: each field as CSV would read it alone.
        std::vector<std::string> fields;
        for (const std::string &b : blanks) {
            const auto f = batchFields(b);
            if (!f || f->size() != 1)
                return std::nullopt;
            fields.push_back((*f)[0]);
        }
        return fields;
    }
    std::vector<std::string> commas;
    std::string field;
    bool inQuotes = false, wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuotes) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == '"' && trimmed(field).empty()) {
            field.clear();
            inQuotes = wasQuoted = true;
        } else if (c == ',') {
            commas.push_back(wasQuoted ? field : trimmed(field));
            field.clear();
            wasQuoted = false;
        } else if (!(wasQuoted && (c == ' ' || c == '\t' || c == '\r'))) {
            field += c;
        }
    }
    if (inQuotes)
        return std::nullopt;
    commas.push_back(wasQuoted ? field : trimmed(field));
    if (commas.size() == 1 && commas[0].empty() && !wasQuoted)
        commas.clear();
    return commas;
}

BatchRow batchDesign(int lineNumber, const std::vector<std::string> &f) {
    BatchRow row;
    row.line = lineNumber;
    if (f.size() == 4 && f[0] == "--guide") {
        const auto guide = findWaveguide(f[1]);
        if (!guide) {
            row.error = "unknown waveguide " + f[1] + " (WR650 .. WR42)";
            return row;
        }
        const auto preset = waveguidePreset(guide->position, '.');
        row.input = {guide->position, f[2], preset->width, preset->height, f[3]};
    } else if (f.size() == 4) {
        row.input = {-1, f[0], f[1], f[2], f[3]};
    } else {
        row.error = "line " + std::to_string(lineNumber) +
                    ": expected FREQUENCY WIDTH HEIGHT SLOTS or --guide NAME FREQUENCY SLOTS";
    }
    return row;
}

// A header names the columns: every field one of their names (in English or
// in the window's Italian, any letter case), the line's other fields numbers
// and options. Anything else on a first line is a design, or a refused row.
bool isHeader(const std::vector<std::string> &f) {
    static constexpr std::string_view names[] = {"line", "frequency", "width",     "height",  "slots",   "guide",
                                                 "name", "frequenza", "larghezza", "altezza", "fessure", "guida",
                                                 "n",    "f",         "a",         "b"};
    if (f.size() < 2)
        return false;
    return std::all_of(f.begin(), f.end(), [](const std::string &field) {
        std::string lower;
        for (char c : field)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return std::find(std::begin(names), std::end(names), lower) != std::end(names);
    });
}

int runBatch(const Request &request, std::istream &in, std::ostream &out, std::ostream &err) {
    const bool json = request.json;
    if (!json && !writeHeader(out, err))
        return exitRefused;
    OrderedRows rows(
        out, [json](const BatchRow &row, bool &completed) { return batchRow(row, json, completed); }, rowThreads());
    LineReader reader(in);
    std::string line;
    bool readFailed = false;
    for (int number = 1;; ++number) {
        const LineReader::Got got = reader.next(line);
        if (got == LineReader::Got::end)
            break;
        if (got == LineReader::Got::error) {
            readFailed = true;
            break;
        }
        BatchRow row;
        if (got == LineReader::Got::tooLong) {
            row.line = number;
            row.error =
                "line " + std::to_string(number) + ": longer than " + std::to_string(LineReader::lineLimit) + " bytes";
        } else {
            // A byte-order mark is no part of the first field.
            if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
                line.erase(0, 3);
            const auto f = batchFields(line);
            if (!f) {
                row.line = number;
                row.error = "line " + std::to_string(number) + ": a quote is not closed";
            } else if (f->empty() || (*f)[0][0] == '#' || (number == 1 && isHeader(*f))) {
                if (reader.drained())
                    rows.flush();
                continue;
            } else {
                row = batchDesign(number, *f);
            }
        }
        const bool tooLong = got == LineReader::Got::tooLong;
        if (!rows.add(std::move(row)))
            break;
        // The input waits for its writer, or the rest of a long line may be
        // long in coming: the rows so far go out now.
        if (reader.drained() || tooLong)
            rows.flush();
    }
    const int status = rowsStatus(rows.finish(), err);
    if (readFailed) {
        err << "quindra-calc: cannot read the designs: " << reader.reason() << '\n';
        return exitRefused;
    }
    return status;
}

// The shortest text that reads back as exactly `v`.
std::string exactText(double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

int runSweep(const Request &request, std::ostream &out, std::ostream &err) {
    const auto number = [](const std::string &t) { return readNumber(firstCommaAsPoint(t)); };
    const double from = number((*request.sweep)[0]), to = number((*request.sweep)[1]),
                 step = number((*request.sweep)[2]);
    if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to) || !(to >= from) || (to - from) / step > 1e6) {
        err << "quindra-calc: --sweep FROM TO STEP needs FROM <= TO, a STEP above 0 and at most a million rows\n"
            << usageText;
        return exitUsage;
    }
    // The other inputs as a single run takes them, with any frequency.
    Request single = request;
    single.positional.insert(single.positional.begin(), "0");
    DesignInput base;
    if (makeInput(single, base)) {
        err << "quindra-calc: --sweep FROM TO STEP takes WIDTH HEIGHT SLOTS or --guide NAME SLOTS\n" << usageText;
        return exitUsage;
    }
    if (!request.json && !writeHeader(out, err))
        return exitRefused;
    const bool json = request.json;
    OrderedRows rows(
        out, [json](const BatchRow &row, bool &completed) { return batchRow(row, json, completed); }, rowThreads());
    // Each frequency a product of its count and the step, never a running sum.
    for (long k = 0;; ++k) {
        const double f = from + static_cast<double>(k) * step;
        if (f > to + step * 1e-6)
            break;
        BatchRow row;
        row.line = static_cast<int>(k) + 1;
        row.input = base;
        row.input.frequency = exactText(f);
        if (!rows.add(std::move(row)))
            break;
    }
    return rowsStatus(rows.finish(), err);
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
    // Never through a link out of the file's folder; over a file that holds
    // no design only with --overwrite.
    const QString folder = QFileInfo(*path).path();
    const SaveTarget target = saveTarget(folder, *path);
    if (target.kind == SaveTarget::Kind::linkOutside) {
        err << utf8(linkOutsideMessage(*path, target.linkTarget, folder)) << '\n';
        return exitRefused;
    }
    if (target.kind == SaveTarget::Kind::otherFile && !request.overwrite) {
        err << utf8(QStringLiteral("Il File %1 esiste e non contiene un progetto: il File non è stato salvato "
                                   "(--overwrite lo scrive comunque sui suoi primi 100 byte)")
                        .arg(displayPath(*path)))
            << '\n';
        return exitRefused;
    }
    const Status written = writeDesignFile(*path, record);
    if (!written) {
        err << utf8(written.reason()) << '\n';
        return exitRefused;
    }
    return exitCompleted;
}

bool outputFailureReported() { return outputFailureSaid; }

int runCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
    return runCommand(args, std::cin, out, err);
}

int runCommand(const std::vector<std::string> &args, std::istream &in, std::ostream &out, std::ostream &err) {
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
    if (request.batch)
        return runBatch(request, in, out, err);
    if (request.sweep)
        return runSweep(request, out, err);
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
