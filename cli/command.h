// quindra-calc: the design calculation for scripts and batch work.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quindra::cli {

// Exit statuses.
inline constexpr int exitCompleted = 0; // a completed run, with or without notices
inline constexpr int exitRefused = 1;   // a run ended by a validation or cut-off message
inline constexpr int exitUsage = 2;     // the arguments make no command

// Runs the command with `args` (without the program name), writing to `out`
// and `err`; returns the exit status.
int runCommand(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
// The same, with `in` as standard input (the designs of --batch).
int runCommand(const std::vector<std::string> &args, std::istream &in, std::ostream &out, std::ostream &err);

// Whether the command has already said on standard error, with its reason,
// that its output could not be written (so that nobody says it twice).
bool outputFailureReported();

} // namespace quindra::cli
