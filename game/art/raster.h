// A tiny 2D rasteriser for the icons the game draws at start-up: filled circles, ellipses,
// rounded rectangles, polygons and strokes with anti-aliased edges, composited source-over into
// a straight-alpha RGBA bitmap. Coordinates are pixels with the origin at the top-left, y down,
// pixel centres at +0.5. Relies on glm only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace art {

using glm::vec2;
using glm::vec4;

// A colour from 0xRRGGBB and an alpha 0..1.
vec4 Hex(std::uint32_t rgb, float alpha = 1.0f);
// The colour scaled toward black (amount < 1) or white (amount > 1), alpha kept.
vec4 Shade(const vec4& colour, float amount);

class Bitmap {
 public:
  Bitmap(int width, int height);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  // Straight-alpha colour of a pixel (x right, y down; asserted in range).
  [[nodiscard]] vec4 At(int x, int y) const;

  void FillCircle(vec2 centre, float radius, const vec4& colour);
  // An ellipse with radii along its own axes, turned by rotation degrees (clockwise on screen).
  void FillEllipse(vec2 centre, vec2 radii, const vec4& colour, float rotation = 0.0f);
  // The rectangle from min to max with corners rounded to radius (clamped to half the smaller side).
  void FillRoundedRect(vec2 min, vec2 max, float radius, const vec4& colour);
  // A simple polygon (either winding; the even-odd rule for self-crossing ones).
  void FillPolygon(std::span<const vec2> points, const vec4& colour);
  void FillPolygon(std::initializer_list<vec2> points, const vec4& colour) {
    FillPolygon(std::span<const vec2>(points.begin(), points.size()), colour);
  }
  // A pie slice of a circle from angle `from` to `to` (degrees, 0 = right, clockwise on screen).
  void FillPie(vec2 centre, float radius, float from, float to, const vec4& colour);
  // A line of width with round ends; a polyline with round joins; a circle's rim.
  void StrokeLine(vec2 a, vec2 b, float width, const vec4& colour);
  void StrokePolyline(std::span<const vec2> points, float width, const vec4& colour, bool closed = false);
  void StrokePolyline(std::initializer_list<vec2> points, float width, const vec4& colour, bool closed = false) {
    StrokePolyline(std::span<const vec2>(points.begin(), points.size()), width, colour, closed);
  }
  void StrokeCircle(vec2 centre, float radius, float width, const vec4& colour);

  // Composites colour over one pixel (x right, y down; asserted in range).
  void Put(int x, int y, const vec4& colour) { Blend(x, y, colour, 1.0f); }

  // Puts a rim of colour, radius pixels wide, under everything drawn so far (a sticker outline).
  void Outline(float radius, const vec4& colour);

  // width * height * 4 bytes, straight alpha, rows from the top.
  [[nodiscard]] std::vector<std::uint8_t> ToRgba8() const;

 private:
  // Composites colour with the coverage a signed distance gives (negative inside) over a box.
  template <class Distance>
  void Fill(vec2 min, vec2 max, const vec4& colour, Distance distance);
  void Blend(int x, int y, const vec4& colour, float coverage);

  int width_;
  int height_;
  std::vector<vec4> pixels_;
};

}  // namespace art
