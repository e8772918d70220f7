// Every screen and panel of the game as a phone shows it, with Larger text off and on: each text
// that is drawn fits the box it is laid out in (at the size the renderer draws it, grown where
// it fits), and no two controls the player can press on one screen overlap. Small, tall and
// high-density phones (360x640, 390x844 and 1170x2532 pixels).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/screen.h"
#include "game/features/daily/daily_button.h"
#include "game/features/daily/daily_maker.h"
#include "game/features/editor/board_editor.h"
#include "game/features/progress/complete_stars.h"
#include "game/features/progress/day_map.h"
#include "game/flow/menu_calls.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_blocker_welcome.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_settings.h"
#include "game/ui/panel_times_up.h"
#include "game/ui/ui_cook_book.h"
#include "tests/game/app/contact_fixture.h"
#include "tests/game/app/text_fit.h"
#include "tests/game/day_three_save.h"

namespace {

constexpr float kSlack = 1.0f;  // pixels: rounding of the layout

class ScreensLayoutTest : public ContactTest {
 protected:
  // Pairs of buttons under root that the player can press and whose shown parts overlap: a
  // button counts where a scroll view's mask shows it and when a press at its centre reaches it
  // (not covered by a layer over it); a button inside another's own object tree is part of it.
  std::vector<std::string> OverlappingControls(const std::vector<engine::GameObject*>& roots) {
    struct Shown {
      const engine::Button* button;
      engine::Rect rect;
    };
    engine::UiInput input(scene());
    std::vector<Shown> shown;
    std::vector<const engine::Button*> buttons;
    for (engine::GameObject* root : roots)
      if (root)
        for (const engine::Button* b : root->GetComponentsInChildren<engine::Button>()) buttons.push_back(b);
    for (const engine::Button* b : buttons) {
      if (!b->gameObject().activeInHierarchy() || !b->interactable) continue;
      engine::Rect r = b->gameObject().GetComponent<engine::RectTransform>()->screenRect();
      for (const engine::Transform* t = b->transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<engine::RectMask>()) continue;
        const engine::Rect m = t->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        const float x0 = std::max(r.x, m.x), y0 = std::max(r.y, m.y);
        const float x1 = std::min(r.x + r.width, m.x + m.width), y1 = std::min(r.y + r.height, m.y + m.height);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
      }
      if (r.width <= kSlack || r.height <= kSlack) continue;
      if (engine::UiInput::SelectableOf(input.Raycast({r.x + r.width / 2, r.y + r.height / 2})) != b) continue;
      shown.push_back({b, r});
    }
    const auto inside = [](const engine::Button* a, const engine::Button* b) {
      for (const engine::Transform* t = &a->transform(); t; t = t->parent())
        if (t == &b->transform()) return true;
      return false;
    };
    std::vector<std::string> out;
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        if (inside(shown[i].button, shown[j].button) || inside(shown[j].button, shown[i].button)) continue;
        const engine::Rect& a = shown[i].rect;
        const engine::Rect& b = shown[j].rect;
        const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        if (w > kSlack && h > kSlack)
          out.push_back(shown[i].button->gameObject().name + " and " + shown[j].button->gameObject().name);
      }
    }
    return out;
  }

  // Where a shown text's letters are drawn: its drawn block placed in its box as its alignment
  // puts it (screen pixels); nullopt for a text the player does not see (see OverlappingTexts).
  std::optional<engine::Rect> InkOf(const engine::Text& t, engine::UiInput& input) {
    if (!t.gameObject().activeInHierarchy() || !t.enabled() || t.text.empty() || t.color.a < 0.05f) return std::nullopt;
    const auto* rt = t.gameObject().GetComponent<engine::RectTransform>();
    const engine::Rect box = rt->screenRect();
    const float units = rt->rect().height;
    if (box.width <= 0 || box.height <= 0 || units <= 0) return std::nullopt;
    for (const engine::Transform* p = t.transform().parent(); p; p = p->parent()) {
      if (!p->gameObject().GetComponent<engine::RectMask>()) continue;
      const engine::Rect m = p->gameObject().GetComponent<engine::RectTransform>()->screenRect();
      if (box.x < m.x - kSlack || box.y < m.y - kSlack || box.x + box.width > m.x + m.width + kSlack ||
          box.y + box.height > m.y + m.height + kSlack)
        return std::nullopt;
    }
    const engine::Graphic* hit = input.Raycast({box.x + box.width / 2, box.y + box.height / 2});
    // An unseen catcher of presses (the day label's debug opener) hides nothing.
    bool own = hit == nullptr || hit->color.a < 0.05f;
    for (const engine::Transform* p = &t.transform(); p && !own; p = p->parent()) own = p == &hit->transform();
    if (!own) return std::nullopt;
    const float ppu = box.height / units;
    const glm::vec2 used = text_fit::DrawnSize(t.text, t.fontSize * ppu, t.bold, t.wrap, t.shrinkToFit,
                                               {box.width, box.height}, engine::screen().textScale());
    const int a = static_cast<int>(t.alignment);
    const float w = std::min(used.x, box.width), h = std::min(used.y, box.height);
    return engine::Rect{box.x + (box.width - w) * (a % 3) * 0.5f, box.y + (box.height - h) * (2 - a / 3) * 0.5f, w, h};
  }

  // Texts under root whose letters reach the rounded edge of the panel or button they sit on
  // (a margin of kPanelMargin canvas units inside it, less its corners' rounding ignored), or run
  // into an icon or onto a panel beside them, or crowd a button beside them.
  std::vector<std::string> TextsOnTheirPanelsEdges(engine::GameObject& root) {
    constexpr float kPanelMargin = 8.0f, kButtonGap = 8.0f;
    engine::UiInput input(scene());
    std::vector<std::string> out;
    for (const engine::Text* t : root.GetComponentsInChildren<engine::Text>()) {
      const std::optional<engine::Rect> ink = InkOf(*t, input);
      if (!ink) continue;
      const engine::Image* panel = nullptr;
      for (const engine::Transform* p = t->transform().parent(); p && !panel; p = p->parent())
        if (const auto* image = p->gameObject().GetComponent<engine::Image>(); image && image->type == engine::ImageType::Sliced)
          panel = image;
      if (const engine::Transform* parent = t->transform().parent()) {
        for (const engine::Transform* sibling : parent->children()) {
          const auto* icon = sibling->gameObject().GetComponent<engine::Image>();
          if (!icon || sibling == &t->transform() || !sibling->gameObject().activeInHierarchy() || icon->sprite.empty() ||
              icon->color.a < 0.05f)
            continue;
          const engine::Rect r = sibling->gameObject().GetComponent<engine::RectTransform>()->screenRect();
          const float w = std::min(r.x + r.width, ink->x + ink->width) - std::max(r.x, ink->x);
          const float h = std::min(r.y + r.height, ink->y + ink->height) - std::max(r.y, ink->y);
          // A word beside a button keeps some air from it (kButtonGap units), not to read as its label.
          if (sibling->gameObject().GetComponent<engine::Button>() && h > kSlack && w <= kSlack &&
              -w < kButtonGap * r.height / std::max(sibling->gameObject().GetComponent<engine::RectTransform>()->rect().height, 1.0f) - kSlack)
            out.push_back("\"" + t->text + "\" crowds the button " + sibling->gameObject().name);
          if (w <= kSlack || h <= kSlack) continue;
          if (icon->type != engine::ImageType::Sliced)
            out.push_back("\"" + t->text + "\" runs into the icon " + sibling->gameObject().name);
          else if (w < ink->width - kSlack || h < ink->height - kSlack)  // wholly on it: a panel behind the text
            out.push_back("\"" + t->text + "\" runs onto the panel " + sibling->gameObject().name);
        }
      }
      // A word on a round knob (a switch's ON and OFF) keeps clear of the circle's rim: its
      // letters span at most 85% of the circle across (the dot icon's circle, not its box).
      if (const engine::Transform* parent = t->transform().parent())
        if (const auto* knob = parent->gameObject().GetComponent<engine::Image>(); knob && knob->sprite == "dot") {
          const engine::Rect r = parent->gameObject().GetComponent<engine::RectTransform>()->screenRect();
          const float radius = r.width / 2 * text_fit::DotCircle();
          if (ink->width / 2 > 0.85f * radius)
            out.push_back("\"" + t->text + "\" reaches the rim of the round " + parent->gameObject().name);
        }
      if (!panel) continue;
      const auto* rt = panel->gameObject().GetComponent<engine::RectTransform>();
      const engine::Rect r = rt->screenRect();
      // A caption laid beside or under its panel is not on it.
      const glm::vec2 centre(ink->x + ink->width / 2, ink->y + ink->height / 2);
      if (centre.x < r.x || centre.x > r.x + r.width || centre.y < r.y || centre.y > r.y + r.height) continue;
      const float margin = kPanelMargin * r.height / std::max(rt->rect().height, 1.0f);
      if (ink->x < r.x + margin - kSlack || ink->x + ink->width > r.x + r.width - margin + kSlack ||
          ink->y < r.y - kSlack || ink->y + ink->height > r.y + r.height + kSlack)
        out.push_back("\"" + t->text + "\" reaches the edge of " + panel->gameObject().name);
    }
    return out;
  }

  // Pairs of shown texts under the roots whose letters overlap (each text's drawn block placed in
  // its box as its alignment puts it). A text counts where the player sees it: wholly inside the
  // scroll view that holds it, and not under a layer drawn over it (what a press at its centre
  // meets is its own panel or button, or nothing).
  std::vector<std::string> OverlappingTexts(const std::vector<engine::GameObject*>& roots) {
    engine::UiInput input(scene());
    struct Ink {
      const engine::Text* text;
      engine::Rect rect;
    };
    std::vector<Ink> inks;
    for (engine::GameObject* root : roots) {
      if (!root || !root->activeInHierarchy()) continue;
      for (const engine::Text* t : root->GetComponentsInChildren<engine::Text>())
        if (const std::optional<engine::Rect> ink = InkOf(*t, input)) inks.push_back({t, *ink});
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < inks.size(); ++i) {
      for (size_t j = i + 1; j < inks.size(); ++j) {
        const engine::Rect& a = inks[i].rect;
        const engine::Rect& b = inks[j].rect;
        const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
        // Lines carry leading above and below their letters: a sliver of overlap is no clash.
        const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
        if (w > kSlack && h > 0.25f * std::min(a.height, b.height))
          out.push_back("\"" + inks[i].text->text + "\" and \"" + inks[j].text->text + "\"");
      }
    }
    return out;
  }

  // Back to the board in play, every overlay closed.
  void BackToTheBoard() {
    if (BoardEditor* editor = FeatureRegistry::Find<BoardEditor>(); editor && editor->trying()) {
      editor->ControlRect("TryBack")->gameObject().GetComponent<engine::Button>()->Click();  // back to the editor
      Frames(3);
    }
    if (BoardEditor* editor = FeatureRegistry::Find<BoardEditor>(); editor && editor->isOpen()) editor->Close();
    if (DayMap* map = FeatureRegistry::Find<DayMap>(); map && map->isOpen()) map->Close();
    if (PanelGame* hud = MenuManager::PanelGame(); hud && hud->cookBook->gameObject().activeSelf())
      hud->cookBook->CloseCookBook();
    MenuManager::DisableAllMenus();
    Game* game = session().game();
    if (game->lastResult != BoardResult::None || !game->asideBoard().empty()) {
      ASSERT_TRUE(game->PlayBoard("Day3_1"));
    }
    Game::Play();
    session().RunSeconds(0.5f);  // the HUD's bounces of a new board have settled
  }

};

struct State {
  const char* name;
  // Opens the screen on the board in play; returns the root whose controls share the screen.
  std::function<engine::GameObject*(ScreensLayoutTest&, GameSession&)> open;
};

// The top object of o's tree (a canvas).
engine::GameObject* Root(engine::GameObject& o) {
  engine::Transform* t = &o.transform();
  while (t->parent()) t = t->parent();
  return &t->gameObject();
}

engine::GameObject* Shown(engine::Component* panel) {
  if (auto* p = dynamic_cast<BasePanel*>(panel)) p->SetEnabled(true, true, true);
  return &panel->gameObject();
}

TEST_F(ScreensLayoutTest, EveryTextFitsItsBoxAndNoTwoControlsOverlapOnEveryScreen) {
  const DailyDate today = DailyDate::Today();
  ASSERT_TRUE(MakeBoardOfTheDay(today).ok());
  DailyButton::boardDate = today;
  const State states[] = {
      {"HUD", [](ScreensLayoutTest&, GameSession&) { return &MenuManager::PanelGame()->gameObject(); }},
      {"HUD with the longest refusal toast",
       [](ScreensLayoutTest&, GameSession&) {
         MenuManager::PanelGame()->ShowNotification("This cook already sends all its lines: cut one to send another");
         return &MenuManager::PanelGame()->gameObject();
       }},
      {"welcome card",
       [](ScreensLayoutTest&, GameSession& s) {
         menu_calls::ReopenWelcomeCard(s.scene());
         engine::GameObject* card = nullptr;
         for (PanelBlockerWelcome* c : s.scene().FindObjectsOfType<PanelBlockerWelcome>(true)) card = &c->gameObject();
         return card;
       }},
      {"settings", [](ScreensLayoutTest&, GameSession&) { return Shown(MenuManager::PanelSettings()); }},
      {"cookbook",
       [](ScreensLayoutTest&, GameSession&) {
         MenuManager::PanelGame()->OpenCookBook();
         return &MenuManager::PanelGame()->cookBook->gameObject();
       }},
      {"map, chapters",
       [](ScreensLayoutTest&, GameSession&) {
         FeatureRegistry::Find<DayMap>()->Open();
         return FeatureRegistry::Find<DayMap>()->mapPanel.get();
       }},
      {"map, statistics",
       [](ScreensLayoutTest&, GameSession&) {
         FeatureRegistry::Find<DayMap>()->Open();
         FeatureRegistry::Find<DayMap>()->ShowStatistics();
         return FeatureRegistry::Find<DayMap>()->mapPanel.get();
       }},
      {"complete panel",
       [](ScreensLayoutTest&, GameSession& s) {
         s.game()->GameWin();
         s.RunSeconds(1.5f);
         return &MenuManager::PanelCompleted()->gameObject();
       }},
      {"failed panel",
       [](ScreensLayoutTest&, GameSession& s) {
         s.game()->GameFail();
         return &MenuManager::PanelFailed()->gameObject();
       }},
      {"time's-up card", [](ScreensLayoutTest&, GameSession&) { return Shown(MenuManager::PanelTimesUp()); }},
      {"daily result",
       [](ScreensLayoutTest&, GameSession& s) {
         s.game()->PlayAsideBoard(kDailyBoardName, DailyButton::kTitle);
         s.RunSeconds(0.2f);
         s.game()->GameWin();
         s.RunSeconds(1.5f);
         return &MenuManager::PanelCompleted()->gameObject();
       }},
      {"editor",
       [](ScreensLayoutTest&, GameSession& s) {
         BoardEditor* editor = FeatureRegistry::Find<BoardEditor>();
         editor->Open();
         editor->Select(0);  // the level's settings show while nothing is picked
         // Every station's chip on the plan is a fingertip across at least, wholly in the plan's
         // room (not under the bars around it) and clear of the door's words.
         const engine::RectTransform* button = editor->ControlRect("Try");
         const float pixelsPerUnit = button->screenRect().height / button->rect().height;
         const engine::GameObject* area = s.scene().Find("PlanArea");
         const engine::Transform* plan = area ? area->transform().Find("Plan") : nullptr;
         const engine::Transform* door = plan ? plan->Find("Door") : nullptr;
         const engine::Transform* words = door ? door->Find("Label") : nullptr;
         EXPECT_TRUE(words != nullptr);
         const auto rectOf = [](const engine::Transform& t) { return t.gameObject().GetComponent<engine::RectTransform>()->screenRect(); };
         for (const auto& e : editor->draft().elements()) {
           if (e.kind != editor::ElementKind::Station) continue;
           const engine::RectTransform* chip = editor->ChipRect(e.id);
           EXPECT_TRUE(chip != nullptr) << e.name;
           if (!chip || !words) continue;
           const engine::Rect r = chip->screenRect(), room = rectOf(area->transform()), label = rectOf(*words);
           EXPECT_GE(std::min(r.width, r.height), BoardEditor::kFingertip * pixelsPerUnit - 0.5f) << e.name << "'s chip";
           EXPECT_TRUE(r.x >= room.x - kSlack && r.y >= room.y - kSlack && r.x + r.width <= room.x + room.width + kSlack &&
                       r.y + r.height <= room.y + room.height + kSlack)
               << e.name << "'s chip stands out of the plan's room";
           EXPECT_TRUE(r.y >= label.y + label.height - kSlack || r.y + r.height <= label.y + kSlack)
               << e.name << "'s chip covers the door's words";
         }
         return Root(button->gameObject());
       }},
      {"editor, the clock at its longest",
       [](ScreensLayoutTest&, GameSession& s) {
         BoardEditor* editor = FeatureRegistry::Find<BoardEditor>();
         editor->Open();
         editor->Select(0);
         for (size_t i = 0; i < std::size(BoardEditor::kClockSteps); ++i) {
           s.RunSeconds(0.05f);
           const engine::RectTransform* plus = editor->ControlRect("Clock+");
           EXPECT_NE(plus, nullptr);
           if (plus) plus->gameObject().GetComponent<engine::Button>()->Click();
         }
         return Root(editor->ControlRect("Try")->gameObject());
       }},
      {"editor, a station picked",
       [](ScreensLayoutTest&, GameSession&) {
         BoardEditor* editor = FeatureRegistry::Find<BoardEditor>();
         editor->Open();
         editor->Select(editor->draft().elements().front().id);
         return Root(editor->ControlRect("Try")->gameObject());
       }},
      {"a board tried from the editor",
       [](ScreensLayoutTest&, GameSession& s) {
         BoardEditor* editor = FeatureRegistry::Find<BoardEditor>();
         editor->Open();
         editor->TryIt();
         s.RunSeconds(0.5f);
         return Root(editor->ControlRect("TryBack")->gameObject());
       }},
      {"editor, boards list",
       [](ScreensLayoutTest&, GameSession&) {
         BoardEditor* editor = FeatureRegistry::Find<BoardEditor>();
         editor->Open();
         editor->ShowBoards();
         return Root(editor->ControlRect("Try")->gameObject());
       }},
  };
  const struct {
    const char* name;
    glm::vec2 pixels;
  } screens[] = {{"360x640", {360, 640}}, {"390x844", {390, 844}}, {"390x844 at 3x", {1170, 2532}}};
  for (const auto& screen : screens) {
    engine::screen().SetSize(screen.pixels);
    engine::screen().SetSafeArea({0, 0, screen.pixels.x, screen.pixels.y});
    engine::MemoryStore store;
    SaveOnDayThree(store);
    // An earlier one-star best: the first win's panel also says "New best for this board!".
    store.SetString("progress_best_Day3_1", R"({"stars": 1, "hearts": 1, "seconds": 500, "coins": 0})");
    Start(&store);
    Frames(5);
    for (const int large : {0, 1}) {
      session().game()->SetLargeText(large);
      for (const State& state : states) {
        SCOPED_TRACE(std::string(screen.name) + (large ? ", Larger text" : "") + ", " + state.name);
        BackToTheBoard();
        engine::GameObject* root = state.open(*this, session());
        ASSERT_NE(root, nullptr);
        Frames(3);
        for (const std::string& fault : text_fit::TextsOutOfTheirBoxes(scene())) ADD_FAILURE() << fault;
        // A board tried from the editor: its bar shares the screen with the HUD's buttons.
        const bool trying = FeatureRegistry::Find<BoardEditor>() && FeatureRegistry::Find<BoardEditor>()->trying();
        std::vector<engine::GameObject*> controls{root};
        if (trying) controls.push_back(&MenuManager::PanelGame()->gameObject());
        for (const std::string& pair : OverlappingControls(controls)) ADD_FAILURE() << pair << " overlap";
        // The stars' lines sit over the complete panel on a canvas of their own.
        CompleteStars* stars = scene().FindObjectOfType<CompleteStars>(true);
        for (const std::string& pair : OverlappingTexts({root, stars ? &stars->gameObject() : nullptr}))
          ADD_FAILURE() << pair << " overlap";
        for (const std::string& fault : TextsOnTheirPanelsEdges(*root)) ADD_FAILURE() << fault;
      }
    }
    BackToTheBoard();
    session_.reset();
  }
  DailyButton::boardDate.reset();
}

}  // namespace
