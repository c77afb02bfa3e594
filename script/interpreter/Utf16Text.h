#pragma once
// Script texts are UTF-8 in memory, but scripts count characters as UTF-16 units, as the
// language's own strings do: a character beyond 16 bits (an emoji, say) is a pair of units
// and counts two. Positions and lengths given to and by string members are in units.
//
// UTF-8 cannot hold half a pair: where a position falls inside a pair, the half that is kept
// becomes U+FFFD, one unit like the half it replaces, so lengths and later positions agree
// with the language's and the text stays valid UTF-8 (which is also what the language's own
// UTF-8 writer makes of a lone half). A single unit read by the indexer is the half itself.
// Bytes that are not UTF-8 count one unit each, as U+FFFD.

#include <cstdint>
#include <string>
#include <vector>

namespace ZibScript::Utf16Text {

int32_t Length(const std::string& text);
// The UTF-8 bytes of one code point, at the end of `out`.
void AppendUtf8(std::string& out, uint32_t codePoint);
// The unit at `index`; false when the index is outside the text.
bool UnitAt(const std::string& text, int32_t index, char16_t& unit);
// The units [start, start + length), both within the text.
std::string Substring(const std::string& text, int32_t start, int32_t length);
// The unit position of a byte offset that starts a character.
int32_t UnitIndexOfByte(const std::string& text, size_t byteOffset);
std::vector<char16_t> Units(const std::string& text);

// The invariant culture's case mappings, character by character.
uint32_t ToUpper(uint32_t codePoint);
uint32_t ToLower(uint32_t codePoint);
std::string ToUpper(const std::string& text);
std::string ToLower(const std::string& text);
// Without the white space (the language's sense: Unicode spaces, tabs, line ends) at both ends.
std::string Trim(const std::string& text);

}  // namespace ZibScript::Utf16Text
