/*
 * Replaces the running process with the drawing helper, looked for in two places relative to this
 * program, and passes on the arguments after the program name; becomeTemplateHelper therefore
 * returns only when that fails.
 */
#include "cli/helper.h"

#include "cli/command.h"
#include "wording/phrase.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace quindra::cli {

namespace {

constexpr const char *helperName = "quindra-calc-template";

// Where the helper may be, from this program's own folder (not from the
// arguments or the PATH, which a caller controls).
std::vector<std::filesystem::path> helperPlaces() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const std::filesystem::path folder = self.parent_path();
    // The folder of this program comes first. lexically_normal resolves any `..` steps by text
    // alone, without looking at the disk.
    return {folder / helperName, (folder / QUINDRA_HELPER_FROM_BIN / helperName).lexically_normal()};
}

} // namespace

int becomeTemplateHelper(char **argv) {
    const std::vector<std::filesystem::path> places = helperPlaces();
    for (const std::filesystem::path &place : places) {
        if (::access(place.c_str(), X_OK) != 0)
            continue;
        std::string name = place.string();
        // argv[0] points into `name`, which must stay alive and unchanged until execv.
        argv[0] = name.data();
        ::execv(name.c_str(), argv);
        // Reached only if execv failed, since success does not return. The error is copied before
        // the output can change errno, and no further place is tried.
        const int error = errno;
        std::cerr << "quindra-calc: "
                  << phrase("Uso", "cannot run the drawing helper %1: %2").arg(name).arg(std::strerror(error)).str()
                  << '\n';
        return exitRefused;
    }
    std::cerr << "quindra-calc: "
              << phrase("Uso", "--template needs the drawing helper %1, which is not installed").arg(helperName).str();
    // The list is empty when the link to this program could not be read; otherwise it holds both
    // places.
    if (!places.empty())
        std::cerr << phrase("Uso", " (looked in %1 and %2)")
                         .arg(places.front().parent_path().string())
                         .arg(places.back().parent_path().string())
                         .str();
    std::cerr << '\n';
    return exitRefused;
}

} // namespace quindra::cli
