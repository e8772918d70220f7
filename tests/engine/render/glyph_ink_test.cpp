// Every glyph the game can show, drawn through the renderer offscreen in both faces of the font
// (plain and bold) at the sizes the interface uses, compared with the face's own outline
// rasterised by stb_truetype at that size: each
// separate piece of the outline (the dot of an "i", the accent of an "é") must come out inked, and
// the drawing must keep the outline's pieces and holes apart (no gap or eye filled in).
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

constexpr glm::ivec2 kSize{1024, 1024};
// Text sizes in pixels from the smallest label on a small phone to the largest title.
constexpr float kSizes[] = {16, 20, 24, 30, 36, 44, 52, 64, 80, 96};

// Code points of Latin-1 as UTF-8.
std::string Utf8Of(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

// A mask of the framebuffer: true where a pixel counts as ink. Rows from the bottom.
using Mask = std::vector<char>;

// Counts the pieces of a mask inside a box: 8-connected runs of ink, or 4-connected runs of
// background that do not touch the box's border (holes). label, when given, gets each pixel's
// piece (-1 for none).
int CountPieces(const Mask& mask, glm::ivec2 lo, glm::ivec2 hi, bool ink, std::vector<int>* label = nullptr) {
  const int w = hi.x - lo.x, h = hi.y - lo.y;
  std::vector<int> own;
  std::vector<int>& ids = label ? *label : own;
  ids.assign(static_cast<size_t>(w * h), -1);
  std::vector<glm::ivec2> stack;
  const auto at = [&](int x, int y) { return mask[static_cast<size_t>((lo.y + y) * kSize.x + lo.x + x)] != 0; };
  int count = 0, next = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y) != ink || ids[static_cast<size_t>(y * w + x)] != -1) continue;
      bool touchesBorder = false;
      const int id = next++;
      stack.push_back({x, y});
      ids[static_cast<size_t>(y * w + x)] = id;
      while (!stack.empty()) {
        const glm::ivec2 p = stack.back();
        stack.pop_back();
        if (p.x == 0 || p.y == 0 || p.x == w - 1 || p.y == h - 1) touchesBorder = true;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (!ink && dx != 0 && dy != 0)) continue;
            const int nx = p.x + dx, ny = p.y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const size_t i = static_cast<size_t>(ny * w + nx);
            if (at(nx, ny) != ink || ids[i] != -1) continue;
            ids[i] = id;
            stack.push_back({nx, ny});
          }
        }
      }
      // The open background around the glyph is no hole.
      if (ink || !touchesBorder) ++count;
    }
  }
  return count;
}

class GlyphInk : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    context_ = OffscreenContext::Create(kSize, 0).release();
    if (!context_) return;
    renderer_ = new Renderer();
    if (!renderer_->Initialise()) return;
    for (const bool bold : {false, true}) {
      std::ifstream in(bold ? kDefaultBoldFontPath : kDefaultFontPath, std::ios::binary);
      auto& file = files_[bold ? 1 : 0];
      file = new std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      if (file->empty() || !stbtt_InitFont(&info_[bold ? 1 : 0], file->data(), stbtt_GetFontOffsetForIndex(file->data(), 0)))
        file->clear();
    }
  }
  static void TearDownTestSuite() {
    delete renderer_;
    delete context_;
    for (auto*& file : files_) {
      delete file;
      file = nullptr;
    }
    renderer_ = nullptr;
    context_ = nullptr;
  }
  void SetUp() override {
    if (!context_) GTEST_SKIP() << "no EGL offscreen context";
    ASSERT_TRUE(renderer_->font(false).loaded() && renderer_->font(true).loaded());
    ASSERT_FALSE(files_[0]->empty()) << kDefaultFontPath;
    ASSERT_FALSE(files_[1]->empty()) << kDefaultBoldFontPath;
    context_->Bind();
  }

  // One glyph placed in its cell: the cell, and the pen on the baseline (pixels, y up).
  struct Placed {
    char32_t codepoint;
    glm::ivec2 lo, hi;
    glm::vec2 pen;
  };

  // How many cells of a text size fit on the framebuffer.
  static size_t CellsPerPage(float pixelSize) {
    const int cells = static_cast<int>(static_cast<float>(kSize.x) / CellSide(pixelSize));
    return static_cast<size_t>(cells * cells);
  }
  static float CellSide(float pixelSize) { return std::ceil(pixelSize * 1.6f); }

  // Draws the code points in a grid of cells at pixelSize (at most CellsPerPage) and returns where each landed; the
  // drawn ink is left in drawn_ and the outline's own ink in thin_, half_ and full_.
  std::vector<Placed> DrawGrid(const std::vector<char32_t>& codepoints, float pixelSize, bool bold) {
    const Font& font = renderer_->font(bold);
    const stbtt_fontinfo& info = info_[bold ? 1 : 0];
    const float cell = CellSide(pixelSize);
    DrawList list;
    list.clearColour = {1, 1, 1, 1};
    std::vector<Placed> placed;
    TextLayout layout;
    std::vector<GlyphQuad> quads;
    const int perRow = static_cast<int>(static_cast<float>(kSize.x) / cell);
    for (size_t i = 0; i < codepoints.size(); ++i) {
      const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
      const glm::vec2 origin(static_cast<float>(col) * cell, static_cast<float>(kSize.y) - static_cast<float>(row + 1) * cell);
      const std::string utf8 = Utf8Of(codepoints[i]);
      ScreenText text;
      text.rect = {origin.x, origin.y, cell, cell};
      text.pixelSize = pixelSize;
      text.colour = {0, 0, 0, 1};
      text.bold = bold;
      list.AddText(text, utf8);
      quads.clear();
      layout.Layout(font, utf8, TextStyle{pixelSize, text.horizontal, text.vertical, false}, text.rect, quads);
      if (quads.size() != 1) continue;
      const Glyph& glyph = font.GlyphFor(codepoints[i]);
      const glm::vec2 pen = quads[0].min - glyph.boxMin * (pixelSize / font.bakePixelSize());
      placed.push_back({codepoints[i], glm::ivec2(origin), glm::ivec2(origin + glm::vec2(cell)), pen});
    }
    renderer_->Draw(list, kSize);
    const std::vector<std::uint8_t> pixels = context_->ReadPixels();
    drawn_.assign(static_cast<size_t>(kSize.x * kSize.y), 0);
    for (size_t p = 0; p < drawn_.size(); ++p) drawn_[p] = pixels[p * 4] < 128 ? 1 : 0;

    // The font's own outline at the same size and pen position, rasterised by stb_truetype.
    thin_.assign(drawn_.size(), 0);
    half_.assign(drawn_.size(), 0);
    full_.assign(drawn_.size(), 0);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelSize);
    for (const Placed& g : placed) {
      const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(g.codepoint));
      const float penDown = static_cast<float>(kSize.y) - g.pen.y;  // baseline, y down
      const float shiftX = g.pen.x - std::floor(g.pen.x), shiftY = penDown - std::floor(penDown);
      int w = 0, h = 0, x0 = 0, y0 = 0;
      unsigned char* bitmap =
          stbtt_GetGlyphBitmapSubpixel(&info, scale, scale, shiftX, shiftY, index, &w, &h, &x0, &y0);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const int sx = static_cast<int>(std::floor(g.pen.x)) + x0 + x;
          const int sy = kSize.y - 1 - (static_cast<int>(std::floor(penDown)) + y0 + y);
          if (sx < 0 || sy < 0 || sx >= kSize.x || sy >= kSize.y) continue;
          const unsigned char coverage = bitmap[y * w + x];
          thin_[static_cast<size_t>(sy * kSize.x + sx)] |= coverage >= 192 ? 1 : 0;
          half_[static_cast<size_t>(sy * kSize.x + sx)] |= coverage >= 128 ? 1 : 0;
          full_[static_cast<size_t>(sy * kSize.x + sx)] |= coverage >= 64 ? 1 : 0;
        }
      }
      stbtt_FreeBitmap(bitmap, nullptr);
    }
    return placed;
  }

  // Empty when the glyph came out whole; otherwise what went wrong. The outline is taken at three
  // coverages, so that an edge pixel may go either way: its thin ink (covered at least 3/4), its
  // half ink and its full ink (covered at least 1/4).
  std::string Compare(const Placed& g) const {
    std::vector<int> piece;
    const int fullPieces = CountPieces(full_, g.lo, g.hi, true, &piece);
    const int w = g.hi.x - g.lo.x;
    // Each piece of the outline must be inked (a thin stroke of a small size comes out thinner
    // than its full ink, so a quarter of it is enough; a lost dot has none).
    for (int p = 0; p < fullPieces; ++p) {
      int size = 0, inked = 0;
      for (size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] != p) continue;
        ++size;
        const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
        if (drawn_[static_cast<size_t>((g.lo.y + y) * kSize.x + g.lo.x + x)]) ++inked;
      }
      if (inked * 4 < size) return "piece " + std::to_string(p) + " of the outline is missing";
    }
    // Pieces the outline keeps apart stay apart, and no stroke breaks.
    const int drawnPieces = CountPieces(drawn_, g.lo, g.hi, true);
    const int most = std::max({fullPieces, CountPieces(half_, g.lo, g.hi, true), CountPieces(thin_, g.lo, g.hi, true)});
    if (drawnPieces < fullPieces || drawnPieces > most)
      return std::to_string(drawnPieces) + " pieces drawn, the outline has " + std::to_string(fullPieces) +
             (most > fullPieces ? " to " + std::to_string(most) : "");
    // Holes (the eye of an "e") stay open. At small sizes the outline's own holes may close at
    // one coverage and open at the other, so the lower count is what must stay; a pinhole more
    // where two strokes meet is no fault.
    const int drawnHoles = CountPieces(drawn_, g.lo, g.hi, false);
    const int fullHoles = CountPieces(full_, g.lo, g.hi, false);
    const int thinHoles = CountPieces(thin_, g.lo, g.hi, false);
    if (drawnHoles < std::min(fullHoles, thinHoles))
      return std::to_string(drawnHoles) + " holes drawn, the outline has " + std::to_string(std::min(fullHoles, thinHoles));
    return {};
  }

  static OffscreenContext* context_;
  static Renderer* renderer_;
  static std::vector<unsigned char>* files_[2];  // plain, bold
  static stbtt_fontinfo info_[2];
  Mask drawn_, thin_, half_, full_;
};
OffscreenContext* GlyphInk::context_ = nullptr;
Renderer* GlyphInk::renderer_ = nullptr;
std::vector<unsigned char>* GlyphInk::files_[2] = {};
stbtt_fontinfo GlyphInk::info_[2] = {};

TEST_F(GlyphInk, EveryGlyphOfBothFacesIsDrawnWholeAtEverySize) {
  std::vector<char32_t> codepoints;
  for (char32_t c = 0x21; c <= 0x7E; ++c) codepoints.push_back(c);
  for (char32_t c = 0xC0; c <= 0xFF; ++c) codepoints.push_back(c);
  int faults = 0;
  for (const bool bold : {false, true}) {
    for (const float size : kSizes) {
      for (size_t first = 0; first < codepoints.size(); first += CellsPerPage(size)) {
      const size_t end = std::min(codepoints.size(), first + CellsPerPage(size));
      for (const Placed& g : DrawGrid({codepoints.begin() + first, codepoints.begin() + end}, size, bold)) {
        const std::string fault = Compare(g);
        if (fault.empty()) continue;
        ADD_FAILURE() << "\"" << Utf8Of(g.codepoint) << "\" (U+" << std::hex << static_cast<int>(g.codepoint) << std::dec << ") at "
                      << size << " px" << (bold ? " bold" : "") << ": " << fault;
        if (++faults > 40) return;
      }
      }
    }
  }
}

}  // namespace
}  // namespace engine
