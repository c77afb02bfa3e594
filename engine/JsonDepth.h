#pragma once
// How deep a parsed JSON value nests, found without recursion: the JSON library parses and
// frees any depth, but writes and compares recursively, so a file nested a hundred thousand
// deep overflows the stack when it is written back.

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Deeper than any file the game writes.
inline constexpr size_t MAX_JSON_DEPTH = 100;

template <class Json>
bool NestedDeeperThan(const Json& root, size_t limit) {
  std::vector<std::pair<const Json*, size_t>> open{{&root, 1}};
  while (!open.empty()) {
    auto [value, depth] = open.back();
    open.pop_back();
    if (!value->is_structured()) continue;
    if (depth > limit) return true;
    for (const auto& child : *value) open.emplace_back(&child, depth + 1);
  }
  return false;
}

}  // namespace engine
