#include "cli/command.h"

#include "calc/catalogue.h"
#include "calc/design.h"
#include "calc/numbers.h"
#include "calc/presentation.h"
#include "calc/version.h"
#include "cli/json.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace quindra::cli {

namespace {

constexpr std::string_view usageText =
    "Usage:\n"
    "  quindra-calc [--json] FREQUENCY WIDTH HEIGHT SLOTS\n"
    "  quindra-calc [--json] --guide NAME FREQUENCY SLOTS     (NAME: WR650 .. WR42, any letter case)\n"
    "  quindra-calc --help | --version\n";

constexpr std::string_view helpText =
    "Dimensions a slotted-waveguide antenna, as the Quindra window does.\n"
    "\n"
    "FREQUENCY is in GHz, WIDTH and HEIGHT are the guide's inner dimensions in mm,\n"
    "SLOTS is the number of slots. The texts are read as the window reads them:\n"
    "the first comma of FREQUENCY, WIDTH and HEIGHT counts as a decimal point.\n"
    "--guide takes WIDTH and HEIGHT from the catalogue row of that waveguide.\n"
    "\n"
    "Options:\n"
    "  --json     one JSON object on standard output instead of one line per value\n"
    "  --guide    choose a catalogue waveguide by its name\n"
    "  --help     this text\n"
    "  --version  the program's version\n"
    "\n"
    "Exit status: 0 completed (notices, if any, on standard error), 1 the inputs\n"
    "were refused (the message on standard error), 2 a usage error.\n";

struct Request {
    bool json = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> guide;
    std::vector<std::string> positional;
};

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
        } else if (arg == "--guide") {
            if (i + 1 >= args.size())
                return "--guide needs a waveguide name";
            if (request.guide)
                return "--guide given twice";
            request.guide = args[++i];
        } else {
            return "unknown option " + arg;
        }
    }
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
        const std::string_view unit = fieldPresentation(field).unit;
        if (!unit.empty())
            out << ' ' << unit;
        out << '\n';
    }
}

void writeJson(const DesignInput &input, const DesignOutcome &outcome, const std::vector<std::string> &notices,
               std::ostream &out) {
    out << "{\"version\":" << jsonString(versionText) << ",\"input\":{\"frequency\":" << jsonString(input.frequency)
        << ",\"width\":" << jsonString(input.width) << ",\"height\":" << jsonString(input.height)
        << ",\"slots\":" << jsonString(input.slots) << "},\"result\":";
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
    out << "]}\n";
}

}  // namespace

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
    DesignInput input;
    if (auto error = makeInput(request, input)) {
        err << "quindra-calc: " << *error << '\n' << usageText;
        return exitUsage;
    }

    NoticePrinter printer(err);
    const DesignOutcome outcome = calculateDesign(input, printer, '.');
    if (!outcome.completed())
        err << outcome.message << '\n';
    if (request.json)
        writeJson(input, outcome, printer.notices, out);
    else if (outcome.result)
        writePlain(*outcome.result, out);
    return outcome.completed() ? exitCompleted : exitRefused;
}

}  // namespace quindra::cli
