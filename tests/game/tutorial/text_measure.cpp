// Text measured with the game's font (see text_measure.h).
#include "tests/game/tutorial/text_measure.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/font.h"
#include "engine/render/text_layout.h"

// Lays out the text with the default font and returns its extent, with the line count in lines;
// the font lives in a static created on the first call, so measuring many texts does not read the
// file again.
glm::vec2 MeasureGameText(const std::string& text, float pixelSize, float maxWidth, std::size_t& lines) {
  static std::unique_ptr<engine::Font> font;
  if (!font) {
    font = std::make_unique<engine::Font>();
    if (!font->Load(engine::kDefaultFontPath, 48.0f)) {
      ADD_FAILURE() << "cannot read " << engine::kDefaultFontPath;
      lines = 0;
      return glm::vec2(0.0f);
    }
  }
  engine::TextLayout layout;
  const glm::vec2 size = layout.Measure(*font, text, pixelSize, maxWidth);
  lines = layout.lineCount();
  return size;
}
