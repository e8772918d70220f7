// Turns screen quads (with partial fills and rotation) and texts into triangles of one vertex
// format, in submission order, so a whole overlay draws with one buffer and one call.
// CPU only; buffers are kept between frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/text_layout.h"

namespace engine {

struct ScreenVertex {
  glm::vec2 position;           // pixels, origin bottom-left
  glm::vec2 uv;
  std::uint8_t colour[4];       // straight alpha
  std::uint8_t outlineColour[4];
  float kind;                   // 0: sprite texture, 1: plain font's distance field, 2: bold font's
  float outlineEdge;            // distance value where a text's outline ends; 0.5 without outline
};

class ScreenBatch {
 public:
  // Forgets the last frame's triangles.
  void Clear() { vertices_.clear(); }
  // Adds a quad placed at offset + rect * scale; white is the sprite region used without a sprite.
  void AddQuad(const ScreenQuad& quad, const UvRect& white, glm::vec2 offset = glm::vec2(0.0f), float scale = 1.0f);
  // Adds a text placed at offset + rect * scale, in font (the plain face, or the bold one when
  // text.bold). Does nothing if that font is not loaded.
  void AddText(const ScreenText& text, std::string_view utf8, const Font& font, glm::vec2 offset = glm::vec2(0.0f),
               float scale = 1.0f);

  // Triangles, three vertices each.
  [[nodiscard]] const std::vector<ScreenVertex>& vertices() const { return vertices_; }

  // How much of text.grow the text can take and still fit its rectangle (1 when none), or below
  // 1 for a shrinking line wider than its rectangle: the text is drawn at pixelSize times this.
  float GrownTextScale(const ScreenText& text, std::string_view utf8, const Font& font);

 private:
  // Appends a convex polygon (at most 8 points) as a fan, cut to clip when given.
  void AddPolygon(const ScreenVertex* polygon, int count, const std::optional<PixelRect>& clip, glm::vec2 offset,
                  float scale);

  std::vector<ScreenVertex> vertices_;
  std::vector<GlyphQuad> glyphs_;
  TextLayout layout_;
};

// The shown part of a unit square [0,1]^2 for a fill, as a convex polygon to draw as a fan from
// its first point. Writes at most 8 points to out and returns how many (0 when nothing shows).
int FillPolygon(FillMethod method, float amount, FillOrigin origin, bool clockwise, glm::vec2 out[8]);

}  // namespace engine
