// quindra-calc: the design calculation for scripts and batch work.
#pragma once

#include "cli/exitstatus.h"

#include "files/result.h"

#include <QString>

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quindra {
struct Design;
struct DrillingTemplate;
struct TemplateOptions;
} // namespace quindra

namespace quindra::cli {

struct Request;

// What writes a drilling template (--template) of a completed design; the
// exit status. Only the drawing helper, quindra-calc-template, has one:
// quindra-calc itself loads no drawing library.
using TemplateWriter = int (*)(const Request &request, const Design &design, std::ostream &err);

// The completed design's drilling template, with the request's options,
// written to the path `arg` by `write`; the exit status. A design that has
// no template, a path that is not valid UTF-8 and a failed write each say
// why on `err`.
using TemplateFileWriter =
    std::function<Status(const QString &path, const DrillingTemplate &drawing, const TemplateOptions &options)>;
int writeTemplateFile(const Request &request, const Design &design, const std::string &arg, std::ostream &err,
                      const TemplateFileWriter &write);

// Runs the command with `args` (without the program name), writing to `out`
// and `err`; returns the exit status.
int runCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
               TemplateWriter templateWriter = nullptr);
// The same, with `in` as standard input (the designs of --batch).
int runCommand(const std::vector<std::string> &args, std::istream &in, std::ostream &out, std::ostream &err,
               TemplateWriter templateWriter = nullptr);

// Whether `args` ask for a drilling template: the run that quindra-calc
// hands to its drawing helper.
bool asksForTemplate(const std::vector<std::string> &args);

// A path argument as the files layer takes it, or nothing when its bytes do
// not survive the way there and back (not valid UTF-8): the command would
// then read or write a file of another name.
std::optional<QString> pathArgument(const std::string &arg);
// What is said of such an argument.
std::string notExactPath(const std::string &arg);

// Whether the command has already said on standard error, with its reason,
// that its output could not be written (so that nobody says it twice).
bool outputFailureReported();

// The run's status once its output is flushed: what could not be written is
// a failure, whatever the run said, for a script must not take a cut report
// for a whole one.
int withOutputChecked(int status);

} // namespace quindra::cli
