#include "config/ConfigParser.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "config/ConfigPatch.h"
#include "config/ConfigScript.h"
#include "config/ConfigScriptRun.h"
#include "config/ReflectionPatcher.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsWhiteSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trimmed(const std::string& line) {
  size_t begin = 0;
  size_t end = line.size();
  while (begin < end && IsWhiteSpace(line[begin])) ++begin;
  while (end > begin && IsWhiteSpace(line[end - 1])) --end;
  while (end > begin && (IsBlank(line[end - 1]) || line[end - 1] == ':' || line[end - 1] == ';')) --end;
  return line.substr(begin, end - begin);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool StartsWithIgnoreCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (IsBlank(c)) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

// A number in the plain decimal form (sign, point, exponent); names such as "Infinity" or
// values out of range are not odds.
bool TryParseFloat(const std::string& word, float& value) {
  std::string text = Trimmed(word);
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
      return false;
  if (text[0] == '+') text.erase(0, 1);
  float parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

int ParseInt32(const std::string& piece) {
  size_t begin = 0;
  size_t end = piece.size();
  while (begin < end && IsWhiteSpace(piece[begin])) ++begin;
  while (end > begin && IsWhiteSpace(piece[end - 1])) --end;
  bool negative = false;
  if (begin < end && (piece[begin] == '+' || piece[begin] == '-')) negative = piece[begin++] == '-';
  if (begin == end) throw std::invalid_argument("Input string was not in a correct format.");
  long long value = 0;
  for (size_t i = begin; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(piece[i]))) throw std::invalid_argument("Input string was not in a correct format.");
    value = value * 10 + (piece[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) throw std::out_of_range("Value was either too large or too small for an Int32.");
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) throw std::out_of_range("Value was either too large or too small for an Int32.");
  return static_cast<int>(value);
}

// Comments out, strings and verbatim strings kept: the leftmost match of
//   /\*(.*?)\*/ | //(.*?)\r?\n | "((\\[^\n]|[^"\n])*)" | @("[^"]*")+
// in single-line mode, alternatives tried in that order, the scan going on after each
// match. Written out by hand so that it runs in linear time whatever the text: a pattern
// engine retries each failed alternative over the rest of the text (quadratic on a long
// unclosed comment) and backtracks exponentially through a string of escapes.
class CommentScanner {
 public:
  explicit CommentScanner(const std::string& text) : _text(text) {}

  std::string Run() {
    std::string out;
    out.reserve(_text.size());
    size_t copied = 0;
    for (size_t p = 0; p < _text.size();) {
      size_t end = std::string::npos;
      bool drop = false;
      bool newline = false;
      const char c = _text[p];
      if (c == '/' && p + 1 < _text.size() && _text[p + 1] == '*') {
        end = Find(_closeComment, "*/", p + 2);
        if (end != std::string::npos) end += 2;
        drop = true;
      } else if (c == '/' && p + 1 < _text.size() && _text[p + 1] == '/') {
        end = Find(_lineEnd, "\n", p + 2);
        if (end != std::string::npos) end += 1;
        drop = newline = true;
      } else if (c == '"') {
        end = StringEnd(p + 1);
      } else if (c == '@') {
        end = VerbatimEnd(p + 1);
      }
      if (end == std::string::npos) {
        ++p;
        continue;
      }
      if (drop) {
        out.append(_text, copied, p - copied);
        if (newline) out += '\n';
        copied = end;
      }
      p = end;
    }
    out.append(_text, copied, std::string::npos);
    return out;
  }

 private:
  // A search that failed once fails from every later position too: remembered, so that
  // a marker repeated without its end costs one search in all.
  struct Search {
    size_t failedFrom = std::string::npos;
  };

  size_t Find(Search& search, const char* what, size_t from) const {
    if (search.failedFrom != std::string::npos && from >= search.failedFrom) return std::string::npos;
    const size_t found = _text.find(what, from);
    if (found == std::string::npos) search.failedFrom = from;
    return found;
  }

  // After the opening quote at b - 1: the end of the string the pattern's backtracking
  // finds first. From each position it tries an escape, then one plain character, then
  // the closing quote; the outcome from a position does not depend on how it was reached,
  // so each is worked out once, from the end of the line backwards.
  size_t StringEnd(size_t b) {
    size_t lineEnd = _text.find('\n', b);
    if (lineEnd == std::string::npos) lineEnd = _text.size();
    if (b >= _closeFrom && b < _closeLineEnd) return Close(b);
    _closeFrom = b;
    _closeLineEnd = lineEnd;
    _close.assign(lineEnd - b + 2, std::string::npos);
    for (size_t i = lineEnd; i-- > b;) {
      size_t result = std::string::npos;
      const char c = _text[i];
      if (c == '\\' && i + 1 < lineEnd) result = Close(i + 2);
      if (result == std::string::npos && c != '"') result = Close(i + 1);
      if (result == std::string::npos && c == '"') result = i + 1;
      _close[i - b] = result;
    }
    return Close(b);
  }

  size_t Close(size_t i) const { return i < _closeLineEnd ? _close[i - _closeFrom] : std::string::npos; }

  // After the "@" at b - 1: one or more quoted runs, each closing at the next quote.
  size_t VerbatimEnd(size_t b) {
    size_t end = std::string::npos;
    while (b < _text.size() && _text[b] == '"') {
      const size_t close = Find(_closeQuote, "\"", b + 1);
      if (close == std::string::npos) break;
      end = b = close + 1;
    }
    return end;
  }

  const std::string& _text;
  Search _closeComment;
  Search _lineEnd;
  Search _closeQuote;
  // Outcomes of the string scan over [_closeFrom, _closeLineEnd).
  size_t _closeFrom = std::string::npos;
  size_t _closeLineEnd = 0;
  std::vector<size_t> _close;
};

// Text the scanner and the script reader can trust; one byte that is not UTF-8 would
// otherwise change what counts as a comment.
void CheckUtf8(const std::string& text) {
  const size_t bad = engine::FindInvalidUtf8(text);
  if (bad != std::string::npos)
    throw std::invalid_argument("Configuration text is not valid UTF-8 (byte " + std::to_string(bad) + ")");
}

bool PlatformPasses(const std::string& word) { return Lower(word).find(ConfigParser::PLATFORM_NAME) != std::string::npos; }

}  // namespace

void ConfigParser::ParseConfig(const std::string& text, ConfigData& target) {
  target.ConfigSets.clear();
  target.Panels.clear();
  ReflectionPatcher::ClearAliases();
  target.GlobalSet = std::make_shared<ConfigSet>("global");

  std::string uncommented;
  for (char c : RemoveComments(text))
    if (c != '\r') uncommented += c;
  const std::vector<std::string> lines = Split(uncommented, '\n');

  ConfigPanel* currentPanel = nullptr;
  std::shared_ptr<ConfigSet> currentSet;
  bool inScript = false;
  std::optional<std::string> scriptName;
  std::string scriptText;

  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string& line = lines[index];
    const int lineIndex = static_cast<int>(index);
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.rfind("//", 0) == 0) continue;

    size_t blank = 0;
    while (blank < trimmed.size() && !IsBlank(trimmed[blank])) ++blank;
    const std::string keyword = blank < trimmed.size() ? Lower(trimmed.substr(0, blank)) : trimmed;

    if (inScript) {
      if (keyword == "#endscript") {
        inScript = false;
        AddConfig(currentPanel, currentSet.get(),
                  std::make_shared<ConfigScript>(ReflectionPatcher::SubstitutesAliases(scriptText, true), scriptName),
                  target);
      } else {
        scriptText += line + "\n";
      }
      continue;
    }

    const std::vector<std::string> words = Words(trimmed);
    if (keyword == "#script") {
      inScript = true;
      scriptText.clear();
      scriptName = words.size() >= 2 ? std::optional<std::string>(words[1]) : std::nullopt;
    } else if (keyword == "run") {
      if (words.size() >= 2)
        AddConfig(currentPanel, currentSet.get(), std::make_shared<ConfigScriptRun>(words[1]), target);
      else
        ParseError("Missing script name", line, lineIndex);
    } else if (keyword == "#alias") {
      if (words.size() == 3)
        ReflectionPatcher::AddAlias(words[1], words[2]);
      else
        ParseError("Syntax error", line, lineIndex);
    } else if (keyword == "set") {
      if (words.size() != 2) {
        ParseError("Syntax error", line, lineIndex);
        continue;
      }
      auto found = target.ConfigSets.find(words[1]);
      if (found == target.ConfigSets.end())
        ParseError("Invalid Config Set [" + words[1] + "]", line, lineIndex);
      else if (found->second == currentSet)
        // Applying a set that contains itself would never end.
        ParseError("Config Set [" + words[1] + "] cannot include itself", line, lineIndex);
      else
        AddConfig(currentPanel, currentSet.get(), found->second, target);
    } else if (keyword == "panel") {
      if (words.size() < 2) {
        ParseError("Syntax error", line, lineIndex);
        continue;
      }
      auto panel = std::make_shared<ConfigPanel>(words[1]);
      bool platformPasses = true;
      bool versionPasses = true;
      for (size_t w = 2; w < words.size(); ++w) {
        const std::string& word = words[w];
        float odds = 0;
        if (TryParseFloat(word, odds)) {
          panel->Odds = odds;
        } else if (StartsWithIgnoreCase(word, "platform-")) {
          platformPasses = PlatformPasses(word);
        } else if (StartsWithIgnoreCase(word, "minversion-")) {
          if (ParseVersion(word.substr(11)) > ParseVersion(engine::Application::version())) versionPasses = false;
        } else if (StartsWithIgnoreCase(word, "maxversion-")) {
          if (ParseVersion(word.substr(11)) < ParseVersion(engine::Application::version())) versionPasses = false;
        } else {
          engine::Log::Warning("CFG> Unknown tag " + word);
        }
      }
      if (!platformPasses || !versionPasses) panel->Odds = 0;
      target.Panels.push_back(panel);
      currentPanel = panel.get();
      currentSet.reset();
    } else if (keyword == "config") {
      if (words.size() < 2) {
        ParseError("Syntax error", line, lineIndex);
        continue;
      }
      auto set = std::make_shared<ConfigSet>(words[1]);
      bool platformPasses = true;
      for (size_t w = 2; w < words.size(); ++w) {
        if (StartsWithIgnoreCase(words[w], "platform-"))
          platformPasses = PlatformPasses(words[w]);
        else
          engine::Log::Warning("CFG> Unknown tag " + words[w]);
      }
      if (platformPasses) {
        if (target.ConfigSets.count(set->Name)) engine::Log::Warning("CFG> Duplicate config definition " + set->Name);
        target.ConfigSets[set->Name] = set;
      }
      // A set of another platform still collects its entries, into a set nothing refers to.
      currentSet = set;
      currentPanel = nullptr;
    } else if (trimmed.find('=') != std::string::npos) {
      AddConfig(currentPanel, currentSet.get(), std::make_shared<ConfigPatch>(trimmed), target);
    } else {
      ParseError("Unrecognized sequence", line, lineIndex);
    }
  }
  // A block still open at the end of the text is dropped.
}

std::string ConfigParser::RemoveComments(const std::string& text) {
  CheckUtf8(text);
  return CommentScanner(text).Run();
}

void ConfigParser::AddConfig(ConfigPanel* panel, ConfigSet* set, std::shared_ptr<ConfigItem> item, ConfigData& target) {
  if (panel) {
    panel->Patches.push_back(std::move(item));
  } else if (set) {
    set->Patches.push_back(std::move(item));
  } else {
    if (!target.GlobalSet) target.GlobalSet = std::make_shared<ConfigSet>("global");
    target.GlobalSet->Patches.push_back(std::move(item));
  }
}

double ConfigParser::ParseVersion(const std::string& version) {
  double value = 0;
  int position = 0;
  std::string piece;
  auto addPiece = [&]() {
    if (piece.empty()) return;
    int number = ParseInt32(piece);
    if (number > 99) number = 99;
    value += number * std::pow(0.01, position++);
    piece.clear();
  };
  for (char c : version) {
    if (c == '.' || c == ',')
      addPiece();
    else
      piece += c;
  }
  addPiece();
  return value;
}

void ConfigParser::ParseError(const std::string& message, const std::string& line, int lineIndex) {
  engine::Log::Error("CFG> Line " + std::to_string(lineIndex + 1) + " : " + message + "\n" + line);
}
