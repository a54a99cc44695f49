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
    const TemplateOptions options = templateOptions(request);
    const TemplateOutcome t = makeTemplate(design, options);
    if (!t.drawing) {
        err << templateRefusalText(*t.refusal, '.') << '\n';
        return exitRefused;
    }
    const auto path = pathArgument(*request.drawing);
    if (!path) {
        err << notExactPath(*request.drawing) << '\n';
        return exitRefused;
    }
    const auto app = applicationForDrawing();
    const TemplateTexts texts = templateTexts(design, options.faces, '.');
    const Paper paper = !request.paper ? defaultPaper() : *request.paper == "letter" ? Paper::letter : Paper::a4;
    const Status written = drawsSvg(request) ? writeTemplateSvg(*path, *t.drawing, texts)
                                             : writeTemplatePdf(*path, *t.drawing, texts, paper);
    if (!written) {
        err << written.reason().toStdString() << '\n';
        return exitRefused;
    }
    return exitCompleted;
}

} // namespace quindra::cli
