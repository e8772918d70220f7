// Text layout: greedy word wrapping, then one pass per line placing glyphs with kerning.
#include "engine/render/text_layout.h"

#include <algorithm>

#include "engine/render/utf8.h"

namespace engine {

// Turns a UTF-8 string into positioned glyph quads by measuring first and placing second. Layout
// calls Measure, which fills lines_ through BreakLines, then walks those byte ranges with the same
// kerning and advance sums as Width, so alignment offsets agree with what is drawn. lines_ is
// shared scratch, overwritten by the next Measure or Layout. Font metrics are scaled by pixel size
// over bake size: 16 over 32 halves them.
float TextLayout::Width(const Font& font, std::string_view utf8, float scale) {
  float width = 0.0f;
  const Glyph* previous = nullptr;
  for (std::size_t i = 0; i < utf8.size();) {
    const Glyph& glyph = font.GlyphFor(utf8::Next(utf8, i));
    if (previous != nullptr) width += font.Kerning(*previous, glyph) * scale;
    width += glyph.advance * scale;
    previous = &glyph;
  }
  return width;
}

void TextLayout::BreakLines(const Font& font, std::string_view utf8, float scale, float maxWidth) {
  lines_.clear();
  const std::size_t n = utf8.size();
  std::size_t lineStart = 0, lineEnd = 0, pos = 0;
  float lineWidth = 0.0f;
  while (pos < n) {
    if (utf8[pos] == '\n') {
      lines_.push_back({lineStart, lineEnd, lineWidth});
      lineStart = lineEnd = ++pos;
      lineWidth = 0.0f;
      continue;
    }
    // The next word with the spaces before it: [pos, wordStart) spaces, [wordStart, wordEnd) word.
    std::size_t wordStart = pos;
    while (wordStart < n && utf8[wordStart] == ' ') ++wordStart;
    std::size_t wordEnd = wordStart;
    while (wordEnd < n && utf8[wordEnd] != ' ' && utf8[wordEnd] != '\n') ++wordEnd;
    // Measured again from the line start, so the spaces and kerning between words are counted.
    const float candidate = Width(font, utf8.substr(lineStart, wordEnd - lineStart), scale);
    // With maxWidth 100, a line of 60 that would grow to 110 is closed at 60 and the word starts
    // the next line, dropping the spaces between. A word too wide by itself stays whole and
    // overflows, as lineEnd still equals lineStart. Trailing spaces never cause a break.
    if (maxWidth > 0.0f && candidate > maxWidth && lineEnd > lineStart && wordEnd > wordStart) {
      lines_.push_back({lineStart, lineEnd, lineWidth});
      lineStart = wordStart;
      lineEnd = wordEnd;
      lineWidth = Width(font, utf8.substr(wordStart, wordEnd - wordStart), scale);
    } else {
      lineEnd = wordEnd;
      lineWidth = candidate;
    }
    pos = wordEnd;
  }
  // Always adds the last line, so empty text gives one empty line and a final '\n' adds a blank
  // one.
  lines_.push_back({lineStart, lineEnd, lineWidth});
}

glm::vec2 TextLayout::Measure(const Font& font, std::string_view utf8, float pixelSize, float maxWidth) {
  if (!font.loaded()) {
    lines_.clear();
    return glm::vec2(0.0f);
  }
  const float scale = pixelSize / font.bakePixelSize();
  BreakLines(font, utf8, scale, maxWidth);
  float width = 0.0f;
  for (const Line& line : lines_) width = std::max(width, line.width);
  // Three lines take one ascent-to-descent span plus two line heights. BreakLines leaves at least
  // one line, so the subtraction cannot wrap.
  const float height = (font.ascent() - font.descent()) * scale +
                       static_cast<float>(lines_.size() - 1) * font.lineHeight() * scale;
  return {width, height};
}

void TextLayout::Layout(const Font& font, std::string_view utf8, const TextStyle& style, const PixelRect& rect,
                        std::vector<GlyphQuad>& out) {
  const glm::vec2 block = Measure(font, utf8, style.pixelSize, style.wrap ? rect.width : 0.0f);
  if (lines_.empty()) return;
  const float scale = style.pixelSize / font.bakePixelSize();
  const float ascent = font.ascent() * scale;
  const float lineHeight = font.lineHeight() * scale;
  const float top = rect.y + rect.height;
  float baseline = top - ascent;
  if (style.vertical == VerticalAlign::Middle) {
    // For a rect from 0 to 100, a block 40 high and an ascent of 15, the block's top is at 70 and
    // the first baseline at 55.
    baseline = rect.y + rect.height * 0.5f + block.y * 0.5f - ascent;
  } else if (style.vertical == VerticalAlign::Bottom) {
    baseline = rect.y + block.y - ascent;
  }
  for (const Line& line : lines_) {
    float penX = rect.x;
    if (style.horizontal == HorizontalAlign::Centre) penX += (rect.width - line.width) * 0.5f;
    if (style.horizontal == HorizontalAlign::Right) penX += rect.width - line.width;
    const std::string_view text = utf8.substr(line.begin, line.end - line.begin);
    const Glyph* previous = nullptr;
    for (std::size_t i = 0; i < text.size();) {
      const Glyph& glyph = font.GlyphFor(utf8::Next(text, i));
      if (previous != nullptr) penX += font.Kerning(*previous, glyph) * scale;
      // Invisible glyphs get no quad but still move the pen.
      if (glyph.visible) {
        const glm::vec2 pen(penX, baseline);
        out.push_back({pen + glyph.boxMin * scale, pen + glyph.boxMax * scale, glyph.uv});
      }
      penX += glyph.advance * scale;
      previous = &glyph;
    }
    baseline -= lineHeight;
  }
}

}  // namespace engine
