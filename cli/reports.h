// What the command writes of a design: the plain lines, the JSON object and
// the CSV row, with the slot table when asked for.
#pragma once

#include "calc/design.h"
#include "models/figures.h"
#include "calc/template.h"
#include "files/designfile.h"

#include <optional>
#include <ostream>
#include <string>

namespace quindra::cli {

// One line a value: caption, tab, the value and its unit ("-" for none).
void writePlain(const DesignResult &result, std::ostream &out);
// The slot table of a drawn template, in mm and inches.
void writePlainTable(const DrillingTemplate &drawing, std::ostream &out);

// The "input" member: the four texts of a typed design, or the five stored
// texts of a design file.
std::string inputJson(const DesignInput &input);
std::string inputJson(const DesignFileRecord &record);

// The JSON object of `design` (one line), with `input` as its "input"
// member, the slot table when there is one and the models' figures when
// given (a batch's rows).
void writeJson(const std::string &input, const Design &design, std::ostream &out,
               const std::optional<TemplateOutcome> &table = std::nullopt,
               const std::optional<DesignFigures> &figures = std::nullopt);
// The same object for a design refused before any run (a line or a file that
// could not be read), `reason` its message.
void writeRefusedJson(const std::string &input, const std::string &reason, std::ostream &out,
                      const std::optional<DesignFigures> &figures = std::nullopt);

// The CSV of a batch: the header, then one row a design, `line` its number;
// the models' figures last.
std::string csvHeader();
std::string csvRow(int line, const Design &design, const DesignFigures &figures);
// The row of a line refused before any run, `reason` its message.
std::string csvRefusedRow(int line, const DesignInput &input, const std::string &reason);

} // namespace quindra::cli
