/*
 * Interns shader property names: a new name gets the next free integer, and the name list maps
 * that integer back to its text.
 */
#include "engine/draw/Shader.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct PropertyTable {
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

PropertyTable& Table() {
  static PropertyTable table;
  return table;
}

}  // namespace

int Shader::PropertyToID(const std::string& name) {
  PropertyTable& table = Table();
  auto it = table.ids.find(name);
  if (it != table.ids.end()) return it->second;
  // The id is the index the name is about to take, so the first name gets 0.
  int id = static_cast<int>(table.names.size());
  table.names.push_back(name);
  table.ids.emplace(name, id);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  static const std::string none;
  PropertyTable& table = Table();
  if (id < 0 || id >= static_cast<int>(table.names.size())) return none;
  return table.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
