// Broken files at run time: a board that fails its check is refused and the player stays where
// they were, told why; a broken core file gives the fault screen instead of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/app/core_content_check.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/flow/game.h"

namespace {

namespace fs = std::filesystem;

// A shipped board with one value broken, held in memory as "_Levels/Broken".
void PutBrokenBoard(int customerCount) {
  std::ifstream in("content/templates/_Levels/Day1_2.json");
  nlohmann::json board = nlohmann::json::parse(in, nullptr, true, true);
  board["components"][0]["fields"]["customerCount"] = customerCount;
  engine::TemplateLibrary::Get().Put("_Levels/Broken", board);
}

TEST(BoardRefusal, ABrokenBoardIsRefusedAndThePlayerStaysOnTheirs) {
  engine::log::SetEcho(false);
  PutBrokenBoard(-3);
  GameSession session(nullptr, 1);
  ASSERT_TRUE(session.started());
  session.Step(2);
  Game* game = session.game();
  ASSERT_NE(game, nullptr);
  Level* before = session.level();
  ASSERT_NE(before, nullptr);

  EXPECT_FALSE(game->PlayBoard("Broken"));
  session.Step(2);
  EXPECT_EQ(session.level(), before);  // still the board the player was on, not destroyed
  EXPECT_FALSE(before->gameObject().destroyed());
  ASSERT_EQ(game->refusedBoard().count(), 1u);
  EXPECT_EQ(game->refusedBoard().lines()[0],
            engine::TemplateLibrary::Get().PathOf("_Levels/Broken") + ": Day1_2.Level.customerCount: -3 is outside 1..500");
  EXPECT_NE(session.scene().Find("FaultNotice"), nullptr);  // the player is told why

  // A sound board opens as before, and clears the refusal.
  PutBrokenBoard(3);
  EXPECT_TRUE(game->PlayBoard("Broken"));
  session.Step(2);
  EXPECT_NE(session.level(), before);
  EXPECT_TRUE(game->refusedBoard().ok());
  engine::TemplateLibrary::Get().Forget("_Levels/Broken");
  engine::log::SetEcho(true);
}

TEST(CoreContent, ABrokenCoreFileGivesTheFaultScreenInsteadOfTheGame) {
  engine::log::SetEcho(false);
  char pattern[] = "/tmp/brigade-core-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path root = pattern;
  fs::copy("content", root / "content", fs::copy_options::recursive);
  {
    std::ifstream in(root / "content/Levels.json");
    nlohmann::json levels = nlohmann::json::parse(in, nullptr, true, true);
    levels["Levels"][0]["subLevels"][0] = "Day99_9";
    std::ofstream(root / "content/Levels.json") << levels.dump(1);
  }
  const std::string content = (root / "content").string();
  engine::AssetDatabase::Get().SetContentRoot(content);
  engine::TemplateLibrary::Get().SetContentRoot(content);
  {
    GameSession session(nullptr, 1);
    session.Step(3);
    EXPECT_FALSE(session.started());
    EXPECT_EQ(session.game(), nullptr);  // nothing of the game was built
    EXPECT_NE(session.scene().Find("FaultNotice"), nullptr);
    EXPECT_TRUE(session.faults().Contains(content + "/Levels.json: Levels[0].subLevels[0]: no template named '_Levels/Day99_9'"))
        << session.FaultText();
    EXPECT_EQ(session.FaultText().substr(0, session.FaultText().find('\n')), "Brigade cannot start: a game file is damaged");
  }
  engine::AssetDatabase::Get().SetContentRoot("content");
  engine::TemplateLibrary::Get().SetContentRoot("content");
  Game::properties.reset();
  fs::remove_all(root);
  engine::log::SetEcho(true);
}

}  // namespace
