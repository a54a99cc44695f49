#include "cli/batch.h"

#include "calc/numbers.h"
#include "cli/cpus.h"
#include "cli/exitstatus.h"
#include "cli/reports.h"
#include "cli/rows.h"
#include "wording/phrase.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>
#include <sstream>
#include <thread>

namespace quindra::cli {

namespace {

std::atomic<bool> outputFailureSaid{false};

// The row of one design, as CSV or as a JSON line; `completed` says how it ended.
std::string batchRow(const BatchRow &row, bool json, bool figured, bool &completed) {
    if (!row.error.empty()) {
        completed = false;
        if (!json)
            return csvRefusedRow(row.line, row.input, row.error);
        std::ostringstream line;
        writeRefusedJson(inputJson(row.input), row.error, line, DesignFigures{});
        return "{\"line\":" + std::to_string(row.line) + "," + line.str().substr(1);
    }
    Design design;
    if (row.numbers) {
        design = calculateDesign(row.input, *row.numbers);
    } else {
        design = calculateDesign(row.input);
    }
    completed = design.completed();
    const DesignFigures figures = figured ? designFigures(design) : DesignFigures{};
    if (!json)
        return csvRow(row.line, design, figures);
    std::ostringstream line;
    writeJson(inputJson(row.input), design, line, std::nullopt, figures);
    return "{\"line\":" + std::to_string(row.line) + "," + line.str().substr(1);
}

// Where the rows of a batch or a sweep end: status 1 when any was refused
// or the output failed (said here, with its reason, and only here).
int rowsStatus(const OrderedRows::Outcome &outcome, std::ostream &err) {
    if (outcome.writeFailed) {
        err << "quindra-calc: " << phrase("Uso", "cannot write the output").str()
            << (outcome.writeError.empty() ? std::string() : ": " + outcome.writeError) << '\n';
        outputFailureSaid = true;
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
    err << "quindra-calc: " << phrase("Uso", "cannot write the output").str()
        << (error ? std::string(": ") + std::strerror(error) : "") << '\n';
    outputFailureSaid = true;
    return false;
}

// --threads, or every CPU the run may use.
unsigned rowThreads(const Request &request) {
    return request.threads ? static_cast<unsigned>(modelOptions(request).threads) : usableCpus();
}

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
        if (auto error = guideInput(f[1], f[2], f[3], row.input))
            row.error = *error;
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

} // namespace

int runBatch(const Request &request, std::istream &in, std::ostream &out, std::ostream &err) {
    const bool json = request.json;
    // --figures none: the rows keep their columns, empty.
    const bool figured = !(request.figures && *request.figures == "none");
    if (!json && !writeHeader(out, err))
        return exitRefused;
    OrderedRows rows(
        out, [json, figured](const BatchRow &row, bool &completed) { return batchRow(row, json, figured, completed); },
        rowThreads(request));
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
        err << "quindra-calc: " << phrase("Uso", "cannot read the designs: %1").arg(reader.reason()).str() << '\n';
        return exitRefused;
    }
    return status;
}

// The shortest text that reads back as exactly `v`: a sweep's frequency in
// its row.
std::string exactText(double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    return std::string(buffer, end);
}

int runSweep(const Request &request, std::ostream &out, std::ostream &err) {
    const double from = readBoxNumber((*request.sweep)[0]), to = readBoxNumber((*request.sweep)[1]),
                 step = readBoxNumber((*request.sweep)[2]);
    if (!(step > 0) || !std::isfinite(from) || !std::isfinite(to) || !(to >= from) || (to - from) / step > 1e6) {
        err << "quindra-calc: "
            << phrase("Uso", "--sweep FROM TO STEP needs FROM <= TO, a STEP above 0 and at most a million rows").str()
            << '\n'
            << usageText();
        return exitUsage;
    }
    const std::optional<DesignInput> base = sweepInput(request);
    if (!base) {
        err << "quindra-calc: "
            << phrase("Uso", "--sweep FROM TO STEP takes WIDTH HEIGHT SLOTS or --guide NAME SLOTS").str() << '\n'
            << usageText();
        return exitUsage;
    }
    const DesignNumbers baseNumbers = readDesignNumbers(*base);
    if (!request.json && !writeHeader(out, err))
        return exitRefused;
    const bool json = request.json;
    // --figures none: the rows keep their columns, empty.
    const bool figured = !(request.figures && *request.figures == "none");
    OrderedRows rows(
        out, [json, figured](const BatchRow &row, bool &completed) { return batchRow(row, json, figured, completed); },
        rowThreads(request));
    // Each frequency a product of its count and the step, never a running sum.
    for (long k = 0;; ++k) {
        const double f = from + static_cast<double>(k) * step;
        if (f > to + step * 1e-6)
            break;
        BatchRow row;
        row.line = static_cast<int>(k) + 1;
        row.input = *base;
        row.input.frequency = exactText(f);
        row.numbers = baseNumbers;
        row.numbers->frequency = f;
        if (!rows.add(std::move(row)))
            break;
    }
    return rowsStatus(rows.finish(), err);
}

bool rowsOutputFailureReported() { return outputFailureSaid; }

} // namespace quindra::cli
