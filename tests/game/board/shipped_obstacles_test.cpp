// The shipped obstacles on the shipped boards, driven through the pointer by input scripts: a
// drag across a wall, or past a third station, is refused; the same station reached around the
// obstacle connects. Checks the obstacle templates, the layer masks in Properties and the boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/data_errors.h"
#include "engine/input/pointer.h"
#include "engine/time/clock.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/flow/game.h"
#include "game/service/input_script.h"
#include "game/stations/tower.h"

namespace {

// The names of the stations that a station sends to.
std::vector<std::string> Receivers(Level& level, const std::string& from) {
  std::vector<std::string> names;
  for (const auto& ref : level.nodes) {
    NodeController* node = ref.get();
    // Entries can be empty and a station may have no tower, so both are skipped before use. An
    // unknown name gives an empty list, not an error.
    if (!node || node->gameObject().name != from || !node->tower) continue;
    for (const auto& line : node->tower->linesOut) {
      // The tower sits on a child object, so the station's name, the one the cases use, is read
      // from its parent.
      if (line && line->receivingTower) names.push_back(line->receivingTower->transform().parent()->gameObject().name);
    }
  }
  return names;
}

// Each case plays one scripted drag on a fresh session, then compares the stations the start sends
// to with the expected outcome.
TEST(ShippedObstacles, TheFingerCannotDrawThroughAWallOrAStation) {
  struct Case {
    const char* board;
    const char* from;
    const char* to;
    bool connects;
    const char* why;
  };
  const Case cases[] = {
      {"Day4_2", "Onion", "Knife B", false, "the wall stands between them"},
      {"Day4_2", "Tomato", "Knife B", false, "the wall again, from the other side"},
      {"Day4_2", "Onion", "Knife A", true, "around the wall's end"},
      {"Day6_1", "Noodles", "Pot A", false, "the eggs stand in the way"},
      {"Day6_1", "Noodles", "Pot B", true, "the pot on the noodles' own side"},
      {"Day4_2", "Lettuce", "Plate A", false, "the knife stands in the way"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.board) + ": " + c.from + " -> " + c.to + " (" + c.why + ")");
    GameSession session(nullptr, 1);
    session.Step();
    ASSERT_NE(session.game(), nullptr);
    session.game()->PlayBoard(c.board);
    Level* level = Level::current.get();
    ASSERT_NE(level, nullptr);
    engine::DataErrors errors;
    // The first case gives: at 0.2 drag "Onion" "Knife B" over 0.3. The quotes keep a name with a
    // space in one piece.
    const std::string text = std::string("at 0.2 drag \"") + c.from + "\" \"" + c.to + "\" over 0.3\n";
    InputScriptPlayer player(InputScript::Parse(text, "case", errors), SceneScreenPointResolver(session.scene()));
    ASSERT_TRUE(errors.ok());
    // Script time counts from here, after the board is up, so session start-up does not use up the
    // 0.2 s delay.
    const double start = engine::clock().timePrecise();
    // The drag ends at about 0.2 + 0.3 = 0.5 s, which leaves half a second for the release to be
    // handled.
    while (engine::clock().timePrecise() - start < 1.0) {
      auto* pointer = session.scene().GetService<engine::Pointer>();
      ASSERT_NE(pointer, nullptr);
      // The pointer is fed before the step, so that step already sees this moment's input.
      player.Advance(static_cast<float>(engine::clock().timePrecise() - start), *pointer);
      session.Step();
    }
    ASSERT_TRUE(player.finished());
    // Without this, a drag that never began would pass as a refusal, and back() below would read
    // an empty list.
    ASSERT_FALSE(level->lines.empty()) << "the drag started a line";
    const std::vector<std::string> sent = Receivers(*level, c.from);
    const bool connected = std::find(sent.begin(), sent.end(), c.to) != sent.end();
    EXPECT_EQ(connected, c.connects);
    if (!c.connects) {
      // A discarded line leaves its entry in the list as an empty reference, so the entry is
      // tested, not the size.
      EXPECT_FALSE(level->lines.back()) << "the refused line is gone";
    }
  }
}

}  // namespace
