// The drawing helper, quindra-calc-template: beside quindra-calc in the
// build tree, in the library-executables folder once installed.
#pragma once

namespace quindra::cli {

// Replaces this process by the helper, with the same arguments (and so the
// same standard streams and exit status). Returns only when no helper could
// be started: the message is on standard error, the status is 1.
int becomeTemplateHelper(char **argv);

} // namespace quindra::cli
