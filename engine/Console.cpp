/*
 * Keeps the command registry and runs typed lines against it. Execute splits a line into words,
 * finds the command, fills in missing defaults and calls its invoke, which parses each word; parse
 * errors and other standard exceptions come back as failed results instead of reaching the caller.
 * Complete uses the same splitting to offer names and choices. TerminalConsole reads standard
 * input on its own thread and hands lines over under a mutex, so commands run on the thread that
 * calls Poll.
 */
#include "engine/Console.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "engine/Log.h"

namespace engine {

namespace {

// Built on first use, so a command can be registered even during static initialisation.
std::map<std::string, ConsoleCommand>& Registry() {
  static std::map<std::string, ConsoleCommand> commands;
  return commands;
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative char values
  // other than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

}  // namespace

std::string ConsoleCommand::Usage() const {
  std::string out = name;
  // Defaults belong to the last parameters: with an int, a float and one default this is 1, giving
  // "name <int> [float]". The min keeps the unsigned subtraction from wrapping when there are more
  // defaults than parameters.
  size_t firstDefault = params.size() - std::min(defaults.size(), params.size());
  for (size_t i = 0; i < params.size(); ++i) {
    out += i >= firstDefault ? " [" + params[i].type + "]" : " <" + params[i].type + ">";
  }
  return out;
}

std::map<std::type_index, Console::EnumTable>& Console::Enums() {
  static std::map<std::type_index, EnumTable> enums;
  return enums;
}

ConsoleCommand& Console::Store(ConsoleCommand command) {
  // Map entries stay put when others are added, so the returned reference holds for chained
  // Defaults and Help calls until the command is erased. Registering a name again overwrites the
  // same entry.
  auto& slot = Registry()[command.name];
  slot = std::move(command);
  return slot;
}

// Names win over numbers, and a number counts just when the table holds that value, so no
// undeclared value reaches the command.
long long Console::ParseEnum(const EnumTable& table, const std::string& word, int position) {
  for (auto& [n, v] : table.values) {
    if (Lower(n) == Lower(word)) return v;
  }
  long long number = 0;
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be consumed; "3x" is not taken as 3.
  if (ec == std::errc() && p == word.data() + word.size()) {
    for (auto& [n, v] : table.values) {
      if (v == number) return v;
    }
  }
  std::string names;
  for (auto& [n, v] : table.values) names += (names.empty() ? "" : ", ") + n;
  throw ConsoleArgumentError(Format("argument {0} must be one of {1} ({2}), got '{3}'", position, table.name, names, word));
}

void Console::Unregister(const std::string& name) { Registry().erase(name); }

void Console::UnregisterOwner(const void* owner) {
  // A null owner matches every command that was registered with a null owner.
  std::erase_if(Registry(), [owner](const auto& entry) { return entry.second.owner == owner; });
}

bool Console::Has(const std::string& name) { return Registry().count(name) > 0; }

void Console::Clear() { Registry().clear(); }

// Matches case exactly, unlike Execute. The pointer is valid until the command is erased.
const ConsoleCommand* Console::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> Console::Commands() {
  std::vector<std::string> names;
  for (auto& [n, c] : Registry()) names.push_back(n);
  return names;
}

std::vector<std::string> Console::Split(const std::string& line) {
  std::vector<std::string> words;
  std::string current;
  // inWord is kept apart from current being empty, so that "" in quotes still counts as a word.
  bool quoted = false, inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // A backslash is special just before a double quote; anywhere else it is kept as typed.
    if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
      current += '"';
      inWord = true;
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
      if (inWord) words.push_back(current);
      current.clear();
      inWord = false;
    } else {
      current += c;
      inWord = true;
    }
  }
  // An unclosed quote simply ends with the line, which lets Complete work on half-typed words.
  if (inWord) words.push_back(current);
  return words;
}

ConsoleResult Console::Execute(const std::string& line) {
  std::vector<std::string> words = Split(line);
  if (words.empty()) return {false, "empty command"};
  std::string name = words[0];
  words.erase(words.begin());
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    // Names are matched exactly first, then without case, as people type them.
    it = std::find_if(Registry().begin(), Registry().end(),
                      [&](const auto& entry) { return Lower(entry.first) == Lower(name); });
    if (it == Registry().end()) return {false, "unknown command: " + name};
  }
  // Copied: the command may unregister itself while it runs.
  ConsoleCommand command = it->second;
  size_t required = command.params.size() - std::min(command.defaults.size(), command.params.size());
  // With three parameters and one default, two or three words are accepted.
  if (words.size() < required || words.size() > command.params.size()) {
    return {false, Format("{0} takes {1} argument{2}, got {3} (usage: {4})", command.name, command.params.size(),
                          command.params.size() == 1 ? "" : "s", words.size(), command.Usage())};
  }
  size_t firstDefault = command.params.size() - std::min(command.defaults.size(), command.params.size());
  // In that example firstDefault is 2, so a missing third word becomes defaults[0]. Defaults are
  // texts and are parsed like typed words.
  for (size_t i = words.size(); i < command.params.size(); ++i) words.push_back(command.defaults[i - firstDefault]);
  try {
    return {true, command.invoke(words)};
  } catch (const ConsoleArgumentError& e) {
    return {false, Format("{0}: {1} (usage: {2})", command.name, e.what(), command.Usage())};
  } catch (const std::exception& e) {
    return {false, Format("{0} failed: {1}", command.name, e.what())};
  }
}

ConsoleResult Console::ExecuteAndLog(const std::string& line) {
  ConsoleResult result = Execute(line);
  if (!result.ok) {
    Log::Error("Console> " + result.message);
  } else if (!result.message.empty()) {
    Log::Info("Console> " + result.message);
  }
  return result;
}

std::vector<std::string> Console::Complete(const std::string& partialLine) {
  std::vector<std::string> words = Split(partialLine);
  // After a trailing space a new word begins, so an empty one is added; an empty line thus offers
  // every command name.
  bool newWord = partialLine.empty() || std::isspace(static_cast<unsigned char>(partialLine.back()));
  if (newWord) words.emplace_back();
  std::vector<std::string> out;
  if (words.size() == 1) {
    for (auto& [n, c] : Registry()) {
      if (StartsWithNoCase(n, words[0])) out.push_back(n);
    }
    return out;
  }
  const ConsoleCommand* command = Find(words[0]);
  // Word 0 is the command, so the word being typed at position 2 belongs to params[0].
  size_t index = words.size() - 2;
  if (!command || index >= command->params.size()) return out;
  for (const std::string& choice : command->params[index].choices) {
    if (StartsWithNoCase(choice, words.back())) out.push_back(choice);
  }
  return out;
}

TerminalConsole::~TerminalConsole() {
  // The reader blocks on stdin; it owns its share of the state and ends with the process.
}

void TerminalConsole::Start() {
  if (_started) return;
  _started = true;
  // The lambda holds its own shared_ptr, so the detached thread can go on using the state after
  // the console object is gone.
  std::thread([shared = _shared] {
    std::string line;
    while (std::getline(std::cin, line)) {
      std::lock_guard lock(shared->mutex);
      shared->lines.push_back(line);
    }
    std::lock_guard lock(shared->mutex);
    shared->ended = true;
  }).detach();
}

bool TerminalConsole::Poll() {
  std::vector<std::string> lines;
  bool ended;
  {
    std::lock_guard lock(_shared->mutex);
    // Swapping takes the lines out quickly; they run after the lock is released, so a slow command
    // does not hold up the reader.
    lines.swap(_shared->lines);
    ended = _shared->ended;
  }
  for (const std::string& line : lines) {
    if (!line.empty()) Console::ExecuteAndLog(line);
  }
  // Lines and ended were read under one lock, so the last lines have already run when this returns
  // false.
  return !ended;
}

}  // namespace engine
