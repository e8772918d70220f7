// Every step of every shipped tutorial, laid out on phone screens: the bubble stays inside the
// screen, clear of the HUD's hearts, counters and buttons and of what it points at, its text fits
// its box (measured with the font the game draws with), and the hand stays on screen. Also: the
// tutorial hides under the cookbook and a result panel, and writes nothing to the play state
// meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/templates/template_library.h"
#include "engine/assets/asset_database.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera_component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/tutorial/speech_bubble.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/flow/menu_calls.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_game.h"
#include "game/ui/ui_cook_book.h"
#include "game/ui/ui_heart.h"
#include "tests/game/tutorial/text_measure.h"

namespace {

// Boards whose template carries a tutorial.
std::vector<std::string> TutorialBoards() {
  // The path is relative, so the test has to run from the directory that holds content. A missing
  // folder makes directory_iterator throw instead of giving an empty list.
  std::vector<std::string> boards;
  for (const auto& entry : std::filesystem::directory_iterator("content/templates/_Levels")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // The closing quote is part of the search, so only this exact string counts: a longer path
    // that merely begins with Tutorial/Tutorial does not match.
    if (text.str().find("\"Tutorial/Tutorial\"") != std::string::npos) boards.push_back(entry.path().stem().string());
  }
  // directory_iterator gives its entries in no set order; sorting makes the boards run, and
  // failures appear, in the same order on each machine.
  std::sort(boards.begin(), boards.end());
  return boards;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from x
// 0 to 10 and b starting at 10, 10 < 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  // Allows for rounding in the layout: against a screen that starts at 0, a box at x = -0.4 still
  // counts as inside and one at -0.6 does not.
  constexpr float kSlack = 0.5f;  // pixels
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The HUD's hearts, counters and buttons that are shown, by name for the messages.
std::vector<std::pair<std::string, engine::Rect>> HudWidgets() {
  std::vector<std::pair<std::string, engine::Rect>> out;
  const PanelGame* hud = MenuManager::PanelGame();
  // Without a HUD the list is empty. The caller asserts that it is not, as the overlap loop would
  // otherwise pass with nothing to compare.
  if (!hud) return out;
  auto add = [&](const std::string& name, const engine::GameObject* o) {
    // Unset and hidden widgets are left out, so a bubble may lie where a widget would be if it
    // were shown.
    if (!o || !o->activeInHierarchy()) return;
    if (const auto* r = o->GetComponent<engine::RectTransform>()) out.emplace_back(name, r->screenRect());
  };
  // Turns references of different component types into their objects. An unset reference becomes
  // null, which add then skips.
  auto of = [](const auto& ref) -> const engine::GameObject* { return ref ? &ref->gameObject() : nullptr; };
  for (size_t i = 0; i < hud->hearts.size(); ++i) add("heart " + std::to_string(i), of(hud->hearts[i]));
  add("customer counter", of(hud->customerText));
  add("customer icon", of(hud->customerImage));
  add("coins", of(hud->txtCoins));
  add("coin icon", of(hud->coinImage));
  add("day", of(hud->txtLevel));
  add("settings", of(hud->btnSettings));
  add("restart", of(hud->btnRestartLevel));
  add("fast forward", of(hud->fastSpeedButton));
  add("normal speed", of(hud->normalSpeedButton));
  add("cookbook button", of(hud->cookBookButton));
  // Picks up HUD buttons that are not named above. A button may be listed twice, which only
  // repeats a check. Buttons inside the cookbook page are left out, since they belong to that page
  // and not to the HUD around the board.
  for (const engine::Button* button : hud->gameObject().GetComponentsInChildren<engine::Button>(false))
    if (!hud->cookBook || !button->transform().IsChildOf(hud->cookBook->transform()))
      add("button " + button->gameObject().name, &button->gameObject());
  return out;
}

class TutorialLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::AssetDatabase::Get().SetContentRoot("content");
    GameServices::Get().ResetToHeadless();
    Tarvo::AnalyticsManager::SetReportPath(::testing::TempDir() + "brigade_tutorial_layout.jsonl");
  }
  void TearDown() override {
    // The screen is shared by the whole process: without the reset, the next test would start at
    // the last size set here, 390x844.
    engine::screen().Reset();
    Tarvo::AnalyticsManager::SetReportPath("");
  }
};

TEST_F(TutorialLayout, EveryStepFitsOnPhoneScreensClearOfTheHud) {
  const std::vector<std::string> boards = TutorialBoards();
  // With an empty list the loops below would pass without checking a single step.
  ASSERT_GE(boards.size(), 2u);
  // Two shapes as well as two sizes: 540/960 is 0.56 and 390/844 is 0.46, so the second screen is
  // narrower for its height.
  for (const glm::vec2 size : {glm::vec2(540, 960), glm::vec2(390, 844)}) {
    for (const std::string& board : boards) {
      SCOPED_TRACE(board + " at " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
      // The size is set before the session exists, so the board and its HUD are built for this
      // screen.
      engine::screen().SetSize(size);
      GameSession session(nullptr, 1);
      session.Step();
      session.game()->PlayBoard(board);
      session.Step(2);
      ASSERT_TRUE(TutorialHandler::current);
      TutorialHandler& handler = *TutorialHandler::current;
      // The rectangles are read once for all steps, as no frame runs in the loop below.
      const auto hud = HudWidgets();
      ASSERT_FALSE(hud.empty());
      const engine::Rect screen(0, 0, size.x, size.y);
      for (const auto& ref : handler.steps) {
        TutorialStep& step = *ref;
        SCOPED_TRACE(step.gameObject().name);
        // Steps are shown and entered by hand instead of being played through, so each one is
        // measured whatever its delay or the action it waits for. The step is active before
        // OnStepEnter and hidden again at the end of the pass, so that bubbles are measured one at
        // a time.
        step.gameObject().SetActive(true);
        step.OnStepEnter();
        SpeechBubble& bubble = *step.Bubble();
        const engine::Rect box = bubble.gameObject().GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(Inside(box, screen)) << "bubble at " << box.x << "," << box.y << " size " << box.width << "x"
                                         << box.height;
        for (const auto& [name, rect] : hud) EXPECT_FALSE(Overlap(box, rect)) << "the bubble covers the " << name;
        // A bubble without an effector points at nothing and skips this check. Only the target's
        // position, projected to the screen, must stay uncovered, not its whole outline.
        if (const engine::GameObject* target = bubble.effector.get()) {
          const glm::vec3 p = session.level()->mainCamera->WorldToScreenPoint(target->transform().position());
          EXPECT_FALSE(box.Contains({p.x, p.y})) << "the bubble hides what it points at, " << target->name;
        }

        const engine::Text& text = *bubble.speech_text;
        const glm::vec2 room = text.gameObject().GetComponent<engine::RectTransform>()->size();
        // Bold is drawn as a thin outline of 4% of the size on each side.
        const float outline = 2.0f * 0.04f * text.fontSize;
        size_t lines = 0;
        // The outline is taken off the wrapping width and added back to the measured size. At font
        // size 50 it is 2 * 0.04 * 50 = 4, so a box 300 wide wraps at 296 and the text's height
        // grows by 4.
        const glm::vec2 ink = MeasureGameText(text.text, text.fontSize, room.x - outline, lines);
        EXPECT_LE(ink.y + outline, room.y) << "\"" << text.text << "\" takes " << lines << " lines";
        EXPECT_LE(ink.x + outline, room.x) << "\"" << text.text << "\"";

        // Steps may hide the hand, so it is checked only while shown, and only against the
        // screen's edges: it may lie over HUD widgets.
        if (TutorialHand* hand = handler.hand.get(); hand && hand->gameObject().activeInHierarchy()) {
          const engine::Rect at = hand->gameObject().GetComponent<engine::RectTransform>()->screenRect();
          EXPECT_TRUE(Inside(at, screen)) << "hand at " << at.x << "," << at.y;
        }
        step.gameObject().SetActive(false);
      }
    }
  }
}

TEST_F(TutorialLayout, HidesUnderTheCookbookAndAResultPanelAndLeavesThePlayStateAlone) {
  GameSession session(nullptr, 1);
  session.Step(2);  // Day1_1, its welcome step under the welcome card
  TutorialHandler& handler = *TutorialHandler::current;
  auto* canvas = handler.gameObject().GetComponent<engine::Canvas>();
  EXPECT_FALSE(canvas->isActiveAndEnabled()) << "hidden under the welcome card";
  menu_calls::CloseWelcomeCard(session.scene());
  session.Step(2);
  ASSERT_TRUE(canvas->isActiveAndEnabled());
  PanelGame* hud = MenuManager::PanelGame();
  ASSERT_TRUE(hud && hud->cookBook);

  hud->OpenCookBook();
  session.Step(2);
  EXPECT_FALSE(canvas->isActiveAndEnabled()) << "hidden under the cookbook";
  // A running step of this kind sets the state to play, so a state that stays at pause shows that
  // the hidden tutorial is not acting on it.
  EXPECT_EQ(Game::state, GameState::pause) << "the tap-anywhere step does not let the board play under the cookbook";
  hud->cookBook->CloseCookBook();
  session.Step(2);
  EXPECT_TRUE(canvas->isActiveAndEnabled());
  EXPECT_EQ(Game::state, GameState::play) << "the tap-anywhere step lets the board take presses again";

  session.game()->GameFail();
  // The state is checked after each frame, because a step that set play for one frame could go
  // unnoticed if only the last state were read.
  for (int i = 0; i < 30; ++i) {
    session.Step();
    ASSERT_EQ(Game::state, GameState::pause) << "frame " << i << " after the loss";
  }
  EXPECT_FALSE(canvas->isActiveAndEnabled()) << "hidden under the failed panel";
}

}  // namespace
