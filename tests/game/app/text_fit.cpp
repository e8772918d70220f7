// text_fit (see text_fit.h).
#include "tests/game/app/text_fit.h"

#include <algorithm>

#include "engine/present/ui_flatten.h"
#include "engine/render/font.h"
#include "engine/render/screen_batch.h"
#include "engine/render/text_layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_draw_walk.h"
#include "game/art/icons.h"

namespace text_fit {
namespace {

constexpr float kSlack = 1.0f;  // pixels: rounding of the layout
// Canvas units (about 10 px on a tall phone): a text that shrinks to fit its box is read no smaller.
constexpr float kReadable = 26.0f;

// The renderer's two faces.
struct Fonts {
  engine::Font plain, bold;
  Fonts() {
    plain.Load(engine::kDefaultFontPath, 48.0f);
    bold.Load(engine::kDefaultBoldFontPath, 48.0f);
  }
};

}  // namespace

std::vector<std::string> TextsOutOfTheirBoxes(const engine::Scene& scene) {
  std::vector<std::string> out;
  static const Fonts fonts;
  engine::ScreenBatch batch;
  engine::TextLayout layout;
  engine::UiDrawWalk walk;
  engine::FlatUi ui;
  engine::FlattenUi(scene, walk, ui);
  for (const engine::FlatGraphic& g : ui.graphics) {
    const engine::FlatCanvas& canvas = ui.canvases[g.canvas];
    if (g.kind != engine::FlatGraphic::Kind::Text || canvas.world || g.text.empty() || g.colour.a < 0.05f) continue;
    const float ppu = canvas.pixelsPerUnit;
    const glm::vec2 size = g.size * ppu, centre = g.centre * ppu;
    // Inside a scroll view, a text only partly shown is scrolled, not clipped by its box.
    if (g.clipped && (g.centre.x - g.size.x / 2 < g.clipMin.x - 0.5f || g.centre.x + g.size.x / 2 > g.clipMax.x + 0.5f ||
                      g.centre.y - g.size.y / 2 < g.clipMin.y - 0.5f || g.centre.y + g.size.y / 2 > g.clipMax.y + 0.5f))
      continue;
    engine::ScreenText t;
    t.rect = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    t.pixelSize = g.fontSize * ppu;
    t.grow = engine::screen().textScale();
    t.wrap = g.wrap;
    t.shrink = g.shrink;
    const engine::Font& font = g.bold ? fonts.bold : fonts.plain;
    const float drawn = t.pixelSize * batch.GrownTextScale(t, g.text, font);
    const glm::vec2 used = layout.Measure(font, g.text, drawn, g.wrap ? size.x : 0.0f);
    // A line's height holds its leading above and below the letters: a box may trim some of it.
    if (used.x > size.x + kSlack || used.y > size.y + std::max(kSlack, drawn * 0.12f)) {
      out.push_back("\"" + std::string(g.text) + "\" needs " + std::to_string(static_cast<int>(used.x)) + "x" +
                    std::to_string(static_cast<int>(used.y)) + " px in a box of " +
                    std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)));
    }
    // A text that shrinks to fit keeps a size one reads.
    if (g.shrink && drawn < t.pixelSize - 0.01f && drawn < kReadable * ppu)
      out.push_back("\"" + std::string(g.text) + "\" shrinks to " + std::to_string(static_cast<int>(drawn / ppu)) +
                    " units to fit its box: too small to read");
    // And the box itself is on the screen.
    const glm::vec2 screen = engine::screen().size();
    if (t.rect.x < -kSlack || t.rect.y < -kSlack || t.rect.x + size.x > screen.x + kSlack ||
        t.rect.y + size.y > screen.y + kSlack)
      out.push_back("\"" + std::string(g.text) + "\" lies partly off the screen");
  }
  return out;
}

glm::vec2 DrawnSize(const std::string& text, float pixelSize, bool bold, bool wrap, bool shrink, glm::vec2 box, float grow) {
  static const Fonts fonts;
  engine::ScreenBatch batch;
  engine::TextLayout layout;
  engine::ScreenText t;
  t.rect = {0, 0, box.x, box.y};
  t.pixelSize = pixelSize;
  t.grow = grow;
  t.wrap = wrap;
  t.shrink = shrink;
  const engine::Font& font = bold ? fonts.bold : fonts.plain;
  return layout.Measure(font, text, pixelSize * batch.GrownTextScale(t, text, font), wrap ? box.x : 0.0f);
}

float DotCircle() { return art::kDotRadius / (static_cast<float>(art::kIconSize) / 2.0f); }

}  // namespace text_fit
