#pragma once
// Debug console: a registry of named commands with typed arguments.
// Register deduces the argument types from the callable; trailing arguments may have defaults.

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Format.h"

namespace engine {

struct ConsoleResult {
  bool ok = false;
  std::string message;
};

// Thrown by argument parsing; becomes the failed result's message.
class ConsoleArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ConsoleParam {
  std::string type;                      // "int", "float", "bool", "string" or the enum's name
  std::vector<std::string> choices;      // enum names, for completion
};

struct ConsoleCommand {
  std::string name;
  const void* owner = nullptr;
  std::vector<ConsoleParam> params;
  std::vector<std::string> defaults;  // texts for the last params, in order
  std::string help;
  std::function<std::string(const std::vector<std::string>&)> invoke;

  ConsoleCommand& Defaults(std::vector<std::string> values) {
    defaults = std::move(values);
    return *this;
  }
  ConsoleCommand& Help(std::string text) {
    help = std::move(text);
    return *this;
  }
  std::string Usage() const;
};

class Console {
 public:
  // Registers (or replaces) a command. Argument types: int, float, double, bool, std::string
  // and enums registered with RegisterEnum. A non-void result becomes the message.
  template <class R, class... A>
  static ConsoleCommand& Register(const std::string& name, const void* owner, std::function<R(A...)> fn);
  template <class F>
  static ConsoleCommand& Register(const std::string& name, const void* owner, F&& fn) {
    return Register(name, owner, std::function(std::forward<F>(fn)));
  }
  template <class C, class R, class... A>
  static ConsoleCommand& Register(const std::string& name, C* object, R (C::*method)(A...)) {
    return Register(name, object, std::function<R(A...)>([object, method](A... args) {
                      return (object->*method)(std::forward<A>(args)...);
                    }));
  }

  template <class E>
    requires std::is_enum_v<E>
  static void RegisterEnum(const std::string& typeName, std::vector<std::pair<std::string, E>> values);
  // From the enumeration's one name table (EnumNames.h): RegisterEnum<E>(name, E_NAMES).
  template <class E>
    requires std::is_enum_v<E>
  static void RegisterEnum(const std::string& typeName, std::span<const EnumName<E>> table) {
    std::vector<std::pair<std::string, E>> values;
    for (const EnumName<E>& entry : table) values.emplace_back(entry.name, entry.value);
    RegisterEnum<E>(typeName, std::move(values));
  }

  static void Unregister(const std::string& name);
  static void UnregisterOwner(const void* owner);
  static bool Has(const std::string& name);
  static void Clear();

  static ConsoleResult Execute(const std::string& line);
  // Runs a line and logs its outcome.
  static ConsoleResult ExecuteAndLog(const std::string& line);
  // Candidates for the word being typed at the end of the line: command names, then enum names.
  static std::vector<std::string> Complete(const std::string& partialLine);
  static std::vector<std::string> Commands();
  static const ConsoleCommand* Find(const std::string& name);

  // Splits a line into words; double quotes group words, backslash escapes a quote.
  static std::vector<std::string> Split(const std::string& line);

  // Argument parsing, shared with anything that reads typed words.
  template <class T>
  static T Parse(const std::string& word, int position);

 private:
  struct EnumTable {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;
  };
  static std::map<std::type_index, EnumTable>& Enums();
  static ConsoleCommand& Store(ConsoleCommand command);

  template <class T>
  static ConsoleParam Describe();
  static long long ParseEnum(const EnumTable& table, const std::string& word, int position);
};

// Reads lines from standard input on a worker thread; Poll runs them on the caller's thread.
class TerminalConsole {
 public:
  TerminalConsole() = default;
  ~TerminalConsole();
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void Start();
  // Runs every line read since the last call; returns false once input has ended.
  bool Poll();

 private:
  struct Shared {
    std::mutex mutex;
    std::vector<std::string> lines;
    bool ended = false;
  };
  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
  bool _started = false;
};

// ---- templates ----

template <class T>
T Console::Parse(const std::string& word, int position) {
  using D = std::decay_t<T>;
  auto fail = [&](const char* what) {
    return ConsoleArgumentError(Format("argument {0} must be {1}, got '{2}'", position, what, word));
  };
  if constexpr (std::is_same_v<D, std::string>) {
    return word;
  } else if constexpr (std::is_same_v<D, bool>) {
    std::string w;
    for (char c : word) w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (w == "true" || w == "1" || w == "yes" || w == "on") return true;
    if (w == "false" || w == "0" || w == "no" || w == "off") return false;
    throw fail("true or false");
  } else if constexpr (std::is_enum_v<D>) {
    auto it = Enums().find(std::type_index(typeid(D)));
    if (it == Enums().end()) throw ConsoleArgumentError("enum type not registered with the console");
    return static_cast<D>(ParseEnum(it->second, word, position));
  } else if constexpr (std::is_integral_v<D>) {
    D value{};
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || p != word.data() + word.size()) throw fail("a whole number");
    return value;
  } else if constexpr (std::is_floating_point_v<D>) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) throw fail("a number");
    return static_cast<D>(value);
  } else {
    static_assert(sizeof(D) == 0, "unsupported console argument type");
  }
}

template <class T>
ConsoleParam Console::Describe() {
  using D = std::decay_t<T>;
  ConsoleParam p;
  if constexpr (std::is_same_v<D, std::string>) {
    p.type = "string";
  } else if constexpr (std::is_same_v<D, bool>) {
    p.type = "bool";
    p.choices = {"true", "false"};
  } else if constexpr (std::is_enum_v<D>) {
    auto it = Enums().find(std::type_index(typeid(D)));
    p.type = it != Enums().end() ? it->second.name : "enum";
    if (it != Enums().end()) {
      for (auto& [n, v] : it->second.values) p.choices.push_back(n);
    }
  } else if constexpr (std::is_integral_v<D>) {
    p.type = "int";
  } else {
    p.type = "float";
  }
  return p;
}

template <class R, class... A>
ConsoleCommand& Console::Register(const std::string& name, const void* owner, std::function<R(A...)> fn) {
  ConsoleCommand command;
  command.name = name;
  command.owner = owner;
  command.params = {Describe<A>()...};
  command.invoke = [fn = std::move(fn)](const std::vector<std::string>& words) -> std::string {
    return [&]<size_t... I>(std::index_sequence<I...>) -> std::string {
      if constexpr (std::is_void_v<R>) {
        fn(Parse<A>(words[I], static_cast<int>(I) + 1)...);
        return {};
      } else {
        return FormatValue(FormatArg(fn(Parse<A>(words[I], static_cast<int>(I) + 1)...)));
      }
    }(std::index_sequence_for<A...>{});
  };
  return Store(std::move(command));
}

template <class E>
  requires std::is_enum_v<E>
void Console::RegisterEnum(const std::string& typeName, std::vector<std::pair<std::string, E>> values) {
  EnumTable table{typeName, {}};
  for (auto& [n, v] : values) table.values.emplace_back(n, static_cast<long long>(v));
  Enums()[std::type_index(typeid(E))] = std::move(table);
}

}  // namespace engine
