// UTF-8 decoding and text layout against the default font: alignment, wrapping, line breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/screen_batch.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

// Covers the path from bytes to drawn glyphs: decoding UTF-8, laying out lines as glyph quads, and
// fitting text through a screen batch. The layout tests share one font, loaded once for the suite,
// and compare the bounds of the returned quads with the target rect. Those bounds include the
// distance-field margin around the glyphs, so edge checks allow for it. The line count is read
// from the layout object straight after the measurement it belongs to.
TEST(Utf8, DecodesAndRecoversFromBadBytes) {
  const struct {
    std::string bytes;
    std::vector<char32_t> expected;
  } cases[] = {
      {"Ab1", {'A', 'b', '1'}},
      {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},                  // été
      {"\xE2\x82\xAC", {0x20AC}},                                 // euro sign
      {"\xF0\x9F\x8D\x95", {0x1F355}},                            // four bytes
      {"\xC3", {utf8::kReplacement}},                             // truncated at the end
      {"\xC0\xAF" "a", {utf8::kReplacement, utf8::kReplacement, 'a'}},  // overlong
      {"\xED\xA0\x80", {utf8::kReplacement, utf8::kReplacement, utf8::kReplacement}},  // surrogate
      {"\x80z", {utf8::kReplacement, 'z'}},                       // stray continuation
  };
  for (const auto& c : cases) {
    std::vector<char32_t> decoded;
    // Next advances i itself, so it must consume at least one byte even on bad input or this loop
    // would not end. E2 82 AC carries the bits 0x2, 0x02 and 0x2C, which join to 0x20AC; the
    // overlong pair C0 AF yields one replacement per byte.
    for (std::size_t i = 0; i < c.bytes.size();) decoded.push_back(utf8::Next(c.bytes, i));
    EXPECT_EQ(decoded, c.expected) << c.bytes;
  }
}

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    font_ = new Font();
    ASSERT_TRUE(font_->Load(kDefaultFontPath, 32.0f));
  }
  static void TearDownTestSuite() {
    delete font_;
    font_ = nullptr;
  }

  // Collects the quads in a new vector on each call, so results from different alignments can be
  // compared side by side.
  std::vector<GlyphQuad> Lay(std::string_view text, TextStyle style, PixelRect rect) {
    std::vector<GlyphQuad> quads;
    layout_.Layout(*font_, text, style, rect, quads);
    return quads;
  }
  static glm::vec2 Min(const std::vector<GlyphQuad>& quads) {
    // Starts beyond any real coordinate so that the first quad replaces it; an empty list returns
    // this starting value.
    glm::vec2 m(1e9f);
    for (const GlyphQuad& q : quads) m = glm::min(m, q.min);
    return m;
  }
  static glm::vec2 Max(const std::vector<GlyphQuad>& quads) {
    glm::vec2 m(-1e9f);
    for (const GlyphQuad& q : quads) m = glm::max(m, q.max);
    return m;
  }

  static Font* font_;
  TextLayout layout_;
};
Font* TextLayoutTest::font_ = nullptr;

TEST_F(TextLayoutTest, MissingFontIsReportedNotFatal) {
  // Created before Load so that the error is logged while the capture exists.
  LogCapture capture;
  Font font;
  EXPECT_FALSE(font.Load("tests/no/such/font.ttf"));
  EXPECT_FALSE(font.loaded());
  EXPECT_TRUE(capture.Contains("tests/no/such/font.ttf", LogLevel::Error));
  std::vector<GlyphQuad> quads;
  // An unloaded font must produce no quads, so text simply does not appear.
  layout_.Layout(font, "abc", {}, {0, 0, 100, 100}, quads);
  EXPECT_TRUE(quads.empty());
}

TEST_F(TextLayoutTest, OneQuadPerVisibleCharacterAndLatin1Covered) {
  // Four characters in five bytes: the two bytes of é make one quad.
  EXPECT_EQ(Lay("a b\xC3\xA9", {}, {0, 0, 200, 50}).size(), 3u);  // the space has no quad
  EXPECT_TRUE(font_->GlyphFor(0xE9).visible);
  EXPECT_TRUE(font_->GlyphFor('7').visible);
  // Outside Latin-1 falls back to '?'.
  EXPECT_EQ(&font_->GlyphFor(0x20AC), &font_->GlyphFor('?'));
}

TEST_F(TextLayoutTest, HorizontalAlignmentPlacesTheLineInTheRect) {
  const PixelRect rect{100, 0, 400, 60};
  const auto left = Lay("Coins", {24, HorizontalAlign::Left, VerticalAlign::Middle, false}, rect);
  const auto centre = Lay("Coins", {24, HorizontalAlign::Centre, VerticalAlign::Middle, false}, rect);
  const auto right = Lay("Coins", {24, HorizontalAlign::Right, VerticalAlign::Middle, false}, rect);
  const float width = Max(left).x - Min(left).x;
  // Glyph boxes reach past the ink by the distance-field margin.
  const float margin = font_->fieldReach() * 24.0f / font_->bakePixelSize() + 2.0f;
  // The field's reach is measured at the bake size, so the margin scales it to the 24-pixel text
  // and adds 2 pixels of slack.
  EXPECT_NEAR(Min(left).x, rect.x, margin);
  EXPECT_NEAR(Max(right).x, rect.x + rect.width, margin);
  // The rect runs from 100 to 500, so the line's middle should be near 300. The margins on both
  // sides largely cancel, which allows a tighter tolerance.
  EXPECT_NEAR((Min(centre).x + Max(centre).x) * 0.5f, rect.x + rect.width * 0.5f, 3.0f);
  // Alignment may move the line but must not change its width.
  EXPECT_NEAR(Max(centre).x - Min(centre).x, width, 0.01f);
}

TEST_F(TextLayoutTest, VerticalAlignmentPlacesTheBlockInTheRect) {
  const PixelRect rect{0, 100, 300, 200};
  const float size = 30.0f;
  const auto top = Lay("Hg", {size, HorizontalAlign::Left, VerticalAlign::Top, false}, rect);
  const auto middle = Lay("Hg", {size, HorizontalAlign::Left, VerticalAlign::Middle, false}, rect);
  const auto bottom = Lay("Hg", {size, HorizontalAlign::Left, VerticalAlign::Bottom, false}, rect);
  // Glyph boxes include the distance-field margin; compare the glyphs' ink-free box edges loosely.
  const float margin = font_->fieldReach() * size / font_->bakePixelSize() + 2.0f;
  // Y grows upwards: the rect spans 100 to 300, so top-aligned text ends near 300 and
  // bottom-aligned text starts near 100.
  EXPECT_NEAR(Max(top).y, rect.y + rect.height, margin);
  EXPECT_NEAR(Min(bottom).y, rect.y, margin);
  EXPECT_NEAR((Min(middle).y + Max(middle).y) * 0.5f, rect.y + rect.height * 0.5f, margin);
  EXPECT_GT(Min(top).y, Min(middle).y);
  EXPECT_GT(Min(middle).y, Min(bottom).y);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
  const std::string text = "serve every customer before the timer runs out";
  const float oneLine = layout_.Measure(*font_, text, 20.0f).x;
  ASSERT_EQ(layout_.lineCount(), 1u);
  // Two lines of this width hold only about 80% of the text, so at least three are needed.
  const float maxWidth = oneLine / 2.5f;
  const glm::vec2 wrapped = layout_.Measure(*font_, text, 20.0f, maxWidth);
  EXPECT_GE(layout_.lineCount(), 3u);
  EXPECT_LE(wrapped.x, maxWidth);
  // A word longer than the width keeps its own line rather than vanishing.
  (void)layout_.Measure(*font_, "a extraordinarily b", 20.0f, 30.0f);
  EXPECT_EQ(layout_.lineCount(), 3u);
  // Explicit line breaks, including an empty line.
  (void)layout_.Measure(*font_, "one\n\nthree", 20.0f);
  EXPECT_EQ(layout_.lineCount(), 3u);
  const auto quads = Lay("one\n\nthree", {20, HorizontalAlign::Left, VerticalAlign::Top, false}, {0, 0, 500, 500});
  // Three glyphs for "one" and five for "three"; the line breaks and the empty line add none.
  EXPECT_EQ(quads.size(), 8u);
}

// A shrinking line is drawn no wider than its box.
TEST_F(TextLayoutTest, LargerTextGrowsOnlyWhereItStillFitsAndAShrinkingLineFitsItsBox) {
  const std::string text = "Settings";
  const float authored = layout_.Measure(*font_, text, 40.0f).x;
  // Width of the glyphs a batch draws for the text in rect.
  const auto drawnWidth = [&](PixelRect rect, float grow, bool wrap = false, bool shrink = false) {
    // A new batch for each call, so its vertices belong to this text alone.
    ScreenBatch batch;
    ScreenText t;
    t.rect = rect;
    t.pixelSize = 40.0f;
    t.wrap = wrap;
    t.grow = grow;
    t.shrink = shrink;
    batch.AddText(t, text, *font_);
    float lo = 1e9f, hi = -1e9f;
    for (const ScreenVertex& v : batch.vertices()) {
      lo = std::min(lo, v.position.x);
      hi = std::max(hi, v.position.x);
    }
    return hi - lo;
  };
  // The baseline is a drawn width, not the measured one, because drawn quads include the glyph
  // margin. Dividing by it leaves only the change in size.
  const float plain = drawnWidth({0, 0, authored * 3.0f, 200}, 1.0f);
  struct Case {
    const char* what;
    PixelRect rect;
    bool wrap;
    // At 1.1 times the authored width, a requested growth of 1.25 stops at 1.1. At 0.8 the text
    // keeps its size unless shrink is set, and with shrink a box of 0.6 gives 0.6.
    float expected;  // drawn width against the authored one
    // Rows that leave out the last two values get no shrinking and a requested growth of 1.25.
    bool shrink = false;
    float grow = 1.25f;
  } cases[] = {
      {"room to spare: the full growth", {0, 0, authored * 3.0f, 200}, false, 1.25f},
      {"a box a little wider: as much as fits", {0, 0, authored * 1.1f, 200}, false, 1.1f},
      {"a box already too narrow: as authored", {0, 0, authored * 0.8f, 200}, false, 1.0f},
      {"wrapped in a box too low for more lines: as authored", {0, 0, authored * 1.05f, 41}, true, 1.0f},
      {"shrinking, too narrow: down to the box", {0, 0, authored * 0.6f, 200}, false, 0.6f, true},
      {"shrinking, too narrow, not larger: down to the box", {0, 0, authored * 0.6f, 200}, false, 0.6f, true, 1.0f},
      {"shrinking, room to spare: the growth still", {0, 0, authored * 3.0f, 200}, false, 1.25f, true},
      {"shrinking, room to spare, not larger: as authored", {0, 0, authored * 3.0f, 200}, false, 1.0f, true, 1.0f},
  };
  for (const Case& c : cases) {
    // The tolerance of 0.04 is narrow enough to tell 1.0, 1.1 and 1.25 apart.
    EXPECT_NEAR(drawnWidth(c.rect, c.grow, c.wrap, c.shrink) / plain, c.expected, 0.04f) << c.what;
  }
}

}  // namespace
}  // namespace engine
