/*
 * Stores a rectangle as a corner and a size, where the size may be negative. The edge getters sort
 * the two corners, and Contains and Overlaps work through them, while position() and size() give
 * the raw fields.
 */
#pragma once
// Axis-aligned rectangles.

#include <string>

#include "engine/Mathf.h"
#include "engine/Vector.h"

namespace engine {

struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;
  // Does not sort its bounds: swapped ones give a negative size.
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

  // With x = 10 and width = -4 the edges are 6 and 10.
  float xMin() const { return Mathf::Min(x, x + width); }
  float yMin() const { return Mathf::Min(y, y + height); }
  float xMax() const { return Mathf::Max(x, x + width); }
  float yMax() const { return Mathf::Max(y, y + height); }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  void SetCenter(Vector2 c) { x = c.x - width / 2.f; y = c.y - height / 2.f; }

  // Min edges inside, max edges outside, so touching rectangles never share a point.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  bool Overlaps(const Rect& o) const {
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  std::string ToString() const;

  // Compares raw fields exactly, so the same area stored with a negative size is unequal.
  friend bool operator==(const Rect& p, const Rect& q) {
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
  }
};

}  // namespace engine
