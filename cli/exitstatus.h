// The exit statuses of quindra-calc, for every run that ends one.
#pragma once

namespace quindra::cli {

inline constexpr int exitCompleted = 0; // a completed run, with or without notices
inline constexpr int exitRefused = 1;   // a run ended by a validation or cut-off message
inline constexpr int exitUsage = 2;     // the arguments make no command

} // namespace quindra::cli
