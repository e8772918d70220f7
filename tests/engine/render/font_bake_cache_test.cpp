// The font's baked distance field kept between runs: each face under its own entry, so loading
// the plain and the bold face one after the other finds both bakes on the next start.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/bake_cache.h"
#include "engine/render/font.h"

namespace engine {
namespace {

constexpr const char* kPlain = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TEST(FontBakeCache, EachFaceKeepsItsOwnEntryAndFindsItAgain) {
  if (!std::filesystem::exists(kPlain) || !std::filesystem::exists(kBold)) GTEST_SKIP() << "no DejaVu fonts";
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("brigade-font-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(folder);
  SetBakeCacheFolder(folder.string());
  Font first, second;
  ASSERT_TRUE(first.Load(kPlain, 32.0f));
  ASSERT_TRUE(second.Load(kBold, 32.0f));
  EXPECT_TRUE(std::filesystem::exists(folder / "font-field-DejaVuSans.bin"));
  EXPECT_TRUE(std::filesystem::exists(folder / "font-field-DejaVuSans-Bold.bin"));

  // The next start: both faces restore their own field (same atlas as the bake), and neither
  // entry is rewritten by the other face.
  const auto plainTime = std::filesystem::last_write_time(folder / "font-field-DejaVuSans.bin");
  Font plainAgain, boldAgain;
  ASSERT_TRUE(plainAgain.Load(kPlain, 32.0f));
  ASSERT_TRUE(boldAgain.Load(kBold, 32.0f));
  EXPECT_EQ(plainAgain.atlasPixels(), first.atlasPixels());
  EXPECT_EQ(boldAgain.atlasPixels(), second.atlasPixels());
  EXPECT_NE(plainAgain.atlasPixels(), boldAgain.atlasPixels());
  EXPECT_EQ(std::filesystem::last_write_time(folder / "font-field-DejaVuSans.bin"), plainTime);
  SetBakeCacheFolder("");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
