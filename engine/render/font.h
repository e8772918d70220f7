// A TrueType font baked into a signed-distance-field atlas for Latin-1 (U+0020..U+00FF), so one
// atlas draws crisp text at any pixel size and can grow an outline. CPU only: the renderer uploads
// the atlas; layout code reads the metrics. Relies on stb_truetype; a bake is kept in the bake
// cache (bake_cache.h) when the app set one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// The game's two faces: plain texts and bold ones (titles, buttons, counters).
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// One baked glyph. Metrics are in atlas pixels at the bake size, y up from the baseline.
struct Glyph {
  float advance = 0.0f;
  glm::vec2 boxMin{0.0f};  // bottom-left of the glyph's quad relative to the pen on the baseline
  glm::vec2 boxMax{0.0f};
  UvRect uv;               // where the quad's corners sample the atlas
  int glyphIndex = 0;      // the font's own glyph number, for kerning
  bool visible = false;    // false for spaces and controls (advance only)
};

class Font {
 public:
  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Reads the font file and bakes the atlas at bakePixelSize (>= 8). On failure logs the path and
  // the reason, returns false and leaves the font empty (loaded() false).
  bool Load(const std::string& path, float bakePixelSize = 48.0f);
  [[nodiscard]] bool loaded() const { return loaded_; }

  // The glyph for a code point; code points outside the baked range give '?'.
  [[nodiscard]] const Glyph& GlyphFor(char32_t codepoint) const;
  // Extra advance between two glyphs (usually negative), in bake pixels.
  [[nodiscard]] float Kerning(const Glyph& left, const Glyph& right) const;

  [[nodiscard]] float bakePixelSize() const { return bakeSize_; }
  [[nodiscard]] float ascent() const { return ascent_; }        // bake pixels above the baseline
  [[nodiscard]] float descent() const { return descent_; }      // bake pixels below, negative
  [[nodiscard]] float lineHeight() const { return lineHeight_; }
  // Change of the stored distance (0..1) per bake pixel; 0.5 is the glyph's edge.
  [[nodiscard]] float distancePerPixel() const;
  // Reach of the distance field beyond a glyph's edge, in bake pixels.
  [[nodiscard]] float fieldReach() const;

  // The atlas: one byte per texel, rows from the top, width * height bytes.
  [[nodiscard]] int atlasWidth() const { return atlasWidth_; }
  [[nodiscard]] int atlasHeight() const { return atlasHeight_; }
  [[nodiscard]] const std::vector<std::uint8_t>& atlasPixels() const { return atlas_; }

 private:
  // The cached field and glyphs of a bake with this key; false (nothing changed) when absent.
  bool RestoreBake(const std::string& name, std::uint64_t key);
  void StoreBake(const std::string& name, std::uint64_t key) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;  // the parsed font, kept for kerning
  bool loaded_ = false;
  float bakeSize_ = 0.0f;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineHeight_ = 0.0f;
  std::array<Glyph, 256> glyphs_{};
  int atlasWidth_ = 0;
  int atlasHeight_ = 0;
  std::vector<std::uint8_t> atlas_;
};

}  // namespace engine
