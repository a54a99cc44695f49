// quindra-calc-template: quindra-calc with the drawing libraries, run by
// quindra-calc in its own place when a drilling template is asked for.
#include "cli/command.h"
#include "cli/drilling.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return quindra::cli::withOutputChecked(
        quindra::cli::runCommand(args, std::cout, std::cerr, quindra::cli::writeDrillingTemplate));
}
