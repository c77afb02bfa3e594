#pragma once
// Well-formed UTF-8: what every text that leaves the program in a JSON file, and every
// text that a pattern or the script reader scans, must be.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Offset of the first byte that is not well-formed UTF-8 (overlong forms, surrogates and
// values past U+10FFFF included), or npos.
size_t FindInvalidUtf8(std::string_view text);

// The text with every byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

}  // namespace engine
