#include "config/ReflectionPatcher.h"

#include <memory>
#include <stdexcept>

#include "engine/Regex.h"
#include "engine/TestReset.h"

namespace {

std::vector<std::pair<std::string, std::string>>& Table() {
  static std::vector<std::pair<std::string, std::string>> aliasses;
  return aliasses;
}

// Built on first use, dropped whenever the table changes.
std::unique_ptr<engine::Regex>& AliasRegexp() {
  static std::unique_ptr<engine::Regex> pattern;
  return pattern;
}

const engine::Regex& HugeNumbers() {
  static const engine::Regex pattern("[0-9]+(.[0-9]+)?#[0-9]+");
  return pattern;
}

constexpr int MAX_PASSES = 11;

// An alias whose replacement holds it several times grows the text geometrically over the
// passes (eight copies, eleven passes: 8^11). Real substitutions lengthen names a few times.
size_t MaxExpandedSize(size_t original) { return 256 * 1024 + 4 * original; }

// Alias texts match literally: an alias holding a "." or a bracket must not turn into a
// pattern of its own, nor make the whole table fail to compile.
std::string Quote(const std::string& text) {
  std::string quoted;
  for (char c : text) {
    if (std::string_view("\\^$.|?*+()[]{}/#-").find(c) != std::string_view::npos) quoted += '\\';
    quoted += c;
  }
  return quoted;
}

const engine::Regex& BuildAliasRegexp() {
  std::unique_ptr<engine::Regex>& cached = AliasRegexp();
  if (!cached) {
    std::string pattern;
    for (const auto& [alias, replacement] : Table()) {
      if (!pattern.empty()) pattern += '|';
      // A whole word: not after a word character or a "." (member names stay), not before a
      // word character.
      pattern += "(?<![\\w.])" + Quote(alias) + "(?!\\w)";
    }
    cached = std::make_unique<engine::Regex>(pattern);
  }
  return *cached;
}

const std::string* Find(const std::string& alias) {
  for (const auto& entry : Table())
    if (entry.first == alias) return &entry.second;
  return nullptr;
}

}  // namespace

void ReflectionPatcher::AddAlias(const std::string& alias, const std::string& replacement) {
  if (alias.empty()) throw std::invalid_argument("An alias needs a name");
  std::string text = replacement;
  if (!text.empty() && text[0] == '/') text[0] = '@';
  auto& table = Table();
  bool replaced = false;
  for (auto& entry : table) {
    if (entry.first == alias) {
      entry.second = text;
      replaced = true;
      break;
    }
  }
  if (!replaced) table.emplace_back(alias, std::move(text));
  AliasRegexp().reset();
}

void ReflectionPatcher::ClearAliases() {
  Table().clear();
  AliasRegexp().reset();
}

std::vector<std::string> ReflectionPatcher::Aliases() {
  std::vector<std::string> names;
  for (const auto& entry : Table()) names.push_back(entry.first);
  return names;
}

std::optional<std::string> ReflectionPatcher::ReplacementOf(const std::string& alias) {
  const std::string* replacement = Find(alias);
  return replacement ? std::optional<std::string>(*replacement) : std::nullopt;
}

std::string ReflectionPatcher::SubstitutesAliases(const std::string& text, bool hugeNumbersToCode) {
  if (Table().empty()) return text;
  const engine::Regex& pattern = BuildAliasRegexp();

  const size_t maxSize = MaxExpandedSize(text.size());
  std::string current = text;
  for (int pass = 0; pass < MAX_PASSES; ++pass) {
    const std::string input = std::move(current);
    bool substituted = false;
    size_t quotesBefore = 0;
    size_t counted = 0;
    size_t size = input.size();
    current = pattern.Replace(input, [&](const engine::Regex::Match& match) -> std::string {
      for (; counted < match.index; ++counted)
        if (input[counted] == '"') ++quotesBefore;
      const std::string* replacement = Find(match.value);
      if (quotesBefore % 2 == 1 || !replacement) return match.value;  // inside a string literal
      size = size - match.value.size() + replacement->size();
      if (size > maxSize)
        throw std::length_error("Alias substitution makes the text longer than " + std::to_string(maxSize) +
                                " characters");
      substituted = true;
      return *replacement;
    });
    if (!substituted) break;
  }

  if (hugeNumbersToCode)
    current = HugeNumbers().Replace(current, [](const engine::Regex::Match& match) {
      return "HugeNumber.FromString(\"" + match.value + "\")";
    });
  return current;
}

ENGINE_RESET_FOR_TESTS(ReflectionPatcher) { ReflectionPatcher::ClearAliases(); }
