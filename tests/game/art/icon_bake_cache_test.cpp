// The drawn icons kept between runs: the next start of the same build reads them back (the same
// atlas), and another build (a new stamp) draws them again and replaces the entry. Put in in two
// parts (the first screen's icons, then the rest a few at a time), drawn or read back, the atlas
// ends the same, and a drawing is kept only once the last icon is in.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/bake_cache.h"
#include "engine/render/sprite_atlas.h"
#include "game/art/icons.h"

namespace {

// The key an entry was stored with (after the file's four-letter mark).
std::uint64_t StoredKey(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::uint64_t key = 0;
  if (bytes.size() >= 12) std::memcpy(&key, bytes.data() + 4, sizeof key);
  return key;
}

TEST(IconBakeCache, SameBuildReadsTheDrawingBackAndANewBuildRedrawsIt) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("brigade-icon-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(folder);
  engine::SetBakeCacheFolder(folder.string());
  engine::SetBuildStamp("build-one");
  const std::filesystem::path entry = folder / "icons.bin";

  engine::SpriteAtlas drawn;
  ASSERT_TRUE(art::BuildGameAtlas(drawn));
  ASSERT_TRUE(std::filesystem::exists(entry));
  const std::uint64_t firstKey = StoredKey(entry);
  const auto firstTime = std::filesystem::last_write_time(entry);

  engine::SpriteAtlas restored;
  ASSERT_TRUE(art::BuildGameAtlas(restored));
  EXPECT_EQ(restored.pixels(), drawn.pixels());
  EXPECT_EQ(std::filesystem::last_write_time(entry), firstTime);

  engine::SetBuildStamp("build-two");
  engine::SpriteAtlas redrawn;
  ASSERT_TRUE(art::BuildGameAtlas(redrawn));
  EXPECT_NE(StoredKey(entry), firstKey);
  EXPECT_EQ(redrawn.pixels(), drawn.pixels());

  engine::SetBuildStamp("");
  engine::SetBakeCacheFolder("");
  std::filesystem::remove_all(folder);
}

TEST(IconBakeCache, IconsDrawnAfterTheFirstScreenEndInTheSameAtlasAndAreKeptOnceAllAreIn) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("brigade-icon-parts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(folder);
  engine::SpriteAtlas whole;
  ASSERT_TRUE(art::BuildGameAtlas(whole));
  engine::SetBakeCacheFolder(folder.string());
  engine::SetBuildStamp("build-parts");
  const std::filesystem::path entry = folder / "icons.bin";

  engine::SpriteAtlas atlas;
  art::IconAtlasBaker baker;
  ASSERT_TRUE(baker.Begin(atlas, {"logo", "not-an-icon"}));
  EXPECT_FALSE(baker.done());
  const auto logo = atlas.Find("logo");
  const auto heart = atlas.Find("heart");
  ASSERT_TRUE(logo && heart);
  EXPECT_EQ(logo->bottomLeft, whole.Find("logo")->bottomLeft) << "every icon has its place from the start";
  EXPECT_NE(atlas.pixels(), whole.pixels());
  std::vector<engine::TexelRect> changed;
  baker.DrawMore(0.0, changed);
  EXPECT_EQ(changed.size(), 1u) << "one icon at least, and no more once the time is up";
  EXPECT_FALSE(std::filesystem::exists(entry)) << "kept before the last icon was in";
  while (!baker.done()) baker.DrawMore(50.0, changed);
  EXPECT_EQ(changed.size(), art::SpriteNames().size() - 1);
  EXPECT_EQ(atlas.pixels(), whole.pixels());
  EXPECT_EQ(atlas.Find("heart")->bottomLeft, heart->bottomLeft);
  ASSERT_TRUE(std::filesystem::exists(entry));

  // The next start reads the drawing back: the first screen's icon at once, the rest after it,
  // and nothing is written again.
  const auto keptTime = std::filesystem::last_write_time(entry);
  engine::SpriteAtlas next;
  art::IconAtlasBaker again;
  ASSERT_TRUE(again.Begin(next, {"logo"}));
  while (!again.done()) again.DrawMore(50.0, changed);
  EXPECT_EQ(next.pixels(), whole.pixels());
  EXPECT_EQ(std::filesystem::last_write_time(entry), keptTime);

  engine::SetBuildStamp("");
  engine::SetBakeCacheFolder("");
  std::filesystem::remove_all(folder);
}

}  // namespace
