// Export: a board read from its link comes out as a template file written as the shipped boards
// are, so a designer's board drops into content/templates/_Levels/ as it is and passes its checks.
#include "game/boardlink/board_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/model/board_link.h"
#include "game/boardlink/linked_board.h"
#include "game/config/properties.h"

namespace {

using nlohmann::json;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

json Shipped(const std::string& board) {
  engine::DataErrors errors;
  const json* root = engine::TemplateLibrary::Get().Load("_Levels/" + board, errors);
  EXPECT_NE(root, nullptr) << board;
  return root ? *root : json();
}

// The board as a player receives it: through its link (which keeps no key order).
json FromLink(const json& board) {
  std::string error;
  const auto read = boardlink::ReadBoardLink(boardlink::WriteBoardLink({board, std::nullopt}), error);
  EXPECT_TRUE(read) << error;
  return read ? read->board : json();
}

class BoardExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetEcho(false);
    RegisterGameComponents();
  }
  void TearDown() override { engine::log::SetEcho(true); }
};

// Byte for byte: a hand-written day with a lesson, and days of tools/levels/days.py with
// obstacles, a clock and a patience share.
TEST_F(BoardExportTest, ABoardFromItsLinkIsWrittenAsItsShippedFile) {
  for (const std::string board : {"Day2_1", "Day15_1", "Day20_1", "Day30_1"}) {
    SCOPED_TRACE(board);
    const std::string path = engine::TemplateLibrary::Get().PathOf("_Levels/" + board);
    EXPECT_EQ(boardlink::ExportBoardTemplate(FromLink(Shipped(board)), board), FileText(path));
  }
}

TEST_F(BoardExportTest, EveryShippedBoardExportedUnderANewNameIsTheSameBoardAndPassesItsChecks) {
  engine::DataErrors errors;
  const auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties", errors);
  ASSERT_TRUE(properties);
  int boards = 0;
  for (const std::string& name : engine::TemplateLibrary::Get().List()) {
    if (name.rfind("_Levels/", 0) != 0) continue;
    SCOPED_TRACE(name);
    ++boards;
    json expected = Shipped(name.substr(8));
    const json exported = json::parse(boardlink::ExportBoardTemplate(FromLink(expected), "My_Board2"));
    expected["name"] = "My_Board2";
    EXPECT_EQ(exported, expected);
    engine::DataErrors faults;
    EXPECT_TRUE(boardlink::CheckBoardJson(exported, properties.get(), faults)) << (faults.ok() ? "" : faults.lines().front());
  }
  EXPECT_GE(boards, 20);
}

// A link's strings are the sender's: any text is written as plain ASCII escapes, and bytes that
// are not UTF-8 become U+FFFD instead of stopping the export.
TEST_F(BoardExportTest, TextIsEscapedAndBrokenBytesAreReplaced) {
  const json board = {{"name", "x"}, {"_doc", "Caf\xc3\xa9 \xff"}, {"children", json::array()}};
  const std::string text = boardlink::ExportBoardTemplate(board, "Cafe");
  EXPECT_EQ(text, "{\n \"name\": \"Cafe\",\n \"_doc\": \"Caf\\u00e9 \\ufffd\",\n \"children\": []\n}\n");
}

TEST(IsBoardName, LettersDigitsAndUnderscoresOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"Day3_2", true}, {"my_board", true}, {"7", true},           {"", false},         {"my board", false},
      {"a-b", false},   {"../x", false},    {"x.json", false},      {"Caf\xc3\xa9", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(boardlink::IsBoardName(name), ok) << name;
  EXPECT_TRUE(boardlink::IsBoardName(std::string(boardlink::kMaxBoardNameChars, 'a')));
  EXPECT_FALSE(boardlink::IsBoardName(std::string(boardlink::kMaxBoardNameChars + 1, 'a')));
  EXPECT_FALSE(boardlink::IsBoardName(std::string(5000, 'a')));
}

}  // namespace
