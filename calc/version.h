// The program's version, always written major "." minor "." revision. Its
// numbers are the project's own (project(... VERSION ...) in the top
// CMakeLists.txt, the one place they are written), handed to the code as
// compile definitions.
#pragma once

#include <string_view>

#if !defined(QUINDRA_VERSION_MAJOR) || !defined(QUINDRA_VERSION_MINOR) || !defined(QUINDRA_VERSION_REVISION)
#error "the version comes from the build: QUINDRA_VERSION_MAJOR, _MINOR and _REVISION"
#endif

#define QUINDRA_VERSION_WORD(n) #n
#define QUINDRA_VERSION_TEXT(n) QUINDRA_VERSION_WORD(n)

namespace quindra {

inline constexpr int versionMajor = QUINDRA_VERSION_MAJOR;
inline constexpr int versionMinor = QUINDRA_VERSION_MINOR;
inline constexpr int versionRevision = QUINDRA_VERSION_REVISION;
inline constexpr std::string_view versionText = QUINDRA_VERSION_TEXT(QUINDRA_VERSION_MAJOR) "." QUINDRA_VERSION_TEXT(
    QUINDRA_VERSION_MINOR) "." QUINDRA_VERSION_TEXT(QUINDRA_VERSION_REVISION);

} // namespace quindra

#undef QUINDRA_VERSION_TEXT
#undef QUINDRA_VERSION_WORD
