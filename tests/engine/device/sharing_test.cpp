// Sharing's rules: which file names the player may give, and saving into a folder (created on
// demand, replaced whole, nothing left behind when it fails). The headless stand-in keeps the rule.
#include "engine/device/sharing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(IsPlainFileName, TakesPlainNamesOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"MyBoard.json", true},
      {"board_2-final.v1.json", true},
      {std::string(80, 'a'), true},
      {std::string(81, 'a'), false},
      {"", false},
      {".hidden", false},
      {"..", false},
      {"a..json", false},
      {"boards/x.json", false},
      {"/etc/passwd", false},
      {"..\\x.json", false},
      {"C:x.json", false},
      {"my board.json", false},
      {"caf\xc3\xa9.json", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& [name, plain] : cases) EXPECT_EQ(IsPlainFileName(name), plain) << name;
}

class SaveFileInFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Several checkouts may run these at once: the process id keeps their folders apart.
    root_ = fs::temp_directory_path() / ("brigade-sharing-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(SaveFileInFolderTest, CreatesTheFolderAndReplacesAFileWhole) {
  const fs::path folder = root_ / "data" / "boards";
  ASSERT_TRUE(SaveFileInFolder(folder.string(), "b.json", "first, longer text"));
  ASSERT_TRUE(SaveFileInFolder(folder.string(), "b.json", "second"));
  EXPECT_EQ(Read(folder / "b.json"), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(SaveFileInFolderTest, RefusesWhatItCannotWriteAndLeavesNothing) {
  fs::create_directories(root_);
  EXPECT_FALSE(SaveFileInFolder(root_.string(), "../escaped.json", "x"));
  EXPECT_FALSE(fs::exists(root_.parent_path() / "escaped.json"));
  // The folder's place is taken by a file: nothing can be written there.
  { std::ofstream(root_ / "boards") << "a file"; }
  EXPECT_FALSE(SaveFileInFolder((root_ / "boards").string(), "b.json", "x"));
  EXPECT_EQ(Read(root_ / "boards"), "a file");
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST(HeadlessSharing, RefusesTheNamesThePlatformsRefuse) {
  HeadlessSharing sharing;
  std::string where;
  EXPECT_FALSE(sharing.SaveFile("../b.json", "x", where));
  EXPECT_TRUE(sharing.savedName.empty());
  EXPECT_TRUE(sharing.SaveFile("b.json", "x", where));
  EXPECT_EQ(sharing.savedContents, "x");
}

}  // namespace
}  // namespace engine
