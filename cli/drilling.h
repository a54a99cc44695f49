// --template: the drilling template of a design written as PDF or SVG. Only
// the drawing helper, quindra-calc-template, links this and the drawing
// libraries under it (Qt Gui, Svg, PrintSupport): a plain run of
// quindra-calc loads none of them.
#pragma once

#include <iosfwd>

namespace quindra {
struct Design;
}

namespace quindra::cli {

struct Request;

// Writes the template `request` asks for; the exit status.
int writeDrillingTemplate(const Request &request, const Design &design, std::ostream &err);

} // namespace quindra::cli
