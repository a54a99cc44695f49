#include "cli/command.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    int status = quindra::cli::runCommand(args, std::cout, std::cerr);
    // What could not be written is a failure, whatever the run said: a
    // script must not take a cut report for a whole one.
    errno = 0;
    if (!std::cout.flush() && !quindra::cli::outputFailureReported()) {
        const int error = errno;
        std::cerr << "quindra-calc: cannot write the output"
                  << (error ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
        status = quindra::cli::exitRefused;
    }
    if (!std::cerr.flush())
        status = quindra::cli::exitRefused;
    return status;
}
