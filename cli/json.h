// The little JSON the command writes: strings and numbers only.
#pragma once

#include <string>
#include <string_view>

namespace quindra::cli {

// `text` (UTF-8) as a JSON string literal, quotes included; a byte that is not
// part of well-formed UTF-8 becomes U+FFFD, so the output is always valid.
std::string jsonString(std::string_view text);

// `value` as a JSON number: formatNumber's digits with "."; null for an
// infinity or a NaN, which JSON cannot write.
std::string jsonNumber(double value);

// `text` with every byte that is not part of well-formed UTF-8, and every NUL,
// replaced by U+FFFD.
std::string validUtf8(std::string_view text);

} // namespace quindra::cli
