// Screen geometry: fill polygons in the unit square mapped onto each rect, glyph quads from the
// text layout, rotation round the item's pivot, and polygons cut to an item's clip rectangle.
#include "engine/render/screen_batch.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

void PackColour(const glm::vec4& colour, std::uint8_t out[4]) {
  for (int i = 0; i < 4; ++i) {
    out[i] = static_cast<std::uint8_t>(std::clamp(colour[i], 0.0f, 1.0f) * 255.0f + 0.5f);
  }
}

// Maps item-local pixel positions to the screen: rotation round the pivot, then offset + p * scale.
struct Placement {
  glm::vec2 pivot;
  float cosine = 1.0f;
  float sine = 0.0f;
  glm::vec2 offset;
  float scale = 1.0f;

  Placement(const PixelRect& rect, glm::vec2 pivotInRect, float degrees, glm::vec2 o, float s)
      : pivot(rect.x + rect.width * pivotInRect.x, rect.y + rect.height * pivotInRect.y), offset(o), scale(s) {
    if (degrees != 0.0f) {
      cosine = std::cos(degrees * kPi / 180.0f);
      sine = std::sin(degrees * kPi / 180.0f);
    }
  }
  [[nodiscard]] glm::vec2 Apply(glm::vec2 p) const {
    const glm::vec2 d = p - pivot;
    const glm::vec2 rotated = pivot + glm::vec2(d.x * cosine - d.y * sine, d.x * sine + d.y * cosine);
    return offset + rotated * scale;
  }
};

// Point where a ray from the square's centre at the angle (radians) leaves the unit square.
glm::vec2 EdgePoint(float angle) {
  const glm::vec2 direction(std::cos(angle), std::sin(angle));
  const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
  return glm::clamp(glm::vec2(0.5f) + direction * reach, glm::vec2(0.0f), glm::vec2(1.0f));
}

// Cuts a convex polygon (at most 12 points) to the part on the inner side of one edge of a
// rectangle: axis 0 or 1, keep points with coordinate >= limit (keepAbove) or <= limit.
int ClipAgainst(const ScreenVertex* in, int n, int axis, float limit, bool keepAbove, ScreenVertex* out) {
  const auto inside = [&](const ScreenVertex& v) { return keepAbove ? v.position[axis] >= limit : v.position[axis] <= limit; };
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const ScreenVertex& a = in[i];
    const ScreenVertex& b = in[(i + 1) % n];
    if (inside(a)) out[m++] = a;
    if (inside(a) != inside(b)) {
      const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
      ScreenVertex v = a;
      v.position = glm::mix(a.position, b.position, t);
      v.uv = glm::mix(a.uv, b.uv, t);
      out[m++] = v;
    }
  }
  return m;
}

}  // namespace

void ScreenBatch::AddPolygon(const ScreenVertex* polygon, int count, const std::optional<PixelRect>& clip,
                             glm::vec2 offset, float scale) {
  ScreenVertex a[16], b[16];
  const ScreenVertex* shown = polygon;
  if (clip) {
    // The clip rectangle is in the items' own space: place it like them (without rotation).
    const glm::vec2 lo = offset + glm::vec2(clip->x, clip->y) * scale;
    const glm::vec2 hi = offset + glm::vec2(clip->x + clip->width, clip->y + clip->height) * scale;
    count = ClipAgainst(polygon, count, 0, lo.x, true, a);
    count = ClipAgainst(a, count, 0, hi.x, false, b);
    count = ClipAgainst(b, count, 1, lo.y, true, a);
    count = ClipAgainst(a, count, 1, hi.y, false, b);
    shown = b;
  }
  for (int i = 1; i + 1 < count; ++i) {
    vertices_.push_back(shown[0]);
    vertices_.push_back(shown[i]);
    vertices_.push_back(shown[i + 1]);
  }
}

int FillPolygon(FillMethod method, float amount, FillOrigin origin, bool clockwise, glm::vec2 out[8]) {
  if (method == FillMethod::None) amount = 1.0f;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return 0;
  glm::vec2 lo(0.0f), hi(1.0f);
  if (method == FillMethod::Horizontal) {
    if (origin == FillOrigin::Right) lo.x = 1.0f - amount; else hi.x = amount;
  } else if (method == FillMethod::Vertical) {
    if (origin == FillOrigin::Top) lo.y = 1.0f - amount; else hi.y = amount;
  }
  if (method != FillMethod::Radial || amount >= 1.0f) {
    out[0] = lo;
    out[1] = {hi.x, lo.y};
    out[2] = hi;
    out[3] = {lo.x, hi.y};
    return 4;
  }
  // A fan from the centre: the start edge point, the corners inside the sweep, the end point.
  float start = 0.0f;  // degrees, counter-clockwise from +x
  switch (origin) {
    case FillOrigin::Right: start = 0.0f; break;
    case FillOrigin::Top: start = 90.0f; break;
    case FillOrigin::Left: start = 180.0f; break;
    case FillOrigin::Bottom: start = 270.0f; break;
  }
  const float sweep = amount * 360.0f;
  const float direction = clockwise ? -1.0f : 1.0f;
  int n = 0;
  out[n++] = glm::vec2(0.5f);
  out[n++] = EdgePoint(start * kPi / 180.0f);
  // Corners sit at 45 + 90k degrees; walk them in sweep order.
  const float firstCorner = clockwise ? 45.0f + 90.0f * std::floor((start - 45.0f - 0.001f) / 90.0f)
                                      : 45.0f + 90.0f * std::ceil((start - 45.0f + 0.001f) / 90.0f);
  for (int k = 0; k < 4; ++k) {
    const float corner = firstCorner + direction * 90.0f * static_cast<float>(k);
    if (std::fabs(corner - start) >= sweep) break;
    out[n++] = EdgePoint(corner * kPi / 180.0f);
  }
  out[n++] = EdgePoint((start + direction * sweep) * kPi / 180.0f);
  return n;
}

void ScreenBatch::AddQuad(const ScreenQuad& quad, const UvRect& white, glm::vec2 offset, float scale) {
  glm::vec2 polygon[8];
  const int count = FillPolygon(quad.fill, quad.fillAmount, quad.fillOrigin, quad.fillClockwise, polygon);
  if (count < 3) return;
  const UvRect uv = quad.sprite.value_or(white);
  const Placement placement(quad.rect, quad.pivot, quad.rotation, offset, scale);
  ScreenVertex corners[8];
  for (int i = 0; i < count; ++i) {
    ScreenVertex& v = corners[i];
    const glm::vec2 local(quad.rect.x + polygon[i].x * quad.rect.width, quad.rect.y + polygon[i].y * quad.rect.height);
    v.position = placement.Apply(local);
    v.uv = glm::mix(uv.bottomLeft, uv.topRight, polygon[i]);
    PackColour(quad.colour, v.colour);
    PackColour(quad.colour, v.outlineColour);
    v.kind = 0.0f;
    v.outlineEdge = 0.5f;
  }
  AddPolygon(corners, count, quad.clip, offset, scale);
}

float ScreenBatch::GrownTextScale(const ScreenText& text, std::string_view utf8, const Font& font) {
  const bool shrinks = text.shrink && !text.wrap;
  if (text.grow <= 1.0f && !shrinks) return 1.0f;
  // A line keeps to its rectangle's width; wrapped text to its height (it may only break more).
  // A text that did not fit at its authored size stays at that size, unless it shrinks to fit.
  if (!text.wrap) {
    const float width = layout_.Measure(font, utf8, text.pixelSize).x;
    const float most = std::max(text.grow, 1.0f);
    if (width <= 0.0f) return most;
    return std::clamp(text.rect.width / width, shrinks ? 0.0f : 1.0f, most);
  }
  for (const float step : {1.0f, 0.5f}) {
    const float scale = 1.0f + (text.grow - 1.0f) * step;
    if (layout_.Measure(font, utf8, text.pixelSize * scale, text.rect.width).y <= text.rect.height) return scale;
  }
  return 1.0f;
}

void ScreenBatch::AddText(const ScreenText& text, std::string_view utf8, const Font& font, glm::vec2 offset,
                          float scale) {
  if (!font.loaded() || utf8.empty() || text.pixelSize <= 0.0f) return;
  const float pixelSize = text.pixelSize * GrownTextScale(text, utf8, font);
  glyphs_.clear();
  layout_.Layout(font, utf8, TextStyle{pixelSize, text.horizontal, text.vertical, text.wrap}, text.rect, glyphs_);
  const Placement placement(text.rect, text.pivot, text.rotation, offset, scale);

  ScreenVertex base{};
  PackColour(text.colour, base.colour);
  base.kind = text.bold ? 2.0f : 1.0f;
  base.outlineEdge = 0.5f;
  if (text.outlineWidth > 0.0f) {
    // The outline's width in bake pixels, as a drop of the stored distance below the edge value.
    const float bakePixels = text.outlineWidth * font.bakePixelSize() / text.pixelSize;
    const float reach = std::min(bakePixels, font.fieldReach() * 0.9f);
    base.outlineEdge = 0.5f - reach * font.distancePerPixel();
    PackColour(text.outlineColour, base.outlineColour);
  } else {
    PackColour(text.colour, base.outlineColour);
  }
  for (const GlyphQuad& g : glyphs_) {
    const glm::vec2 corners[4] = {g.min, {g.max.x, g.min.y}, g.max, {g.min.x, g.max.y}};
    const glm::vec2 uvs[4] = {g.uv.bottomLeft, {g.uv.topRight.x, g.uv.bottomLeft.y}, g.uv.topRight,
                              {g.uv.bottomLeft.x, g.uv.topRight.y}};
    ScreenVertex v[4];
    for (int i = 0; i < 4; ++i) {
      v[i] = base;
      v[i].position = placement.Apply(corners[i]);
      v[i].uv = uvs[i];
    }
    if (text.clip) {
      AddPolygon(v, 4, text.clip, offset, scale);
    } else {
      vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
  }
}

}  // namespace engine
