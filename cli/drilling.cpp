/*
 * Writes a completed design's template as PDF or SVG by handing writeTemplateFile a writer that
 * picks the format.
 */
#include "cli/drilling.h"

#include "calc/design.h"
#include "calc/template.h"
#include "cli/application.h"
#include "cli/command.h"
#include "cli/options.h"
#include "drawing/templatepages.h"
#include "wording/templatewords.h"

#include <ostream>

namespace quindra::cli {

int writeDrillingTemplate(const Request &request, const Design &design, std::ostream &err) {
    // Held in a local so that what it returns lasts until the drawing is written.
    const auto app = applicationForDrawing();
    // A paper named other than `letter` means A4; the choice reaches only the PDF writer.
    const Paper paper = !request.paper ? defaultPaper() : *request.paper == "letter" ? Paper::letter : Paper::a4;
    return writeTemplateFile(request, design, *request.drawing, err,
                             [&](const QString &path, const DrillingTemplate &drawing, const TemplateOptions &options) {
                                 const TemplateTexts texts = templateTexts(design, options.faces, '.');
                                 return drawsSvg(request) ? writeTemplateSvg(path, drawing, texts)
                                                          : writeTemplatePdf(path, drawing, texts, paper);
                             });
}

} // namespace quindra::cli
