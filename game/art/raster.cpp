// Coverage from signed distances: each shape gives the distance of a pixel centre to its edge,
// and half a pixel either side of the edge blends linearly, which is all the smoothing small
// icons need.
#include "game/art/raster.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace art {
namespace {

// Paints shapes into an array of float colours with straight (not premultiplied) alpha, stored row
// by row. Each shape method builds a distance function, negative inside the shape, and passes it
// with a bounding box to Fill, which calls Blend for the pixels of that box; FillPie gets there
// through FillPolygon. Later calls land on top of earlier ones, so call order is stacking order.
// Outline reads the alpha already drawn, so it must follow the shapes it surrounds. ToRgba8
// converts the result to bytes and leaves the bitmap unchanged.
constexpr float kRadiansPerDegree = 0.017453292519943295f;

// The projection onto the line is clamped to the segment, so strokes get round ends. From (0,0) to
// (4,0), the point (5,3) gives t = 20/16, clamped to 1, and is measured to (4,0): about 3.16. A
// segment of no length takes t = 0 and becomes a point, avoiding a division by zero.
float SegmentDistance(vec2 p, vec2 a, vec2 b) {
  const vec2 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

}  // namespace

vec4 Hex(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Up to 1 the amount scales towards black; beyond 1 the excess mixes towards white, reaching it at
// 2. A channel of 0.4 with amount 1.5 becomes 0.4 + 0.6 * 0.5 = 0.7. Alpha is kept.
vec4 Shade(const vec4& colour, float amount) {
  const glm::vec3 c(colour);
  const glm::vec3 shaded = amount <= 1.0f ? c * amount : c + (glm::vec3(1.0f) - c) * std::min(amount - 1.0f, 1.0f);
  return {shaded, colour.a};
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), vec4(0.0f)) {
  assert(width > 0 && height > 0);
}

vec4 Bitmap::At(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_);
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

// Colours are weighted by their alpha and divided by the combined alpha: 0.5 over 0.5 gives 0.75,
// two thirds of the colour coming from the new layer. The early return also keeps that divisor
// above zero. x and y are not checked here, so the caller must clip them.
void Bitmap::Blend(int x, int y, const vec4& colour, float coverage) {
  const float a = colour.a * coverage;
  if (a <= 0.0f) return;
  vec4& dst = pixels_[static_cast<std::size_t>(y * width_ + x)];
  const float outA = a + dst.a * (1.0f - a);
  const glm::vec3 rgb = (glm::vec3(colour) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
  dst = vec4(rgb, outA);
}

template <class Distance>
void Bitmap::Fill(vec2 min, vec2 max, const vec4& colour, Distance distance) {
  // The box is widened by a pixel for the soft edge, then clipped to the bitmap; a shape wholly
  // outside leaves an empty range.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x - 1.0f)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y - 1.0f)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x + 1.0f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y + 1.0f)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float d = distance(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      // A pixel centre 0.25 inside the edge gets coverage 0.75, one on the edge 0.5.
      Blend(x, y, colour, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
  }
}

void Bitmap::FillCircle(vec2 centre, float radius, const vec4& colour) {
  Fill(centre - radius, centre + radius, colour, [&](vec2 p) { return glm::length(p - centre) - radius; });
}

void Bitmap::FillEllipse(vec2 centre, vec2 radii, const vec4& colour, float rotation) {
  const float c = std::cos(rotation * kRadiansPerDegree), s = std::sin(rotation * kRadiansPerDegree);
  const float reach = std::max(radii.x, radii.y);
  // Scaling by the smaller radius makes the distance exact on the short axis and too small on the
  // long one. With radii 20 and 10, a point one pixel beyond the long end yields 0.5, so that end
  // is softer.
  const float scale = std::min(radii.x, radii.y);
  Fill(centre - reach, centre + reach, colour, [&](vec2 p) {
    const vec2 d = p - centre;
    const vec2 local(d.x * c + d.y * s, -d.x * s + d.y * c);
    return (glm::length(local / radii) - 1.0f) * scale;  // close to the true distance near the rim
  });
}

void Bitmap::FillRoundedRect(vec2 min, vec2 max, float radius, const vec4& colour) {
  const vec2 half = (max - min) * 0.5f, centre = (min + max) * 0.5f;
  const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  Fill(min, max, colour, [&](vec2 p) {
    // Symmetry folds the four corners into one, and q is measured from that corner's arc centre.
    // With half (10,5) and r 2, an offset of (11,0) gives q (3,-3) and distance 3 + 0 - 2 = 1.
    const vec2 q = glm::abs(p - centre) - half + r;
    return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
  });
}

void Bitmap::FillPolygon(std::span<const vec2> points, const vec4& colour) {
  if (points.size() < 3) return;
  vec2 lo = points[0], hi = points[0];
  for (const vec2& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Fill(lo, hi, colour, [&](vec2 p) {
    float nearest = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, so the outline closes without repeating its first
    // point.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const vec2 a = points[i], b = points[j];
      nearest = std::min(nearest, SegmentDistance(p, a, b));
      // Each crossing to the right of p flips the state (even-odd rule). The uneven comparison
      // counts a shared corner once and skips level edges, whose division would be by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  });
}

void Bitmap::FillPie(vec2 centre, float radius, float from, float to, const vec4& colour) {
  // A fan of points round the arc, filled as a polygon.
  std::vector<vec2> fan{centre};
  // About six degrees a step: a 90 degree slice takes 15. At radius 56 the chords stray from the
  // arc by under 0.1 pixel.
  const int steps = std::max(2, static_cast<int>(std::fabs(to - from) / 6.0f));
  for (int i = 0; i <= steps; ++i) {
    const float angle = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kRadiansPerDegree;
    fan.push_back(centre + radius * vec2(std::cos(angle), std::sin(angle)));
  }
  FillPolygon(fan, colour);
}

void Bitmap::StrokeLine(vec2 a, vec2 b, float width, const vec4& colour) {
  const float half = width * 0.5f;
  Fill(glm::min(a, b) - half, glm::max(a, b) + half, colour, [&](vec2 p) { return SegmentDistance(p, a, b) - half; });
}

void Bitmap::StrokePolyline(std::span<const vec2> points, float width, const vec4& colour, bool closed) {
  if (points.empty()) return;
  const float half = width * 0.5f;
  vec2 lo = points[0], hi = points[0];
  for (const vec2& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // One pass over the union of segments, so joins do not blend twice.
  Fill(lo - half, hi + half, colour, [&](vec2 p) {
    // Starting from the first point lets a single point draw as a round dot.
    float nearest = glm::length(p - points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) nearest = std::min(nearest, SegmentDistance(p, points[i - 1], points[i]));
    if (closed && points.size() > 2) nearest = std::min(nearest, SegmentDistance(p, points.back(), points[0]));
    return nearest - half;
  });
}

void Bitmap::StrokeCircle(vec2 centre, float radius, float width, const vec4& colour) {
  const float reach = radius + width;
  Fill(centre - reach, centre + reach, colour,
       [&](vec2 p) { return std::fabs(glm::length(p - centre) - radius) - width * 0.5f; });
}

void Bitmap::Outline(float radius, const vec4& colour) {
  // The rim's coverage is the largest alpha within radius, eased at the edge by the distance.
  // Only pixels that are not yet opaque and lie near something drawn need the disc search; a
  // separable square maximum finds those cheaply.
  const int reach = static_cast<int>(std::ceil(radius));
  const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * width_ + x); };
  // Two passes, along rows and then columns, cost far less than searching the full square for each
  // pixel.
  std::vector<float> nearby(pixels_.size(), 0.0f), rows(pixels_.size(), 0.0f);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      for (int dx = std::max(0, x - reach); dx <= std::min(width_ - 1, x + reach); ++dx)
        rows[index(x, y)] = std::max(rows[index(x, y)], pixels_[index(dx, y)].a);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      for (int dy = std::max(0, y - reach); dy <= std::min(height_ - 1, y + reach); ++dy)
        nearby[index(x, y)] = std::max(nearby[index(x, y)], rows[index(x, dy)]);

  // The disc's easing by offset, the same for every pixel.
  const int side = 2 * reach + 1;
  // With radius 3, an offset of (3,0) weighs 0.5 and (2,2) about 0.67.
  std::vector<float> edges(static_cast<std::size_t>(side * side));
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      edges[static_cast<std::size_t>((dy + reach) * side + dx + reach)] =
          std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
  // Kept apart from the pixels, because a rim written during the search would be found by later
  // pixels and spread.
  std::vector<float> rim(pixels_.size(), 0.0f);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (nearby[index(x, y)] <= 0.0f || pixels_[index(x, y)].a >= 1.0f) continue;
      float best = 0.0f;
      const int dx0 = std::max(-reach, -x), dx1 = std::min(reach, width_ - 1 - x);
      for (int dy = std::max(-reach, -y); dy <= std::min(reach, height_ - 1 - y) && best < 1.0f; ++dy) {
        // Points at the middle of the table row, so negative dx is valid; dx0 and dx1 keep the
        // pixel row within the image.
        const float* edge = &edges[static_cast<std::size_t>((dy + reach) * side + reach)];
        const vec4* row = &pixels_[index(x, y + dy)];
        for (int dx = dx0; dx <= dx1; ++dx) best = std::max(best, row[dx].a * edge[dx]);
      }
      rim[index(x, y)] = best;
    }
  }
  // The image back over the rim.
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const vec4 top = pixels_[i];
    const float under = colour.a * rim[i];
    const float outA = top.a + under * (1.0f - top.a);
    if (outA <= 0.0f || under <= 0.0f) continue;
    const glm::vec3 rgb = (glm::vec3(top) * top.a + glm::vec3(colour) * under * (1.0f - top.a)) / outA;
    pixels_[i] = vec4(rgb, outA);
  }
}

std::vector<std::uint8_t> Bitmap::ToRgba8() const {
  std::vector<std::uint8_t> out(pixels_.size() * 4);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    for (int c = 0; c < 4; ++c) {
      // Rounded half away from zero, as lround does; exact in double for every float.
      const float scaled = std::clamp(pixels_[i][c], 0.0f, 1.0f) * 255.0f;
      // The cast truncates, so adding 0.5 rounds: 0.5 scales to 127.5 and is stored as 128.
      out[i * 4 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
    }
  }
  return out;
}

}  // namespace art
