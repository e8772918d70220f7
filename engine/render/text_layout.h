// Lays UTF-8 text out in a rectangle: line breaks at '\n' and, when wrapping, at spaces;
// horizontal and vertical alignment; output as glyph quads in pixels (y up). CPU only.
// Keeps its scratch buffers between calls, so steady use does not allocate.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace engine {

struct TextStyle {
  float pixelSize = 32.0f;
  HorizontalAlign horizontal = HorizontalAlign::Centre;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = false;
};

// One glyph placed on screen: its quad in pixels and the atlas region it shows.
struct GlyphQuad {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  UvRect uv;
};

class TextLayout {
 public:
  // Appends the visible glyphs of utf8 laid out in rect to out (out is not cleared).
  void Layout(const Font& font, std::string_view utf8, const TextStyle& style, const PixelRect& rect,
              std::vector<GlyphQuad>& out);
  // Width and height in pixels of the laid out block; maxWidth <= 0 means no wrapping.
  [[nodiscard]] glm::vec2 Measure(const Font& font, std::string_view utf8, float pixelSize, float maxWidth = 0.0f);
  // Number of lines of the last Layout or Measure.
  [[nodiscard]] std::size_t lineCount() const { return lines_.size(); }

 private:
  struct Line {
    std::size_t begin;  // byte range in the text
    std::size_t end;
    float width;        // pixels
  };
  void BreakLines(const Font& font, std::string_view utf8, float scale, float maxWidth);
  [[nodiscard]] static float Width(const Font& font, std::string_view utf8, float scale);

  std::vector<Line> lines_;
};

}  // namespace engine
