// The program's version, always written major "." minor "." revision.
#pragma once

#include <string_view>

namespace quindra {

inline constexpr int versionMajor = 1;
inline constexpr int versionMinor = 0;
inline constexpr int versionRevision = 34;
inline constexpr std::string_view versionText = "1.0.34";

} // namespace quindra
