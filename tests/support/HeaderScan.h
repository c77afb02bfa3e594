/*
 * Turns header text into tokens and walks them with a recursive parser that never builds a full
 * syntax tree. ScanFolders reads the files, ScanText tokenises and parses one text, and the
 * results are gathered by qualified name. The parser's reading methods take a token index and
 * return the index where reading goes on, so each must leave off exactly where its caller expects.
 * They share the current access level, which class bodies save and restore, and the list of
 * finished declarations.
 */
#pragma once
// A small reader of C++ headers that lists the classes, structures and enumerations they
// declare and the public members of each, for the test that every public member of a game
// class is reachable from scripts. It reads declarations as this code base writes them; what
// it cannot read it skips, and the reach test cross-checks that no registered class is missed.

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace headerscan {

// Filled by position as {name, kind, static, override, line, virtual}, so reordering the fields
// silently changes what the parser stores. The template flag is set afterwards by ParseClassBody.
struct Member {
  enum class Kind { Field, Function, Constructor, NestedType, Enumerator };
  std::string name;
  Kind kind = Kind::Field;
  bool isStatic = false;
  // Set by final as well as by override.
  bool isOverride = false;
  int line = 0;
  bool isVirtual = false;
  bool isTemplate = false;
};

// For an enumeration the public members are its enumerators. The line is that of the class,
// struct, union or enum keyword, not of a template header above it.
struct Declaration {
  std::string qualifiedName;  // "Grid::Level::Cell"
  bool isEnum = false;
  bool isTemplate = false;
  std::string file;
  int line = 0;
  std::vector<Member> publicMembers;
};

namespace detail {

struct Token {
  std::string text;
  int line = 0;
};

// The cast matters: the character functions are undefined for negative values, which a plain char
// can hold for bytes outside ASCII.
inline bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
inline bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
// Looks only at the first character, since tokens are already split. Keywords pass too, so callers
// rule out those that matter to them.
inline bool IsIdentifier(const std::string& t) { return !t.empty() && IsIdentStart(t[0]); }

// Comments, literals and preprocessor lines go; literals leave a placeholder.
inline std::vector<Token> Tokenize(const std::string& text) {
  std::vector<Token> tokens;
  int line = 1;
  // True until the first token of a line. Blanks leave it set, so an indented '#' still opens a
  // directive while one further along does not.
  bool lineStart = true;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    // Whole directives go, macro bodies included, so braces inside a #define cannot upset the
    // nesting. The newline that ends one is left for the top of the loop to count.
    if (lineStart && c == '#') {
      while (i < text.size() && text[i] != '\n') {
        // A backslash before the newline continues the directive; the newline is passed here, so
        // it must be counted here.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\n') {
          ++line;
          ++i;
        }
        ++i;
      }
      continue;
    }
    lineStart = false;
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i += 2;
      while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) {
        if (text[i] == '\n') ++line;
        ++i;
      }
      i += 2;
      continue;
    }
    if (c == 'R' && i + 2 < text.size() && text[i + 1] == '"') {
      const std::size_t open = text.find('(', i + 2);
      // The closing mark repeats the delimiter: R"ab( ends only at )ab", whatever quotes or
      // brackets stand between.
      const std::string close = ")" + text.substr(i + 2, open - (i + 2)) + "\"";
      const std::size_t end = text.find(close, open);
      for (std::size_t k = i; k < end && k < text.size(); ++k) line += text[k] == '\n';
      tokens.push_back({"\"\"", line});
      // An unclosed raw string swallows the rest of the text.
      i = end == std::string::npos ? text.size() : end + close.size();
      continue;
    }
    if (c == '"' || c == '\'') {
      // A backslash passes two characters, so an escaped quote does not end the literal.
      std::size_t k = i + 1;
      while (k < text.size() && text[k] != c) k += text[k] == '\\' ? 2 : 1;
      // The placeholder keeps the literal's place in the token list, which is how extern "C" is
      // recognised later.
      tokens.push_back({"\"\"", line});
      i = k + 1;
      continue;
    }
    if (IsIdentStart(c)) {
      std::size_t k = i;
      while (k < text.size() && IsIdent(text[k])) ++k;
      tokens.push_back({text.substr(i, k - i), line});
      i = k;
      continue;
    }
    // Digit separators must be taken here, or the quote in 1'000 would open a character literal. A
    // signed exponent splits: 1e-5 gives 1e, - and 5, which does no harm to the parser.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      std::size_t k = i;
      while (k < text.size() && (IsIdent(text[k]) || text[k] == '.' || text[k] == '\'')) ++k;
      tokens.push_back({text.substr(i, k - i), line});
      i = k;
      continue;
    }
    // Kept as one token so that a lone ':' can mean an access label, a base list or a bit-field.
    if (c == ':' && i + 1 < text.size() && text[i + 1] == ':') {
      tokens.push_back({"::", line});
      i += 2;
      continue;
    }
    // Kept whole so that its '>' is not taken for the end of a template argument list.
    if (c == '-' && i + 1 < text.size() && text[i + 1] == '>') {
      tokens.push_back({"->", line});
      i += 2;
      continue;
    }
    // Everything else is one character per token, so the '>>' of nested templates arrives as two
    // closing brackets.
    tokens.push_back({std::string(1, c), line});
    ++i;
  }
  return tokens;
}

// Reads the tokens of one header. Run moves the results out, so an object serves for a single
// call.
class Parser {
 public:
  Parser(std::vector<Token> tokens, std::string file) : _t(std::move(tokens)), _file(std::move(file)) {}

  std::vector<Declaration> Run() {
    ParseScopeUntil(0, "");
    return std::move(_found);
  }

 private:
  // Past the end this gives an empty text, which equals no token, so callers may look ahead
  // without checking bounds.
  const std::string& At(std::size_t i) const {
    static const std::string end;
    return i < _t.size() ? _t[i].text : end;
  }

  // Index just past the bracket that closes the one at `i`.
  std::size_t SkipGroup(std::size_t i) const {
    const std::string open = At(i);
    const std::string close = open == "(" ? ")" : open == "[" ? "]" : open == "<" ? ">" : "}";
    // Only brackets of the starting kind are counted: for (a(b)c) the depth goes 1, 2, 1, 0. An
    // unclosed group ends at the token count.
    int depth = 0;
    for (; i < _t.size(); ++i) {
      if (At(i) == open) ++depth;
      else if (At(i) == close && --depth == 0) return i + 1;
    }
    return i;
  }

  // Past the next ';' or braced body outside brackets; at a closing '}' of the scope, there.
  std::size_t SkipStatement(std::size_t i) const {
    for (; i < _t.size(); ++i) {
      const std::string& t = At(i);
      if (t == ";") return i + 1;
      if (t == "{") return SkipGroup(i);
      if (t == "(" || t == "[") {
        // One less, because the loop steps forward itself. Semicolons and braces inside the group
        // are thereby passed over.
        i = SkipGroup(i) - 1;
        continue;
      }
      // The brace is not consumed, since it belongs to the scope around the statement.
      if (t == "}") return i;
    }
    return i;
  }

  static std::string Join(const std::string& scope, const std::string& name) {
    return scope.empty() ? name : scope + "::" + name;
  }

  // Namespace scope: namespaces and type definitions are read, everything else skipped;
  // returns the index after the scope's closing brace.
  std::size_t ParseScopeUntil(std::size_t i, const std::string& scope) {
    // Remembers a template header until the declaration after it has been read.
    bool templated = false;
    while (i < _t.size()) {
      const std::string& t = At(i);
      if (t == "}") return i + 1;
      if (t == "namespace") {
        std::string name;
        std::size_t k = i + 1;
        while (At(k) != "{" && At(k) != ";" && At(k) != "=" && k < _t.size()) name += At(k++);
        // The name is joined from its tokens, so a::b stays whole. Without a brace this is an
        // alias or the like and is skipped.
        if (At(k) != "{") {
          i = SkipStatement(k);
          continue;
        }
        i = ParseScopeUntil(k + 1, name.empty() ? Join(scope, "(anonymous namespace)") : Join(scope, name));
        continue;
      }
      if (t == "extern" && At(i + 1) == "\"\"" && At(i + 2) == "{") {
        // A linkage block adds no name, so its contents keep the surrounding scope.
        i = ParseScopeUntil(i + 3, scope);
        continue;
      }
      if (t == "template" && At(i + 1) == "<") {
        // The parameter list is skipped whole, or the class in template <class T> would be tried
        // as a definition.
        i = SkipGroup(i + 1);
        templated = true;
        continue;
      }
      if (t == "class" || t == "struct" || t == "union" || t == "enum") {
        // A forward declaration or a function returning struct A gives 0 and is then skipped as an
        // ordinary statement.
        std::size_t next = TryTypeDefinition(i, scope, templated, nullptr);
        templated = false;
        if (next) {
          i = next;
          continue;
        }
      }
      templated = false;
      const std::size_t next = SkipStatement(i);
      if (next == i) return i + 1;  // the scope's closing brace
      i = next;
    }
    return i;
  }

  // At a class-key: a definition is read (and, inside a class, added to `owner` as a nested
  // type); returns the index after it, or 0 when this is not a definition.
  std::size_t TryTypeDefinition(std::size_t i, const std::string& scope, bool templated, Declaration* owner) {
    const bool isEnum = At(i) == "enum";
    const std::string key = At(i);
    std::size_t k = i + 1;
    if (isEnum && (At(k) == "class" || At(k) == "struct")) ++k;
    while (At(k) == "[") k = SkipGroup(k);
    std::string name;
    if (IsIdentifier(At(k)) && At(k) != "final") name = At(k++);
    while (At(k) == "::" && IsIdentifier(At(k + 1))) {  // out-of-line nested definitions
      name += "::" + At(k + 1);
      k += 2;
    }
    if (At(k) == "final") ++k;
    if (At(k) == ":") {
      // Passes the base list of a class or the underlying type of an enumeration, with template
      // arguments taken as groups.
      while (k < _t.size() && At(k) != "{" && At(k) != ";") {
        if (At(k) == "<") k = SkipGroup(k);
        else ++k;
      }
    }
    // Nothing has been recorded yet, so the caller can read the same tokens again as something
    // else. Zero is free as the answer because a definition always ends beyond index 0.
    if (At(k) != "{") return 0;
    const int line = _t[i].line;
    Declaration decl;
    decl.qualifiedName = Join(scope, name);
    decl.isEnum = isEnum;
    decl.isTemplate = templated;
    decl.file = _file;
    decl.line = line;
    std::size_t after = isEnum ? ParseEnumBody(k + 1, decl) : ParseClassBody(k + 1, decl, name, key == "class");
    // A definition may declare fields after its body: "struct { ... } a, b;".
    std::size_t end = after;
    std::vector<std::string> fieldNames;
    while (end < _t.size() && At(end) != ";") {
      if (IsIdentifier(At(end))) fieldNames.push_back(At(end));
      ++end;
    }
    // ParseClassBody has put the owner's access level back by now, so this tests where the nested
    // type itself stands.
    if (owner && _access == "public") {
      if (!name.empty()) owner->publicMembers.push_back({name, Member::Kind::NestedType, false, false, line});
      for (const std::string& f : fieldNames) owner->publicMembers.push_back({f, Member::Kind::Field, false, false, line});
    }
    // Unnamed types are not listed on their own. Named ones are listed even when private; access
    // only decides whether the owner shows them as members.
    if (!name.empty()) _found.push_back(std::move(decl));
    return end + 1;
  }

  std::size_t ParseEnumBody(std::size_t i, Declaration& decl) {
    // Only the first identifier after the opening brace or a comma is a name: A = B | C, D gives A
    // and D.
    bool expectName = true;
    for (; i < _t.size() && At(i) != "}"; ++i) {
      const std::string& t = At(i);
      if (t == "(" || t == "{" || t == "[") {
        // Commas inside a bracketed value, as in A = F(1, 2), must not start a new name.
        i = SkipGroup(i) - 1;
        continue;
      }
      if (t == ",") {
        expectName = true;
        continue;
      }
      if (expectName && IsIdentifier(t)) {
        decl.publicMembers.push_back({t, Member::Kind::Enumerator, true, false, _t[i].line});
        expectName = false;
        continue;
      }
      expectName = false;
    }
    return i + 1;
  }

  std::size_t ParseClassBody(std::size_t i, Declaration& decl, const std::string& className, bool isClass) {
    // The level is shared through the whole recursion, so it is restored at the end for the class
    // around this one.
    const std::string savedAccess = _access;
    _access = isClass ? "private" : "public";
    bool templated = false;
    while (i < _t.size() && At(i) != "}") {
      const std::string& t = At(i);
      // Needs the ':' directly after the word.
      if ((t == "public" || t == "private" || t == "protected") && At(i + 1) == ":") {
        _access = t;
        i += 2;
        continue;
      }
      if (t == ";") {
        ++i;
        continue;
      }
      // A macro on its own line (no ';'): ENGINE_COMPONENT ends in "private:".
      if (IsIdentifier(t) && IsMacroName(t) && At(i + 1) == "(") {
        // With a ';' after it the call is not treated as a bare macro and goes on to be read as a
        // member.
        const std::size_t after = SkipGroup(i + 1);
        if (At(after) != ";") {
          if (t == "ENGINE_COMPONENT") _access = "private";
          i = after;
          continue;
        }
      }
      if (t == "template" && At(i + 1) == "<") {
        i = SkipGroup(i + 1);
        templated = true;
        continue;
      }
      // None of these adds a member, so type aliases do not appear among the nested types.
      if (t == "friend" || t == "using" || t == "typedef" || t == "static_assert") {
        i = SkipStatement(i);
        templated = false;
        continue;
      }
      if (t == "class" || t == "struct" || t == "union" || t == "enum") {
        const std::string access = _access;
        std::size_t next = TryTypeDefinition(i, decl.qualifiedName, templated, &decl);
        _access = access;
        templated = false;
        if (next) {
          i = next;
          continue;
        }
      }
      const std::size_t before = decl.publicMembers.size();
      i = ParseMember(i, decl, className);
      // The count shows whether ParseMember recorded anything; without that test a skipped private
      // template would mark the member before it.
      if (templated && decl.publicMembers.size() > before) decl.publicMembers.back().isTemplate = true;
      templated = false;
    }
    _access = savedAccess;
    return i + 1;
  }

  // Capitals, digits and underscores only, with at least one capital and three characters or more,
  // so T and ID do not count.
  static bool IsMacroName(const std::string& t) {
    bool upper = false;
    for (char c : t) {
      if (std::islower(static_cast<unsigned char>(c))) return false;
      upper = upper || std::isupper(static_cast<unsigned char>(c));
    }
    return upper && t.size() > 2;
  }

  // One member declaration; returns the index after it.
  std::size_t ParseMember(std::size_t i, Declaration& decl, const std::string& className) {
    const std::size_t start = i;
    const int line = _t[i].line;
    bool isStatic = false;
    bool isVirtual = false;
    bool isOperator = false;
    int angle = 0;
    // Zero stands for none here and in lastIdent; inside a class body index 0 is already taken by
    // an earlier token.
    std::size_t paren = 0;  // the parameter list's '(' of a function
    std::vector<std::size_t> declarators;  // last identifier of each field declarator
    // Each identifier replaces the one before, so the type gives way to the name. For
    // std::map<int, Cell> a, b = 2; the comma stores a, the '=' stores b, and the value is passed
    // over.
    std::size_t lastIdent = 0;
    bool inInitializer = false;
    for (; i < _t.size(); ++i) {
      const std::string& t = At(i);
      if (t == ";" || t == "}") break;
      if (t == "static") isStatic = true;
      if (t == "virtual") isVirtual = true;
      if (t == "operator") isOperator = true;
      if (t == "[" && At(i + 1) == "[") {  // attribute
        i = SkipGroup(i) - 1;
        continue;
      }
      // Values and bit-field widths are ignored up to the comma that starts the next declarator.
      if (inInitializer) {
        if (t == "(" || t == "{" || t == "[") i = SkipGroup(i) - 1;
        else if (t == "," && angle == 0) inInitializer = false;
        continue;
      }
      // Counted as a template bracket only after an identifier or another '>'.
      if (t == "<" && i > start && (IsIdentifier(At(i - 1)) || At(i - 1) == ">")) {
        ++angle;
        continue;
      }
      if (t == ">" && angle > 0) {
        --angle;
        continue;
      }
      if (angle > 0) {
        // Keeps the '(' in std::function<void(int)> from being taken for a parameter list.
        if (t == "(" || t == "{" || t == "[") i = SkipGroup(i) - 1;
        continue;
      }
      if (t == "(") {
        const std::string& before = i > start ? At(i - 1) : "";
        // These words take parentheses of their own, which do not make the declaration a function.
        if (before == "decltype" || before == "alignas" || before == "noexcept" || before == "__attribute__") {
          i = SkipGroup(i) - 1;
          continue;
        }
        paren = i;
        break;
      }
      if (t == "=" || t == "{") {
        if (lastIdent) declarators.push_back(lastIdent);
        lastIdent = 0;
        inInitializer = true;
        if (t == "{") i = SkipGroup(i) - 1;
        continue;
      }
      if (t == "[") {
        // The name stands before the '['. Clearing lastIdent afterwards keeps the final ';' from
        // storing it twice.
        if (lastIdent) declarators.push_back(lastIdent);
        lastIdent = 0;
        i = SkipGroup(i) - 1;
        continue;
      }
      if (t == ":") {  // bit-field
        if (lastIdent) declarators.push_back(lastIdent);
        lastIdent = 0;
        inInitializer = true;
        continue;
      }
      if (t == ",") {
        if (lastIdent) declarators.push_back(lastIdent);
        lastIdent = 0;
        continue;
      }
      if (IsIdentifier(t) && t != "const" && t != "volatile" && t != "mutable") lastIdent = i;
    }
    if (paren) return ParseFunction(start, paren, decl, className, isStatic, isVirtual, isOperator, line);
    // The last declarator, when no initializer, array bound or width has stored it already.
    if (lastIdent) declarators.push_back(lastIdent);
    if (_access == "public" && !isOperator) {
      for (std::size_t d : declarators) {
        decl.publicMembers.push_back({At(d), Member::Kind::Field, isStatic, false, _t[d].line});
      }
    }
    // A closing brace is left in place for ParseClassBody, which ends on it.
    return At(i) == ";" ? i + 1 : i;
  }

  std::size_t ParseFunction(std::size_t start, std::size_t paren, Declaration& decl, const std::string& className,
                            bool isStatic, bool isVirtual, bool isOperator, int line) {
    // The name is the token just before the parameter list, and a '~' before that marks a
    // destructor.
    const std::string name = paren > start ? At(paren - 1) : "";
    const bool destructor = paren >= start + 2 && At(paren - 2) == "~";
    std::size_t i = SkipGroup(paren);
    bool isOverride = false;
    bool deleted = false;
    for (; i < _t.size(); ++i) {
      const std::string& t = At(i);
      if (t == ";") {
        ++i;
        break;
      }
      if (t == "}") break;
      if (t == "override" || t == "final") isOverride = true;
      if (t == "=" && At(i + 1) == "delete") deleted = true;
      if (t == "(" || t == "[") {
        i = SkipGroup(i) - 1;
        continue;
      }
      if (t == "{") {
        const std::string& before = At(i - 1);
        // Tells a body from a braced member initializer. In A() : x{1}, y(2) { } the first brace
        // follows the name x and is passed over; the second follows ')' and is the body.
        const bool body = before == ")" || before == "}" || before == "const" || before == "override" ||
                          before == "final" || before == "noexcept" || before == "&" || before == "&&";
        i = SkipGroup(i) - 1;
        if (body) {
          ++i;
          if (At(i) == ";") ++i;
          break;
        }
      }
    }
    // Tested only after the whole function has been read, so unlisted ones still return the right
    // place to go on from.
    if (_access != "public" || isOperator || destructor || deleted || !IsIdentifier(name)) return i;
    // A constructor is known only by sharing the name of its class.
    const Member::Kind kind = name == className ? Member::Kind::Constructor : Member::Kind::Function;
    decl.publicMembers.push_back({name, kind, isStatic, isOverride, line, isVirtual});
    return i;
  }

  std::vector<Token> _t;
  std::string _file;
  // Stays public outside classes; each class body sets its own level and puts the former one back.
  std::string _access = "public";
  // Nested types come before the type that holds them, because a declaration is added once its
  // body has been read.
  std::vector<Declaration> _found;
};

}  // namespace detail

// The declarations of one header's text.
inline std::vector<Declaration> ScanText(const std::string& text, const std::string& file = "") {
  return detail::Parser(detail::Tokenize(text), file).Run();
}

// Every declaration of the headers under the folders of `root`, by qualified name; `file` is
// the header's path below `root`.
inline std::map<std::string, Declaration> ScanFolders(const std::filesystem::path& root,
                                                      const std::vector<std::string>& folders) {
  std::map<std::string, Declaration> index;
  for (const std::string& folder : folders) {
    // A folder that does not exist makes the iterator throw.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string relative = std::filesystem::relative(entry.path(), root).string();
      for (Declaration& d : ScanText(text.str(), relative)) {
        // Files share one index, and emplace leaves an existing entry alone; it is replaced only
        // while it has no public members.
        auto [it, added] = index.emplace(d.qualifiedName, d);
        // A later full definition wins over nothing; two definitions keep the first.
        if (!added && it->second.publicMembers.empty()) it->second = d;
      }
    }
  }
  return index;
}

}  // namespace headerscan
