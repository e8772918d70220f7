// The tutorial's surroundings on screen (see tutorial_room.h).
#include "game/tutorial/tutorial_room.h"

#include <algorithm>
#include <initializer_list>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/flow/game.h"
#include "engine/ui/canvas.h"
#include "game/tutorial/speech_bubble.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"
#include "game/ui/panel_game.h"
#include "game/ui/panel_settings.h"
#include "game/ui/panel_times_up.h"
#include "game/ui/press_owner.h"
#include "game/ui/ui_cook_book.h"

namespace tutorial_room {

namespace {

// The screen rectangle of a shown widget, or nothing.
bool ShownRect(const engine::GameObject* object, engine::Rect& out) {
  // Callers pass null for widgets that were never set, so null counts as not shown. An active
  // widget inside a hidden parent is not shown either.
  if (!object || !object->activeInHierarchy()) return false;
  const auto* rect = object->GetComponent<engine::RectTransform>();
  if (!rect) return false;
  out = rect->screenRect();
  // An empty rectangle has no place on screen, so it must not move a bar's edge. By now out is
  // already overwritten, so callers may read it only after true.
  return out.width > 0 && out.height > 0;
}

// Where a widget sits on screen whether shown or not.
bool PlacedRect(const engine::GameObject& object, engine::Rect& out) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return false;
  out = rect->screenRect();
  return out.width > 0 && out.height > 0;
}

}  // namespace

bool BoardCovered(engine::Scene& scene) {
  if (const Game* game = Game::Instance.get(); game && game->lastResult != BoardResult::None) return true;
  return press_owner::OverlayShown(scene);
}

// Starts from the whole safe area and lets each shown widget pull in the top or the bottom edge.
// With a safe area from 0 to 1000, a counter whose lower edge is at 900 and a button reaching up
// to 120 leave y 120 and height 780.
engine::Rect FreeScreenRect() {
  const engine::Rect safe = engine::screen().safeArea();
  float bottom = safe.y, top = safe.y + safe.height;
  const PanelGame* hud = MenuManager::PanelGame();
  // With the HUD hidden, its widgets take no room.
  if (!hud || !hud->gameObject().activeInHierarchy()) return safe;
  const float middle = safe.y + safe.height * 0.5f;
  auto widget = [](const auto& ref) -> const engine::GameObject* { return ref ? &ref->gameObject() : nullptr; };
  const engine::GameObject* upper[] = {widget(hud->txtCoins),     widget(hud->txtLevel),      widget(hud->btnSettings),
                                       widget(hud->btnRestartLevel), widget(hud->customerText), widget(hud->customerImage),
                                       hud->heartsHolder.get(),   widget(hud->timerText)};
  const engine::GameObject* lower[] = {widget(hud->fastSpeedButton), widget(hud->normalSpeedButton),
                                       widget(hud->cookBookButton)};
  // The tutorial's own "keep your finger down" hint sits over the bottom bar while it shows, and
  // keeps its place through a step that may show it.
  const TutorialHandler* tutorial = TutorialHandler::current.get();
  const engine::GameObject* hint =
      tutorial && tutorial->handAnimationTransform ? &tutorial->handAnimationTransform->gameObject() : nullptr;
  const TutorialStep* step = tutorial ? tutorial->activeStep.get() : nullptr;
  engine::Rect r;
  // The order matters, since both tests write r: the hint's shown rectangle comes first, and its
  // resting place is asked only while the active step may still show it. That keeps the room
  // reserved, so the bubble need not move when the hint appears.
  const bool hintPlace = ShownRect(hint, r) || (hint && step && step->wantsFollowHint() && PlacedRect(*hint, r));
  if (hintPlace && r.y + r.height < middle) bottom = std::max(bottom, r.y + r.height);
  auto band = [&](const engine::GameObject* o) {
    if (!ShownRect(o, r)) return;
    // A widget lying across the middle moves neither edge: with the middle at 500, one from 480 to
    // 540 fails both tests. This keeps top from falling below the middle and bottom from rising
    // above it.
    if (r.y > middle) top = std::min(top, r.y);
    if (r.y + r.height < middle) bottom = std::max(bottom, r.y + r.height);
  };
  // Both lists go through the same test, so a widget's place on screen decides which edge it
  // moves, not the list it stands in.
  for (const engine::GameObject* o : upper) band(o);
  for (const engine::GameObject* o : lower) band(o);
  // Any other button of the HUD (the hint button, say), with its labels and price tags.
  for (const engine::Button* button : hud->gameObject().GetComponentsInChildren<engine::Button>(false)) {
    // The cookbook hangs under the HUD too, but its buttons are not part of the bars and must not
    // narrow the free area.
    if (hud->cookBook && button->transform().IsChildOf(hud->cookBook->transform())) continue;
    // Labels and price tags can reach beyond the button's own rectangle, so each part is measured
    // by itself.
    for (const engine::RectTransform* part : button->gameObject().GetComponentsInChildren<engine::RectTransform>(false))
      band(&part->gameObject());
  }
  return {safe.x, bottom, safe.width, std::max(0.0f, top - bottom)};
}

std::string ShownLessonStep() {
  const TutorialHandler* handler = TutorialHandler::current.get();
  const TutorialStep* step = handler ? handler->activeStep.get() : nullptr;
  // A step is found only through a handler, so handler is not null past the first test.
  if (!step || !handler->gameObject().activeInHierarchy()) return "";
  const auto* canvas = handler->gameObject().GetComponent<engine::Canvas>();
  // A handler without a canvas still counts as shown; only a disabled canvas hides the lesson.
  if (canvas && !canvas->isActiveAndEnabled()) return "";
  const SpeechBubble* bubble = step->bubble.get();
  // A step that was left stays activeStep until the next one is entered, so its hidden bubble is
  // what tells that no step is on screen during the delay.
  return bubble && bubble->gameObject().activeInHierarchy() ? step->gameObject().name : "";
}

std::vector<glm::vec2> StationScreenPoints(engine::Scene& scene) {
  std::vector<glm::vec2> points;
  const Level* level = Level::current.get();
  // The level's own camera goes first, and the scene's main camera stands in when the level has
  // none set.
  const engine::CameraComponent* camera = level && level->mainCamera ? level->mainCamera.get() : engine::CameraComponent::main(scene);
  if (!level || !camera) return points;
  // From the board's tree, not Level::nodes: the first step is laid out before the board's set-up.
  for (const NodeController* node : level->gameObject().GetComponentsInChildren<NodeController>(false)) {
    // Depth is dropped and nothing is clipped, so a point may lie outside the screen.
    const glm::vec3 p = camera->WorldToScreenPoint(node->transform().position());
    points.emplace_back(p.x, p.y);
  }
  return points;
}

}  // namespace tutorial_room
