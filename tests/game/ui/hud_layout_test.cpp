// The interface's layout as a finger meets it: in every state of the HUD and of each panel, at
// phone screens of several shapes, a press at the centre of each visible button and near each of
// its corners reaches that button, so that no hidden control (the debug opener) and no other
// widget lies over it.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "game/ui/panel_debug.h"
#include "game/ui/ui_cook_book.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using HudLayoutTest = UiTest;

// A button the player can see: shown, and drawn with a graphic that is not transparent.
bool Visible(const engine::Button& button) {
  if (!button.gameObject().activeInHierarchy()) return false;
  const engine::Graphic* graphic = button.targetGraphic.get();
  if (!graphic) graphic = button.gameObject().GetComponent<engine::Image>();
  return graphic && graphic->enabled() && graphic->color.a >= 0.1f;
}

struct Screen {
  const char* name;
  glm::vec2 pixels;
};

struct PanelState {
  const char* name;
  std::function<engine::GameObject*(PanelGame& hud)> open;  // returns the root whose buttons show
};

TEST_F(HudLayoutTest, PressesAtTheCentreAndCornersOfEveryVisibleButtonReachIt) {
  const Screen screens[] = {
      {"1080x1920", {1080, 1920}},
      {"540x960", {540, 960}},
      {"390x844 phone at 3x", {1170, 2532}},
  };
  const PanelState states[] = {
      {"HUD", [](PanelGame& hud) { return &hud.gameObject(); }},
      {"HUD at top speed",
       [](PanelGame& hud) {
         hud.fastSpeedButton->gameObject().SetActive(false);
         hud.normalSpeedButton->gameObject().SetActive(true);
         return &hud.gameObject();
       }},
      {"cookbook",
       [](PanelGame& hud) {
         hud.OpenCookBook();
         return &hud.cookBook->gameObject();
       }},
      {"settings",
       [](PanelGame&) {
         MenuManager::PanelSettings()->SetEnabled(true, true, true);
         return &MenuManager::PanelSettings()->gameObject();
       }},
      {"complete",
       [](PanelGame&) {
         MenuManager::PanelCompleted()->SetEnabled(true, true, true);
         return &MenuManager::PanelCompleted()->gameObject();
       }},
      {"failed",
       [](PanelGame&) {
         MenuManager::PanelFailed()->SetEnabled(true, true, true);
         return &MenuManager::PanelFailed()->gameObject();
       }},
      {"debug menu",
       [](PanelGame&) {
         MenuManager::PanelDebug()->debugMenu->SetActive(true);
         return MenuManager::PanelDebug()->debugMenu.get();
       }},
  };
  for (const Screen& screen : screens) {
    engine::screen().SetSize(screen.pixels);
    engine::screen().SetSafeArea({0, 0, screen.pixels.x, screen.pixels.y});
    for (const PanelState& state : states) {
      SCOPED_TRACE(std::string(screen.name) + ", " + state.name);
      engine::GameObject* root = state.open(*hud);
      Step();
      engine::UiInput input(*scene);
      int checked = 0;
      for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) {
        if (!Visible(*button)) continue;
        ++checked;
        const engine::Rect r = button->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        const glm::vec2 inset = glm::max(glm::vec2(r.width, r.height) * 0.12f, glm::vec2(3.0f));
        const glm::vec2 points[] = {
            {r.x + r.width * 0.5f, r.y + r.height * 0.5f},
            {r.x + inset.x, r.y + inset.y},
            {r.x + r.width - inset.x, r.y + inset.y},
            {r.x + inset.x, r.y + r.height - inset.y},
            {r.x + r.width - inset.x, r.y + r.height - inset.y},
        };
        for (const glm::vec2 p : points) {
          engine::Graphic* hit = input.Raycast(p);
          const engine::Selectable* taker = engine::UiInput::SelectableOf(hit);
          EXPECT_EQ(taker, button) << button->gameObject().name << " pressed at (" << p.x << ", " << p.y
                                   << ") reaches " << (hit ? hit->gameObject().name : std::string("nothing"));
        }
      }
      EXPECT_GT(checked, 0) << "no visible button";
      // Back to the plain HUD for the next state.
      MenuManager::DisableAllMenus();
      MenuManager::PanelDebug()->debugMenu->SetActive(false);
      hud->cookBook->gameObject().SetActive(false);
      hud->fastSpeedButton->gameObject().SetActive(true);
      hud->normalSpeedButton->gameObject().SetActive(false);
      Step();
    }
  }
}

}  // namespace
}  // namespace ui_test
