#pragma once
// Regular expressions through PCRE2 (look-behind, lazy quantifiers, single-line mode),
// with replacement through a callback per match. Offsets are in bytes of UTF-8 text.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Regex {
 public:
  enum Options { None = 0, IgnoreCase = 1, Multiline = 2, Singleline = 4 };

  struct Group {
    bool success = false;
    size_t index = 0;
    size_t length = 0;
    std::string value;
  };
  struct Match {
    bool success = false;
    size_t index = 0;
    size_t length = 0;
    std::string value;
    std::vector<Group> groups;  // groups[0] is the whole match
    std::vector<std::string> names;  // group names by number, empty for unnamed
    const Group& GroupNamed(std::string_view name) const;
  };

  // Throws std::invalid_argument with the compiler's message for a bad pattern.
  explicit Regex(std::string_view pattern, int options = None);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;

  // Text that is not UTF-8, and a match that runs past the engine's limits, throw
  // std::runtime_error: never read as "no match".
  bool IsMatch(std::string_view input) const;
  Match First(std::string_view input, size_t start = 0) const;
  std::vector<Match> Matches(std::string_view input) const;
  std::string Replace(std::string_view input, const std::function<std::string(const Match&)>& evaluator) const;
  // "$1", "${name}" and "$$" in the replacement.
  std::string Replace(std::string_view input, std::string_view replacement) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
