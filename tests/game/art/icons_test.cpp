// The art covers every sprite the content names, and the rasteriser's edges are smooth and in place.
#include "game/art/icons.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace {

TEST(GameArt, EverySpriteTheContentNamesIsDrawn) {
  // Any field whose name ends in "sprite"/"Sprite" with a non-empty string value.
  const std::regex field(R"re("[A-Za-z]*[sS]prite"\s*:\s*"([^"]+)")re");
  std::set<std::string> missing;
  int seen = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("content")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), field), end; it != end; ++it) {
      ++seen;
      art::Bitmap bitmap(art::kIconSize, art::kIconSize);
      if (!art::DrawSprite((*it)[1].str(), bitmap)) missing.insert(entry.path().string() + ": " + (*it)[1].str());
    }
  }
  EXPECT_GT(seen, 0);
  for (const std::string& m : missing) ADD_FAILURE() << "no icon for " << m;
}

TEST(GameArt, ShapesCoverTheirInsideAndBlendTheirEdge) {
  art::Bitmap bitmap(32, 32);
  bitmap.FillCircle({16, 16}, 8, art::Hex(0xff0000));
  EXPECT_FLOAT_EQ(bitmap.At(16, 16).a, 1.0f);
  EXPECT_FLOAT_EQ(bitmap.At(2, 2).a, 0.0f);
  const float edge = bitmap.At(23, 15).a;  // pixel centre 23.5 lies half a pixel inside the rim
  EXPECT_GT(edge, 0.2f);
  EXPECT_LT(edge, 1.0f);
  EXPECT_FALSE(art::DrawSprite("icons/not_a_thing", bitmap));
}

}  // namespace
