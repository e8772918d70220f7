// Input scripts: the text format, its faults, and playing presses and drags into the pointer.
#include <gtest/gtest.h>

#include "engine/assets/data_errors.h"
#include "engine/input/pointer.h"
#include "game/service/input_script.h"

namespace {

// Checks input scripts in two stages: text parsed into timed commands with faults collected on the
// side, then commands played into a pointer. The player turns object names into screen points
// through a lookup the test supplies. Each Advance is followed by BeginFrame before the pointer's
// state is read, as a game frame would do.
TEST(InputScript, ReadsEveryCommandAndReportsBadLines) {
  engine::DataErrors errors;
  const InputScript s = InputScript::Parse(
      "# road of one dish\n"
      "at 1.5 press 540 900\n"
      "\n"
      "at 1.6 move 600 900   # glide\n"
      "at 2 release 700 1200\n"
      "at 2.5 drag \"Cook A\" \"Tomato\" over 0.5\n"
      "at 2.4 tap 1 1\n"
      "at 3 jump 1 1\n"
      "at 3 press 1\n"
      "at 3 drag \"Cook A\n",
      "play.txt", errors);
  // A bad line is dropped and reading goes on: of ten lines, the comment and the blank give
  // nothing, four become commands and four become errors.
  ASSERT_EQ(s.commands.size(), 4u);
  EXPECT_EQ(s.commands[3].kind, InputScriptCommand::Kind::Drag);
  EXPECT_EQ(s.commands[3].from, "Cook A");
  EXPECT_EQ(s.commands[3].to, "Tomato");
  EXPECT_FLOAT_EQ(s.commands[3].duration, 0.5f);
  EXPECT_EQ(errors.count(), 4u);  // backwards time, unknown verb, missing coordinate, open quote
}

TEST(InputScript, DragPressesGlidesAndReleasesOverItsDuration) {
  engine::DataErrors errors;
  // The second drag names an object the lookup cannot find; it must neither disturb the first drag
  // nor keep the player from finishing.
  InputScript s = InputScript::Parse("at 0 drag A B over 1\nat 0 drag A Missing\n", "t", errors);
  InputScriptPlayer player(std::move(s), [](const std::string& name) -> std::optional<glm::vec2> {
    if (name == "A") return glm::vec2(0, 0);
    if (name == "B") return glm::vec2(100, 0);
    return std::nullopt;
  });
  engine::Pointer pointer;
  player.Advance(0.0f, pointer);
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.GetDown());
  player.Advance(0.5f, pointer);
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.GetHeld());
  // Half of the 1 s duration puts the finger halfway from x 0 to x 100.
  EXPECT_NEAR(pointer.position().x, 50.0f, 1e-3f);
  EXPECT_FALSE(player.finished());
  player.Advance(1.0f, pointer);
  pointer.BeginFrame();
  EXPECT_TRUE(pointer.GetUp());
  EXPECT_NEAR(pointer.position().x, 100.0f, 1e-3f);
  EXPECT_TRUE(player.finished());
}

// A cut swipes square to the line between two objects, through its middle, from below to above,
// whichever way the line runs.
TEST(InputScript, CutSwipesUpAcrossTheMiddleOfTheLine) {
  struct Case {
    glm::vec2 a, b, start, end;
  };
  // The swipe reaches 200 to each side of the midpoint. On the diagonal, 200 / sqrt(2) = 141.42
  // per axis around (50, 50), starting at the lower end. An upright line gives a level swipe with
  // no lower end, so it runs left to right.
  const Case cases[] = {
      {{0, 0}, {100, 0}, {50, -200}, {50, 200}},     // level line: straight up
      {{100, 0}, {0, 0}, {50, -200}, {50, 200}},     // drawn the other way: still up
      {{0, 0}, {0, 100}, {-200, 50}, {200, 50}},     // upright line: left to right
      {{0, 0}, {100, 100}, {50 + 141.42f, 50 - 141.42f}, {50 - 141.42f, 50 + 141.42f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y);
    engine::DataErrors errors;
    InputScriptPlayer player(InputScript::Parse("at 0 cut A B over 1\n", "t", errors),
                             [&c](const std::string& name) -> std::optional<glm::vec2> {
                               return name == "A" ? c.a : c.b;
                             });
    ASSERT_TRUE(errors.ok());
    // A new pointer for each case, so no press carries over from the one before.
    engine::Pointer pointer;
    player.Advance(0.0f, pointer);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.GetDown());
    EXPECT_NEAR(pointer.position().x, c.start.x, 0.01f);
    EXPECT_NEAR(pointer.position().y, c.start.y, 0.01f);
    player.Advance(1.0f, pointer);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.GetUp());
    EXPECT_NEAR(pointer.position().x, c.end.x, 0.01f);
    EXPECT_NEAR(pointer.position().y, c.end.y, 0.01f);
  }
  engine::DataErrors errors;
  // A cut needs two names; with one it yields no command and a single error.
  EXPECT_TRUE(InputScript::Parse("at 0 cut A\n", "t", errors).commands.empty());
  EXPECT_EQ(errors.count(), 1u);
}

}  // namespace
