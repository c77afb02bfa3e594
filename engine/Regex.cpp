/*
 * Wraps PCRE2 for searching and replacing in UTF-8 text. The constructor compiles the pattern once
 * and keeps a name for each group number. First and Matches both go through MatchFrom, which
 * copies PCRE2's offsets into a Match; IsMatch builds on First, and both Replace forms build on
 * Matches. Indexes and lengths count bytes. A bad pattern throws on construction, and a failed
 * search throws instead of reporting no match.
 */
#include "engine/Regex.h"

// Must come before the include: it makes the plain pcre2_ names stand for the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace engine {

// Owns the compiled pattern. If the constructor throws, the member is still destroyed, with code
// left null.
struct Regex::Impl {
  pcre2_code* code = nullptr;
  std::vector<std::string> names;
  ~Impl() {
    if (code) pcre2_code_free(code);
  }
};

Regex::Regex(std::string_view pattern, int options) : _impl(std::make_unique<Impl>()) {
  uint32_t flags = PCRE2_UTF;
  if (options & IgnoreCase) flags |= PCRE2_CASELESS;
  if (options & Multiline) flags |= PCRE2_MULTILINE;
  if (options & Singleline) flags |= PCRE2_DOTALL;
  int error = 0;
  PCRE2_SIZE offset = 0;
  // The length is passed along, so the pattern needs no terminating zero.
  _impl->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error, &offset, nullptr);
  if (!_impl->code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    throw std::invalid_argument("Invalid pattern '" + std::string(pattern) + "' at offset " + std::to_string(offset) +
                                ": " + reinterpret_cast<char*>(message));
  }
  uint32_t captures = 0, count = 0, entrySize = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(_impl->code, PCRE2_INFO_CAPTURECOUNT, &captures);
  pcre2_pattern_info(_impl->code, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(_impl->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
  pcre2_pattern_info(_impl->code, PCRE2_INFO_NAMETABLE, &table);
  // One slot for each group plus slot 0 for the whole match; unnamed groups keep an empty name.
  _impl->names.assign(captures + 1, "");
  for (uint32_t i = 0; i < count; ++i) {
    PCRE2_SPTR entry = table + i * entrySize;
    // An entry starts with the group number in two bytes, high byte first, followed by the
    // zero-terminated name: 0, 2, "id" names group 2.
    uint32_t number = (static_cast<uint32_t>(entry[0]) << 8) | entry[1];
    if (number < _impl->names.size()) _impl->names[number] = reinterpret_cast<const char*>(entry + 2);
  }
}

// Defaulted here, where Impl is complete, because unique_ptr must be able to delete it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

const Regex::Group& Regex::Match::GroupNamed(std::string_view name) const {
  // Static, so the reference returned for an unknown name stays valid.
  static const Group kNone;
  for (size_t i = 0; i < names.size() && i < groups.size(); ++i) {
    if (names[i] == name) return groups[i];
  }
  return kNone;
}

namespace {

using MatchData = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// A subject that is not UTF-8, or a pattern that runs past the engine's limits, is an
// error: read as "no match" it would let text through that the pattern was meant to catch.
[[noreturn]] void ThrowMatchError(int rc) {
  PCRE2_UCHAR message[256];
  pcre2_get_error_message(rc, message, sizeof message);
  throw std::runtime_error(std::string("Regular expression failed: ") + reinterpret_cast<char*>(message));
}

// The subject's UTF-8 is checked by the engine on every call, over the whole text: once is
// enough for a scan, or a long text with many matches takes quadratic time.
Regex::Match MatchFrom(pcre2_code* code, const std::vector<std::string>& names, std::string_view input,
                       size_t start, pcre2_match_data* data, bool checked) {
  Regex::Match match;
  const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), start,
                             checked ? PCRE2_NO_UTF_CHECK : 0, data, nullptr);
  if (rc == PCRE2_ERROR_NOMATCH) return match;
  if (rc < 0) ThrowMatchError(rc);
  // Pairs of start and end offsets, indexed by group number; pair 0 is the whole match.
  PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
  uint32_t pairs = pcre2_get_ovector_count(data);
  match.success = true;
  match.names = names;
  match.groups.resize(names.size());
  for (uint32_t i = 0; i < pairs && i < match.groups.size(); ++i) {
    // A group that took no part, like (b) when (a)|(b) matches "a", is not marked as successful,
    // unlike one that captured empty text.
    if (ovector[2 * i] == PCRE2_UNSET) continue;
    Regex::Group& g = match.groups[i];
    g.success = true;
    g.index = ovector[2 * i];
    g.length = ovector[2 * i + 1] - ovector[2 * i];
    g.value = std::string(input.substr(g.index, g.length));
  }
  match.index = match.groups[0].index;
  match.length = match.groups[0].length;
  match.value = match.groups[0].value;
  return match;
}

}  // namespace

Regex::Match Regex::First(std::string_view input, size_t start) const {
  // A start equal to the size is allowed, since an empty match can sit at the very end.
  if (start > input.size()) return Match();
  MatchData data(pcre2_match_data_create_from_pattern(_impl->code, nullptr), &pcre2_match_data_free);
  return MatchFrom(_impl->code, _impl->names, input, start, data.get(), false);
}

bool Regex::IsMatch(std::string_view input) const { return First(input).success; }

std::vector<Regex::Match> Regex::Matches(std::string_view input) const {
  std::vector<Match> out;
  // One block serves the whole scan; MatchFrom copies the offsets out before the next search
  // overwrites them.
  MatchData data(pcre2_match_data_create_from_pattern(_impl->code, nullptr), &pcre2_match_data_free);
  size_t start = 0;
  bool checked = false;
  while (start <= input.size()) {
    Match m = MatchFrom(_impl->code, _impl->names, input, start, data.get(), checked);
    // Reached only if the first search did not throw, so the text is known to be valid UTF-8 from
    // here on.
    checked = true;
    if (!m.success) break;
    // An empty match must still move on, or the loop would find it forever. The pattern a* on
    // "baa" matches at 0 (empty), 1 ("aa") and 3 (empty).
    start = m.length == 0 ? m.index + 1 : m.index + m.length;
    // Never split a UTF-8 sequence after an empty match.
    while (m.length == 0 && start < input.size() && (static_cast<unsigned char>(input[start]) & 0xC0) == 0x80) start++;
    out.push_back(std::move(m));
  }
  return out;
}

// Copies the text between matches as it is. All matches are found beforehand, so what the
// evaluator returns is not searched again; without a match the input comes back unchanged.
std::string Regex::Replace(std::string_view input, const std::function<std::string(const Match&)>& evaluator) const {
  std::string out;
  size_t last = 0;
  for (const Match& m : Matches(input)) {
    out.append(input.substr(last, m.index - last));
    out += evaluator(m);
    last = m.index + m.length;
  }
  out.append(input.substr(last));
  return out;
}

// Expands $1, ${name} and $$ in the replacement. With (\w+) (\w+) on "ab cd", "$2-$1" gives
// "cd-ab".
std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
  return Replace(input, [&](const Match& m) {
    std::string out;
    for (size_t i = 0; i < replacement.size(); ++i) {
      char c = replacement[i];
      // A lone $ at the very end is kept as text.
      if (c != '$' || i + 1 >= replacement.size()) {
        out += c;
        continue;
      }
      char next = replacement[i + 1];
      if (next == '$') {
        out += '$';
        ++i;
      } else if (std::isdigit(static_cast<unsigned char>(next))) {
        // Only one digit is read, so $12 is group 1 followed by a 2. A number beyond the last
        // group adds nothing.
        size_t n = static_cast<size_t>(next - '0');
        if (n < m.groups.size()) out += m.groups[n].value;
        ++i;
      } else if (next == '{') {
        size_t close = replacement.find('}', i);
        // Without a closing brace the $ is plain text, and the rest is copied by the next rounds.
        if (close == std::string_view::npos) {
          out += c;
          continue;
        }
        std::string_view name = replacement.substr(i + 2, close - i - 2);
        out += m.GroupNamed(name).value;
        // The loop's own increment then steps past the brace.
        i = close;
      } else {
        out += c;
      }
    }
    return out;
  });
}

}  // namespace engine
