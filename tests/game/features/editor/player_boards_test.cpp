// The player's boards in the store: kept, replaced by name, removed; a damaged list kept aside.
#include "game/features/editor/player_boards.h"

#include <gtest/gtest.h>

#include "engine/save/memory_store.h"

namespace {

// Builds a minimal board with a single Level component; customerCount is the one value that
// varies, so a test can tell which save a stored link came from.
boardlink::BoardLink Link(int customers) {
  return {{{"name", "Mine"}, {"components", {{{"type", "Level"}, {"fields", {{"customerCount", customers}}}}}}},
          std::nullopt};
}

TEST(PlayerBoards, KeepsReplacesAndRemovesBoardsByName) {
  engine::MemoryStore store;
  editor::PlayerBoards boards(store);
  std::string fault;
  EXPECT_TRUE(boards.List(fault).empty());
  EXPECT_TRUE(boards.Save("Breakfast", Link(3), fault));
  EXPECT_TRUE(boards.Save("Lunch", Link(4), fault));
  // Same name again: the count goes from 3 to 5, yet the list stays at two entries with Breakfast
  // still first.
  EXPECT_TRUE(boards.Save("Breakfast", Link(5), fault));
  // An empty name is refused, and the size check below would also catch an entry added by it.
  EXPECT_FALSE(boards.Save("", Link(5), fault));
  auto list = boards.List(fault);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "Breakfast");
  std::string error;
  const auto read = boardlink::ReadBoardLink(list[0].link, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->board["components"][0]["fields"]["customerCount"], 5);
  EXPECT_TRUE(boards.Remove("Breakfast"));
  EXPECT_FALSE(boards.Remove("Breakfast"));
  EXPECT_EQ(boards.List(fault).size(), 1u);
}

TEST(PlayerBoards, ADamagedListIsToldAndKeptAsideBeforeANewOneIsWritten) {
  engine::MemoryStore store;
  // The array and its object are never closed, so the text cannot be parsed as JSON.
  store.SetString(editor::PlayerBoards::kKey, "[{\"name\": \"Lunch\"");
  editor::PlayerBoards boards(store);
  std::string fault;
  EXPECT_TRUE(boards.List(fault).empty());
  EXPECT_NE(fault.find("editor/boards"), std::string::npos) << fault;
  EXPECT_TRUE(boards.Save("Dinner", Link(3), fault));
  EXPECT_EQ(store.GetString(editor::PlayerBoards::kDamagedKey), "[{\"name\": \"Lunch\"");
  EXPECT_EQ(boards.List(fault).size(), 1u);
  // The string still held the first List's message, so a later call must have cleared it.
  EXPECT_TRUE(fault.empty());
}

}  // namespace
