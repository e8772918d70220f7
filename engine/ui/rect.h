// An axis-aligned rectangle (x, y = bottom-left corner, then width and height), in whatever units
// its owner says: canvas units for widget rectangles, pixels for the screen and its safe area.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Rect() = default;
  Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  Rect(glm::vec2 min, glm::vec2 size) : x(min.x), y(min.y), width(size.x), height(size.y) {}

  [[nodiscard]] glm::vec2 min() const { return {x, y}; }
  [[nodiscard]] glm::vec2 max() const { return {x + width, y + height}; }
  [[nodiscard]] glm::vec2 size() const { return {width, height}; }
  [[nodiscard]] glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Half-open on the top and right edges, so two rectangles that share an edge never both hold a point.
  [[nodiscard]] bool Contains(glm::vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }

  // The smallest rectangle holding every point of a list.
  template <class It>
  static Rect Bounds(It first, It last) {
    glm::vec2 lo = *first, hi = *first;
    for (It it = first; it != last; ++it) {
      lo = {std::min(lo.x, it->x), std::min(lo.y, it->y)};
      hi = {std::max(hi.x, it->x), std::max(hi.y, it->y)};
    }
    return Rect(lo, hi - lo);
  }

  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

}  // namespace engine
