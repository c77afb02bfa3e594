// Every public member of a registered game class is reachable from scripts, or its
// registration names it as deliberately unreachable with a reason. The members are read from
// the headers at run time, so a member added to a header and forgotten in the registration
// fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/HeaderScan.h"
#include "script/interpreter/Registry.h"
#include "script/interpreter/Type.h"

namespace {

using headerscan::Declaration;
using headerscan::Member;

// Both the member index and the raw header texts come from these folders. A registered type
// defined elsewhere is not compared member by member but goes to CheckNotMissed.
const std::vector<std::string> kGameFolders = {"frame", "board", "gameplay", "ui", "config", "scenes"};

// Goes two levels up from the fixtures folder: /src/tests/fixtures gives /src. The macro must not
// end in a slash, or the first parent_path would strip just that slash.
std::filesystem::path SourceRoot() { return std::filesystem::path(TOLLAMER_FIXTURES).parent_path().parent_path(); }

// Fields, properties and enum values are searched on the type and then up its chain of bases,
// while methods come from the given type's own GetMethods list.
bool HasMember(const ZibScript::Type* type, const std::string& name) {
  for (const ZibScript::Type* t = type; t; t = t->BaseType()) {
    if (t->GetField(name) || t->GetProperty(name)) return true;
    for (const auto& [enumName, value] : t->EnumMembers()) {
      if (enumName == name) return true;
    }
  }
  for (const auto* method : type->GetMethods()) {
    if (method->name == name) return true;
  }
  return false;
}

int MethodCount(const ZibScript::Type* type, const std::string& name) {
  int count = 0;
  // The comparison adds 1 or 0, so registered overloads of one name are all counted.
  for (const auto* method : type->GetMethods()) count += method->name == name;
  return count;
}

// "SetX" is the setter of a writable property "X"; "ToString" is the registered text form.
bool IsReachable(const ZibScript::Type* type, const std::string& name) {
  if (HasMember(type, name)) return true;
  // For "SetSize" this looks for a property "Size". The length test keeps a method called plain
  // "Set" from asking for a property with an empty name.
  if (name.rfind("Set", 0) == 0 && name.size() > 3) {
    for (const ZibScript::Type* t = type; t; t = t->BaseType()) {
      const auto* property = t->GetProperty(name.substr(3));
      // A read-only property does not end the search, as a base may have a writable one of the
      // same name.
      if (property && property->CanWrite()) return true;
    }
  }
  return name == "ToString" && static_cast<bool>(type->GetOps().toString);
}

struct Finding {
  std::string where;
  std::string text;
};

// Compares two views of the game: what the headers declare and what the script registry holds. The
// constructor gathers both, and Run walks the registered types and returns the mismatches. Types
// that were never registered are not looked at.
class ReachabilityCheck {
 public:
  ReachabilityCheck() {
    _index = headerscan::ScanFolders(SourceRoot(), kGameFolders);
    // The frame loop and the canvas call these overrides, never a script.
    for (const auto& [name, decl] : headerscan::ScanFolders(SourceRoot(), {"engine"})) {
      for (const Member& m : decl.publicMembers) {
        // Just the name is kept, not the class or the signature, so a game override is matched by
        // name alone.
        if (m.isVirtual) _engineCallbacks.insert(m.name);
      }
    }
    for (const auto& [cppName, type] : ZibScript::Registry::Instance().RegisteredCppTypes()) {
      _registered[cppName] = type;
    }
  }

  // Meant to be called once per object, since the count of checked types adds up across calls.
  std::vector<Finding> Run() {
    std::vector<Finding> findings;
    for (const auto& [cppName, type] : _registered) {
      auto it = _index.find(cppName);
      if (it == _index.end()) {
        CheckNotMissed(cppName, findings);
        continue;
      }
      ++_checked;
      Check(it->second, type, findings);
    }
    return findings;
  }

  int Checked() const { return _checked; }
  const std::map<std::string, Declaration>& Index() const { return _index; }

 private:
  void Check(const Declaration& decl, const ZibScript::Type* type, std::vector<Finding>& findings) const {
    std::map<std::string, std::string> unreachable;
    // If a member is listed twice, the later reason replaces the earlier one.
    for (const auto& u : type->UnreachableMembers()) unreachable[u.member] = u.reason;
    std::map<std::string, int> overloads;  // C++ templates stand beside the script's generic methods
    std::set<std::string> names;
    for (const Member& m : decl.publicMembers) {
      // Totals are gathered before the main loop because that loop judges a name once, at its
      // first declaration, and needs the full overload count by then.
      if (m.kind == Member::Kind::Function && !m.isTemplate) ++overloads[m.name];
    }
    for (const Member& m : decl.publicMembers) {
      // The name is recorded before any of the skips below, so constructors and engine callbacks
      // also count as public members when the list of unreachable names is checked at the end.
      if (!names.insert(m.name).second) continue;
      const std::string where = decl.file + ":" + std::to_string(m.line);
      const std::string what = decl.qualifiedName + "::" + m.name;
      if (m.kind == Member::Kind::Constructor) continue;
      // An engine callback that is registered all the same is not skipped and has to pass the
      // normal checks.
      if (m.isOverride && _engineCallbacks.count(m.name) && !HasMember(type, m.name)) continue;
      const bool listed = unreachable.count(m.name) != 0;
      // A nested type is reachable when it is registered as a type of its own under its full name,
      // such as Grid::Board::Cell; other members are looked up on the registered type.
      const bool reachable = m.kind == Member::Kind::NestedType
                                 ? _registered.count(decl.qualifiedName + "::" + m.name) != 0
                                 : IsReachable(type, m.name);
      // A registered name may still hide C++ overloads; those are listed under the name.
      const int registered = MethodCount(type, m.name);
      // With three C++ overloads and two registered methods this is true, and the name must be
      // listed. With none registered it is false, and the plain unreachable check applies. A name
      // that has just templates counts 0 overloads, so it never hides any.
      const bool hidesOverloads = registered > 0 && registered < overloads[m.name];
      // Being both registered and listed is a contradiction unless the list entry stands for the
      // overloads that scripts can't call.
      if (reachable && listed && !hidesOverloads) {
        findings.push_back({where, what + " is registered and also listed as unreachable"});
      } else if (!reachable && !listed) {
        findings.push_back({where, what + " is public but neither registered for scripts nor listed as unreachable"});
      } else if (hidesOverloads && !listed) {
        findings.push_back({where, what + " has " + std::to_string(overloads[m.name]) + " public overloads and " +
                                       std::to_string(registered) + " registered"});
      }
    }
    for (const auto& [member, reason] : unreachable) {
      // These two checks look from the list back to the header: an entry needs a reason, and it
      // must still name a public member, so an entry left over after a rename or removal is
      // reported.
      if (reason.empty()) findings.push_back({decl.file, decl.qualifiedName + "::" + member + " is listed with no reason"});
      if (!names.count(member)) {
        findings.push_back({decl.file, decl.qualifiedName + "::" + member + " is listed as unreachable but is not a public member"});
      }
    }
  }

  // A registered type that the reader found in no header must not be a game header's
  // definition that it failed to read.
  void CheckNotMissed(const std::string& cppName, std::vector<Finding>& findings) {
    // Works on the last part of the name, as a header writes a definition inside its namespace
    // without the qualifier.
    const std::size_t colon = cppName.rfind("::");
    const std::string last = colon == std::string::npos ? cppName : cppName.substr(colon + 2);
    // A template argument with its own "::", as in A<N::B>, leaves "B>" as the last part and is
    // still caught here by the bracket.
    if (last.find_first_of("<>(), ") != std::string::npos) return;  // templates and local types
    for (const auto& [name, decl] : _index) {
      const std::size_t c = name.rfind("::");
      if ((c == std::string::npos ? name : name.substr(c + 2)) == last) return;  // another namespace's
    }
    // Between the name and the opening brace there may be a base list or "final", but no
    // semicolon. So "class Board final : public Component {" matches and the forward declaration
    // "class Board;" does not.
    const std::regex definition("\\b(class|struct|enum class|enum)\\s+" + last + "\\b[^;{]*\\{");
    for (const auto& [header, text] : Headers()) {
      // The plain search comes first so that the much slower regex runs just on headers that
      // contain the name at all.
      if (text.find(last) != std::string::npos && std::regex_search(text, definition)) {
        findings.push_back({header, "the header reader missed the definition of " + cppName});
      }
    }
  }

  // Each game header's path below the source root and its text.
  const std::map<std::string, std::string>& Headers() {
    // Filled on first use, so the files are not read again unless a type is missing from the
    // index. An empty map means not read yet.
    if (_headers.empty()) {
      for (const std::string& folder : kGameFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot() / folder)) {
          if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
          std::ifstream in(entry.path());
          std::stringstream text;
          text << in.rdbuf();
          _headers[std::filesystem::relative(entry.path(), SourceRoot()).string()] = text.str();
        }
      }
    }
    return _headers;
  }

  // Keyed by qualified C++ name, the same form the registry uses, which is what lets Run match the
  // two.
  std::map<std::string, Declaration> _index;
  std::set<std::string> _engineCallbacks;
  std::map<std::string, const ZibScript::Type*> _registered;
  std::map<std::string, std::string> _headers;
  int _checked = 0;
};

}  // namespace

TEST(ReachabilityTest, EveryPublicMemberOfARegisteredGameClassIsRegisteredOrListed) {
  ReachabilityCheck check;
  const std::vector<Finding> findings = check.Run();
  // All mismatches go into one message, so a single run shows everything that has to be registered
  // or listed.
  std::string report;
  for (const Finding& f : findings) report += f.where + ": " + f.text + "\n";
  EXPECT_TRUE(findings.empty()) << findings.size() << " members:\n" << report;
  // A reader that found nothing would pass everything.
  EXPECT_GT(check.Checked(), 100);
  // Has to be an ASSERT, since at() on the next line throws for a missing key. The size check
  // there catches a reader that stops partway through a large class.
  ASSERT_TRUE(check.Index().count("Grid::LevelView"));
  EXPECT_GT(check.Index().at("Grid::LevelView").publicMembers.size(), 60u);
}

// The header reader on the declaration forms the game's headers use.
TEST(ReachabilityTest, TheHeaderReaderFindsPublicMembersOfEveryForm) {
  // Holds forms that can mislead a text reader: braces and semicolons inside a string, a comment
  // or initializers, a macro without a semicolon, commas in template arguments, and a public
  // section reopened after a private one.
  const std::string header = R"(
#pragma once
#include <functional>
#define NOT_A_MEMBER(x) x
namespace Grid {
inline int Helper() { return 1; }
class Board final : public engine::Component, public Counted<Board> {
  ENGINE_COMPONENT(Board)
  int hiddenByMacro = 0;

 public:
  static constexpr int MIN_SIZE = 3;
  std::function<void(int, bool)> onDone;      // parentheses inside template arguments
  engine::Event<> OnLoaded;
  std::map<int, std::vector<int>> table{{1, {2}}}, other;
  int bits : 3;
  float values[4] = {1, 2, 3, 4};
  Board();
  explicit Board(int size) : _size(size), _grid{size} {}
  ~Board() override;
  Board& operator=(const Board&) = delete;
  explicit operator bool() const { return true; }
  void Awake() override;
  [[nodiscard]] static Board* Instance();
  int Size() const { if (_size > 0) { return _size; } return 0; }
  void SetSize(int size);
  template <class T>
  T* Find(const std::string& name = "a;b{") const;
  decltype(auto) Deduced();
  void Removed() = delete;
  struct Cell {
    int x = 0;
   private:
    int secret = 0;
  };
  enum class Kind : int { A = 1, B = A << 2, C };

 protected:
  void Protected();

 private:
  struct Hidden { int y; };
  int _size = 0;
  std::vector<int> _grid;

 public:
  /* a comment { */ bool Last(int a = (1 < 2)) const noexcept;
};
}  // namespace Grid
struct Plain { int a; };
)";
  const std::vector<Declaration> found = headerscan::ScanText(header);
  // Points into `found`, which must therefore stay alive and unchanged while the map is used.
  std::map<std::string, const Declaration*> byName;
  for (const Declaration& d : found) byName[d.qualifiedName] = &d;
  ASSERT_TRUE(byName.count("Grid::Board"));
  std::vector<std::string> names;
  for (const Member& m : byName["Grid::Board"]->publicMembers) names.push_back(m.name);
  // Names come in declaration order, and the two constructors give "Board" twice. The destructor,
  // both operators, the deleted Removed and the macro line are left out, as is hiddenByMacro,
  // which sits in the class's private default section.
  EXPECT_EQ(names, (std::vector<std::string>{"MIN_SIZE", "onDone", "OnLoaded", "table", "other", "bits", "values",
                                             "Board", "Board", "Awake", "Instance", "Size", "SetSize", "Find",
                                             "Deduced", "Cell", "Kind", "Last"}));
  const auto& members = byName["Grid::Board"]->publicMembers;
  auto member = [&](const std::string& name) {
    // Returns a copy of the first member with that name, and needs a name that is present.
    return *std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
  };
  EXPECT_EQ(member("Board").kind, Member::Kind::Constructor);
  EXPECT_EQ(member("Cell").kind, Member::Kind::NestedType);
  EXPECT_EQ(member("onDone").kind, Member::Kind::Field);
  EXPECT_EQ(member("Find").kind, Member::Kind::Function);
  EXPECT_TRUE(member("Awake").isOverride);
  EXPECT_TRUE(member("Instance").isStatic);
  EXPECT_TRUE(member("MIN_SIZE").isStatic);

  ASSERT_TRUE(byName.count("Grid::Board::Cell"));
  // A struct starts out public, so x counts, while `secret` after the private label does not.
  ASSERT_EQ(byName["Grid::Board::Cell"]->publicMembers.size(), 1u);
  EXPECT_EQ(byName["Grid::Board::Cell"]->publicMembers[0].name, "x");
  ASSERT_TRUE(byName.count("Grid::Board::Kind"));
  std::vector<std::string> kinds;
  for (const Member& m : byName["Grid::Board::Kind"]->publicMembers) kinds.push_back(m.name);
  // Enumerators are reported as public members of the enum, which is why HasMember also searches
  // the registered enum values.
  EXPECT_EQ(kinds, (std::vector<std::string>{"A", "B", "C"}));
  // A private nested type still gets its own declaration in the result, though it is missing from
  // Board's public members above.
  EXPECT_TRUE(byName.count("Grid::Board::Hidden"));
  ASSERT_TRUE(byName.count("Plain"));
  EXPECT_EQ(byName["Plain"]->publicMembers.size(), 1u);
}
