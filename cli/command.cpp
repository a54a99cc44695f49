/*
 * Turns a list of arguments into one run and its exit status. The language is set first, then
 * parse fills a Request whose mode picks the path: help and version answer at once, batch and
 * sweep go to their row writers, and any other mode handles one design. That design comes from
 * typed options or a file and, unless it is only to be saved, is calculated once; the completed
 * Design then feeds the report, a model, the simulation or a file writer. Results go to `out` and
 * reasons to `err`, while withOutputChecked works on the process's own streams.
 */
#include "cli/command.h"

#include "calc/catalogue.h"
#include "calc/numbers.h"
#include "calc/version.h"
#include "cli/batch.h"
#include "cli/json.h"
#include "cli/models.h"
#include "cli/options.h"
#include "cli/reports.h"
#include "cli/simulate.h"
#include "files/designfile.h"
#include "files/dxf.h"
#include "files/gcode.h"
#include "files/holelist.h"
#include "files/paths.h"
#include "files/recordfile.h"
#include "files/savedesign.h"
#include "files/translated.h"
#include "wording/designwords.h"
#include "wording/phrase.h"
#include "wording/templatewords.h"
#include "workdir/language.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <variant>
#include <ostream>

namespace quindra::cli {

namespace {

std::string utf8(const QString &text) { return text.toStdString(); }

// --simulate: the completed design in the field solver.
int simulateDesign(const Request &request, const Design &design, const std::string &inputAsJson, std::ostream &out,
                   std::ostream &err) {
    const auto folder = pathArgument(*request.simulate);
    if (!folder) {
        err << notExactPath(*request.simulate) << '\n';
        return exitRefused;
    }
    return runSimulation(request, design, *folder, inputAsJson, out, err);
}

} // namespace

// The common path of the DXF, G-code and hole list outputs here and of the PDF and SVG ones in the
// drawing helper. They differ in `write`, which is called at most once, after both the template
// and the path have been accepted.
int writeTemplateFile(const Request &request, const Design &design, const std::string &arg, std::ostream &err,
                      const TemplateFileWriter &write) {
    const TemplateOptions options = templateOptions(request);
    const TemplateOutcome t = makeTemplate(design, options);
    // An outcome without a drawing must carry a refusal, which is read untested here. The template
    // comes before the path, so a design that has none is refused for that even when the path is
    // bad too.
    if (!t.drawing) {
        err << templateRefusalText(*t.refusal, '.') << '\n';
        return exitRefused;
    }
    const auto path = pathArgument(arg);
    if (!path) {
        err << notExactPath(arg) << '\n';
        return exitRefused;
    }
    if (const Status written = write(*path, *t.drawing, options); !written) {
        err << written.reason().toStdString() << '\n';
        return exitRefused;
    }
    return exitCompleted;
}

namespace {

// --template: the completed design drawn, by the program that can draw; a
// DXF drawing, text, here.
int drawDesign(const Request &request, const Design &design, std::ostream &err, TemplateWriter templateWriter) {
    // DXF is settled before the test for a writer, since it needs none: a run with a null
    // templateWriter still writes DXF and is refused only for the other drawing formats.
    if (drawsDxf(request))
        return writeTemplateFile(
            request, design, *request.drawing, err,
            [&design](const QString &path, const DrillingTemplate &drawing, const TemplateOptions &options) {
                return writeWholeFile(path, QByteArray::fromStdString(
                                                templateDxf(drawing, templateDesignText(design, options.faces, '.'))));
            });
    if (!templateWriter) {
        err << "quindra-calc: "
            << phrase("Uso", "the drilling template is drawn by quindra-calc-template, which this run has not found")
                   .str()
            << '\n';
        return exitRefused;
    }
    return templateWriter(request, design, err);
}

// The values of the completed design, with its slot table under --table.
int reportDesign(const Request &request, const Design &design, const std::string &inputAsJson, std::ostream &out,
                 std::ostream &err) {
    // There are two levels of absence: an empty optional means that no table was asked for, one
    // without a drawing that the design has no template.
    std::optional<TemplateOutcome> table;
    if (request.mode == Mode::table)
        table = makeTemplate(design, templateOptions(request));
    if (request.json) {
        writeJson(inputAsJson, design, out, table);
    } else {
        writePlain(*design.result, out);
        if (table && table->drawing)
            writePlainTable(*table->drawing, out);
    }
    // The refusal comes after the report, so a design without a slot table still has its values
    // written, but the run ends with status 1.
    if (table && !table->drawing) {
        err << templateRefusalText(*table->refusal, '.') << '\n';
        return exitRefused;
    }
    return exitCompleted;
}

// Runs a design and reports it as the mode asks; the exit status.
int runDesign(const DesignInput &input, const std::string &inputAsJson, const Request &request, std::ostream &out,
              std::ostream &err, TemplateWriter templateWriter) {
    const Design design = calculateDesign(input);
    // Notices come before the refusal test, so a refused design shows them as well.
    for (const std::string &notice : searchNotices(design))
        err << notice << '\n';
    // Past this test the design is completed, which the branches below and the dereference of
    // design.result in reportDesign count on. A refused one still yields a JSON document on `out`
    // under --json, while the reason goes to `err`.
    if (const auto refusal = designRefusalText(design, '.')) {
        err << *refusal << '\n';
        if (request.json)
            writeJson(inputAsJson, design, out);
        return exitRefused;
    }
    for (const BandCheck &check : design.checks)
        if (check.level == BandCheck::Level::warning)
            err << "avviso: " << bandCheckText(check, '.') << '\n';
    switch (request.mode) {
    case Mode::pattern:
    case Mode::match:
    case Mode::tolerance:
    case Mode::measured: return runModel(request, design, inputAsJson, out, err);
    case Mode::simulate: return simulateDesign(request, design, inputAsJson, out, err);
    case Mode::drawing: return drawDesign(request, design, err, templateWriter);
    case Mode::gcode:
        return writeTemplateFile(
            request, design, *request.gcode, err,
            [&](const QString &path, const DrillingTemplate &drawing, const TemplateOptions &options) {
                // Options that were not given keep the defaults of GcodeOptions, except the depth:
                // without one it is the wall thickness, so a thickness of 2 gives a depth of 2,
                // and with neither it is 0.
                GcodeOptions g;
                if (request.cutter)
                    g.cutter = readBoxNumber(*request.cutter);
                g.depth = request.depth ? readBoxNumber(*request.depth) : options.wallThickness.value_or(0);
                if (request.feedRate)
                    g.feed = readBoxNumber(*request.feedRate);
                if (request.rpm)
                    g.rpm = readBoxNumber(*request.rpm);
                const auto program = templateGcode(drawing, g, gcodeDesignText(design));
                // A refused program becomes a failed Status, so writeTemplateFile prints its
                // reason and no file is written.
                if (const auto *refusal = std::get_if<GcodeRefusal>(&program))
                    return Status::failure(QString::fromStdString(gcodeRefusalText(*refusal)));
                return writeWholeFile(path, QByteArray::fromStdString(std::get<std::string>(program)));
            });
    case Mode::holes:
        return writeTemplateFile(
            request, design, *request.holes, err,
            [&request](const QString &path, const DrillingTemplate &drawing, const TemplateOptions &) {
                return writeWholeFile(path, QByteArray::fromStdString(holeListCsv(drawing, request.inches)));
            });
    default: return reportDesign(request, design, inputAsJson, out, err);
    }
}

// A run refused before any calculation: the reason on standard error and,
// under --json, the report with no result.
int refuse(const std::string &input, const std::string &reason, bool json, std::ostream &out, std::ostream &err) {
    err << reason << '\n';
    if (json)
        writeRefusedJson(input, reason, out);
    return exitRefused;
}

// --file: the design as the window has it after loading the file.
int runFile(const Request &request, std::ostream &out, std::ostream &err, TemplateWriter templateWriter) {
    // Until the file is loaded its inputs are unknown, so a refusal reports the path in their
    // place: design.txt gives {"file":"design.txt"}, the quotes around the name coming from
    // jsonString.
    const std::string fileInput = "{\"file\":" + jsonString(*request.file) + "}";
    const auto path = pathArgument(*request.file);
    if (!path)
        return refuse(fileInput, notExactPath(*request.file), request.json, out, err);
    const auto loaded = loadDesign(*path);
    if (!loaded)
        return refuse(fileInput, utf8(loaded.reason()), request.json, out, err);
    return runDesign(loaded.value().input(), inputJson(loaded.value().record), request, out, err, templateWriter);
}

// --save: the design file the window would write for these inputs.
int runSave(const DesignInput &input, const Request &request, std::ostream &err) {
    const auto path = pathArgument(*request.save);
    if (!path) {
        err << notExactPath(*request.save) << '\n';
        return exitRefused;
    }
    // Never through a link out of the file's folder; over a file that holds
    // no design only with --overwrite.
    const QString folder = QFileInfo(*path).path();
    // No calculation comes before the save: the texts are handed over as makeInput left them, and
    // whether the design can be completed is not checked here.
    DesignSave save;
    save.folder = folder;
    save.path = *path;
    save.waveguidePosition = input.waveguidePosition;
    save.frequency = QString::fromStdString(input.frequency);
    save.width = QString::fromStdString(input.width);
    save.height = QString::fromStdString(input.height);
    save.slotText = QString::fromStdString(input.slots);
    save.slots = SlotCountSource::entryText;
    save.overwriteOther = request.overwrite;
    const DesignSaveOutcome saved = saveDesignFile(save);
    using Kind = DesignSaveOutcome::Kind;
    switch (saved.kind) {
    case Kind::saved: return exitCompleted;
    case Kind::linkOutside:
        err << utf8(linkOutsideMessage(*path, saved.linkTarget, folder)) << '\n';
        return exitRefused;
    case Kind::notADesign:
        err << utf8(translated("File", "Il File %1 esiste e non contiene un progetto: il File non è stato salvato "
                                       "(--overwrite lo scrive comunque sui suoi primi 100 byte)")
                        .arg(displayPath(*path)))
            << '\n';
        return exitRefused;
    case Kind::notWritten: err << utf8(saved.reason) << '\n'; return exitRefused;
    case Kind::slotCountNotKept: break; // SLOTS is an entry's text or none: nothing is lost
    }
    return exitRefused;
}

// One design, typed or from its file, run as the mode asks.
int runOneDesign(const Request &request, std::ostream &out, std::ostream &err, TemplateWriter templateWriter) {
    if (request.file)
        return runFile(request, out, err, templateWriter);
    DesignInput input;
    if (auto error = makeInput(request, input)) {
        err << "quindra-calc: " << *error << '\n' << usageText();
        return exitUsage;
    }
    if (request.mode == Mode::save)
        return runSave(input, request, err);
    return runDesign(input, inputJson(input), request, out, err, templateWriter);
}

} // namespace

std::optional<QString> pathArgument(const std::string &arg) {
    // The name is decoded and encoded again, and the bytes must match. A byte such as FF, which is
    // not valid UTF-8, decodes to the replacement character, which encodes as EF BF BD, so the
    // comparison fails and nothing is returned.
    const QByteArray bytes = QByteArray::fromStdString(arg);
    QString path = QFile::decodeName(bytes);
    if (QFile::encodeName(path) != bytes)
        return std::nullopt;
    return path;
}

std::string notExactPath(const std::string &arg) {
    return phrase("File",
                  "Il percorso %1 contiene byte che non formano un testo UTF-8 valido: il file non è stato usato")
        .arg(arg);
}

bool asksForTemplate(const std::vector<std::string> &args) {
    Request request;
    // parse gives an error or nothing, so arguments in error count as no template request and
    // their message is left to runCommand. DXF is excluded because drawDesign writes it without
    // the helper.
    return !parse(args, request) && request.mode == Mode::drawing && !drawsDxf(request);
}

bool outputFailureReported() { return rowsOutputFailureReported(); }

int withOutputChecked(int status) {
    // Cleared so that an earlier error cannot be taken for the reason of this flush. If the stream
    // had already failed, flush may set no errno, and the message then goes out without a reason.
    errno = 0;
    if (!std::cout.flush() && !outputFailureReported()) {
        // Copied at once, because writing to std::cerr may change errno.
        const int error = errno;
        std::cerr << "quindra-calc: " << phrase("Uso", "cannot write the output").str()
                  << (error ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
        status = exitRefused;
    }
    // With standard error itself broken nothing more can be said, so only the status tells.
    if (!std::cerr.flush())
        status = exitRefused;
    return status;
}

namespace {

// The language of --lang it|en|de (or --lang=…), Italian without one or with
// another value (which the reading of the arguments refuses).
Language languageAsked(const std::vector<std::string> &args) {
    // The first --lang that has a value decides: `--lang de --lang en` gives German. A bare --lang
    // at the end of the arguments is passed over, and substr(7) drops the seven characters of
    // `--lang=`, leaving `en` of `--lang=en`.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::optional<std::string> code;
        if (args[i] == "--lang" && i + 1 < args.size())
            code = args[i + 1];
        else if (args[i].starts_with("--lang="))
            code = args[i].substr(7);
        if (code)
            return languageFromCode(QString::fromStdString(*code)).value_or(Language::italian);
    }
    return Language::italian;
}

} // namespace

int runCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
               TemplateWriter templateWriter) {
    return runCommand(args, std::cin, out, err, templateWriter);
}

// Without --lang the language asked is Italian, so a second call in the same process goes back to
// Italian after one that chose another.
int runCommand(const std::vector<std::string> &args, std::istream &in, std::ostream &out, std::ostream &err,
               TemplateWriter templateWriter) {
    // The language of the captions, messages and warnings, usage errors
    // included, so it is taken before the arguments are read; the JSON keys
    // and the CSV header are the scripts' and stay as they are.
    if (const Language language = languageAsked(args); language != currentLanguage())
        useLanguage(language);
    Request request;
    if (auto error = parse(args, request)) {
        err << "quindra-calc: " << *error << '\n' << usageText();
        return exitUsage;
    }
    switch (request.mode) {
    case Mode::help: out << usageText() << '\n' << helpText(); return exitCompleted;
    case Mode::version: out << "quindra-calc " << versionText << '\n'; return exitCompleted;
    case Mode::batch: return runBatch(request, in, out, err);
    case Mode::sweep: return runSweep(request, out, err);
    default: return runOneDesign(request, out, err, templateWriter);
    }
}

} // namespace quindra::cli
