#include "cli/reports.h"

#include "calc/fields.h"
#include "calc/numbers.h"
#include "calc/version.h"
#include "cli/json.h"
#include "wording/designwords.h"
#include "wording/fieldwords.h"
#include "wording/phrase.h"
#include "wording/templatewords.h"

#include <string_view>
#include <vector>

namespace quindra::cli {

namespace {

// Whether the last word of `text` is `word`.
bool endsWithWord(std::string_view text, std::string_view word) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text.size() > word.size() && text.ends_with(word) && text[text.size() - word.size() - 1] == ' ';
}

} // namespace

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
        const std::string unit = fieldUnit(field);
        if (!unit.empty() && !endsWithWord(fieldTitle(field), unit))
            out << ' ' << unit;
        out << '\n';
    }
}

namespace {

std::string utf8(const QString &text) { return text.toStdString(); }

// A length in mm and in inches, as JSON members `name` and `name`Inches.
std::string mmAndInches(const char *name, double mm) {
    return "\"" + std::string(name) + "\":" + jsonNumber(mm) + ",\"" + name + "Inches\":" + jsonNumber(inches(mm));
}

std::string tableJson(const TemplateOutcome &t) {
    if (!t.drawing)
        return "null,\"tableRefusal\":" + jsonString(templateRefusalText(*t.refusal, '.'));
    std::string out = "{\"slots\":[";
    for (const SlotRow &s : t.drawing->slots)
        out += std::string(s.number > 1 ? "," : "") + "{\"number\":" + std::to_string(s.number) + "," +
               mmAndInches("axis", s.axis) + "," + mmAndInches("upperEnd", s.upperEnd) + "," +
               mmAndInches("lowerEnd", s.lowerEnd) + "," + mmAndInches("upperCentre", s.upperCentre) + "," +
               mmAndInches("lowerCentre", s.lowerCentre) +
               ",\"side\":" + jsonString(s.side == Side::right ? "destra" : "sinistra") + "," +
               mmAndInches("offset", s.offset) + "}";
    out += "],\"bottom\":[";
    const char *separator = "";
    for (const BottomRow &b : t.drawing->bottom) {
        out +=
            std::string(separator) + "{\"name\":" + jsonString(holeName(b)) + "," + mmAndInches("axis", b.axis) + "}";
        separator = ",";
    }
    return out + "]}";
}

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

std::string joined(const std::vector<std::string> &texts) {
    std::string all;
    for (const std::string &t : texts)
        all += (all.empty() ? "" : " | ") + t;
    return all;
}

} // namespace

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

namespace {

// The object of `design`; `message` says why there is no result.
void writeDesignJson(const std::string &input, const Design &design, const std::string &message, std::ostream &out,
                     const std::optional<TemplateOutcome> &table, const std::optional<DesignFigures> &figures) {
    out << "{\"version\":" << jsonString(versionText) << ",\"input\":" << input << ",\"result\":";
    if (design.result) {
        out << '{';
        const char *separator = "";
        for (DesignField field : allDesignFields) {
            const auto value = fieldValue(*design.result, field);
            out << separator << jsonString(designFieldName(field)) << ':'
                << (value ? jsonNumber(*value) : std::string("null"));
            separator = ",";
        }
        out << '}';
    } else {
        out << "null,\"message\":" << jsonString(message);
    }
    out << ",\"notices\":[";
    const std::vector<std::string> notices = searchNotices(design);
    for (std::size_t i = 0; i < notices.size(); ++i)
        out << (i ? "," : "") << jsonString(notices[i]);
    out << "],\"checks\":[";
    for (std::size_t i = 0; i < design.checks.size(); ++i) {
        const BandCheck &c = design.checks[i];
        out << (i ? "," : "") << "{\"code\":" << jsonString(bandCheckKey(c.kind))
            << ",\"level\":" << jsonString(c.level == BandCheck::Level::warning ? "warning" : "information")
            << ",\"text\":" << jsonString(bandCheckText(c, '.')) << '}';
    }
    out << ']';
    if (table)
        out << ",\"table\":" << tableJson(*table);
    if (figures) {
        const auto value = [](const std::optional<double> &v) { return v ? jsonNumber(*v) : "null"; };
        out << ",\"figures\":{\"patternWidth\":" << value(figures->patternWidth)
            << ",\"sideLobe\":" << value(figures->sideLobe) << ",\"vswr2Bandwidth\":" << value(figures->vswr2Bandwidth)
            << '}';
    }
    out << "}\n";
}

} // namespace

void writeJson(const std::string &input, const Design &design, std::ostream &out,
               const std::optional<TemplateOutcome> &table, const std::optional<DesignFigures> &figures) {
    writeDesignJson(input, design, designRefusalText(design, '.').value_or(""), out, table, figures);
}

void writeRefusedJson(const std::string &input, const std::string &reason, std::ostream &out,
                      const std::optional<DesignFigures> &figures) {
    writeDesignJson(input, Design{}, reason, out, std::nullopt, figures);
}

void writePlainTable(const DrillingTemplate &drawing, std::ostream &out) {
    const auto mmIn = [&](double mm) { return formatNumber(mm, '.') + '\t' + formatNumber(inches(mm), '.'); };
    out << '\n'
        << phrase("Tabella", "Fessure, dal bordo superiore della guida\nn.\tasse mm\tasse in\testremo esterno "
                             "superiore mm\testremo esterno superiore in\testremo esterno inferiore mm\testremo "
                             "esterno inferiore in\tlato\tdistanza dall'asse mm\tdistanza dall'asse in\tcentro "
                             "estremo superiore mm\tcentro estremo superiore in\tcentro estremo inferiore mm\tcentro "
                             "estremo inferiore in")
               .str()
        << '\n';
    // The centres of the round ends (the drilling crosses) come last: the
    // columns before them stay where they were.
    for (const SlotRow &s : drawing.slots)
        out << s.number << '\t' << mmIn(s.axis) << '\t' << mmIn(s.upperEnd) << '\t' << mmIn(s.lowerEnd) << '\t'
            << (s.side == Side::right ? phrase("Tabella", "destra") : phrase("Tabella", "sinistra")).str() << '\t'
            << mmIn(s.offset) << '\t' << mmIn(s.upperCentre) << '\t' << mmIn(s.lowerCentre) << '\n';
    out << '\n'
        << phrase("Tabella", "Lanciatore e viti, dal bordo inferiore della guida\nforo\tasse mm\tasse in").str()
        << '\n';
    for (const BottomRow &b : drawing.bottom)
        out << holeName(b) << '\t' << mmIn(b.axis) << '\n';
}

std::string csvHeader() {
    std::string header = "line,frequency,width,height,slots";
    for (DesignField field : allDesignFields)
        header += "," + std::string(designFieldName(field));
    return header + ",warnings,notices,message,patternWidth,sideLobe,vswr2Bandwidth\n";
}

namespace {

std::string csvDesignRow(int line, const Design &design, const std::string &message, const DesignFigures &figures) {
    std::vector<std::string> warnings;
    for (const BandCheck &c : design.checks)
        if (c.level == BandCheck::Level::warning)
            warnings.push_back(bandCheckText(c, '.'));
    const DesignInput &input = design.input;
    std::string out = std::to_string(line) + "," + csvField(input.frequency) + "," + csvField(input.width) + "," +
                      csvField(input.height) + "," + csvField(input.slots);
    const auto number = [&](const std::optional<double> &v) {
        out += ',';
        if (v)
            out += formatNumber(*v, '.');
    };
    for (DesignField field : allDesignFields)
        number(design.result ? fieldValue(*design.result, field) : std::nullopt);
    out += "," + csvField(joined(warnings)) + "," + csvField(joined(searchNotices(design))) + "," + csvField(message);
    for (const std::optional<double> &v : {figures.patternWidth, figures.sideLobe, figures.vswr2Bandwidth})
        number(v);
    out += '\n';
    return out;
}

} // namespace

std::string csvRow(int line, const Design &design, const DesignFigures &figures) {
    return csvDesignRow(line, design, designRefusalText(design, '.').value_or(""), figures);
}

std::string csvRefusedRow(int line, const DesignInput &input, const std::string &reason) {
    Design refused;
    refused.input = input;
    return csvDesignRow(line, refused, reason, {});
}

} // namespace quindra::cli
