// The drawn icons kept between runs: the next start of the same build reads them back (the same
// atlas), and another build (a new stamp) draws them again and replaces the entry.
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

}  // namespace
