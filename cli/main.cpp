// quindra-calc: Qt Core only. A drilling template (--template) is drawn by
// the helper quindra-calc-template, which this run becomes.
#include "cli/command.h"
#include "cli/helper.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (quindra::cli::asksForTemplate(args))
        return quindra::cli::becomeTemplateHelper(argv); // back only when the helper could not be started
    return quindra::cli::withOutputChecked(quindra::cli::runCommand(args, std::cout, std::cerr));
}
