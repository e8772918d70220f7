// Screen queries mirror the board's own: rays from the main camera against the layer masks.
#include "game/planner/screen_targets.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "engine/world/physics_scene.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/ui/ui_button_actions.h"

namespace {

// Turns world points and widgets into pixels a finger can press, and casts rays or spheres from a
// pixel to learn what a press there would meet. The scene queries share one choice of camera and
// read their layer mask from Game::properties at each call, using 0 while that is null.
// StationScreenPoint joins both directions: it projects a point, then keeps it only if NodeUnder
// picks the same station there. A missing camera, hit or usable widget comes back as null or an
// empty optional.
uint32_t Mask(uint32_t Properties::*field) {
  return Game::properties ? (*Game::properties).*field : 0u;
}

// The running level's own camera wins; the scene-wide lookup serves when there is no level or its
// camera is null. The result can still be null, so callers test it.
engine::CameraComponent* Camera(engine::Scene& scene) {
  if (Level* level = Level::current.get(); level && level->mainCamera.get()) return level->mainCamera.get();
  return engine::CameraComponent::main(scene);
}

bool OnScreen(glm::vec2 p) {
  const glm::vec2 size = engine::screen().size();
  return p.x >= 1 && p.y >= 1 && p.x <= size.x - 1 && p.y <= size.y - 1;
}

}  // namespace

std::optional<glm::vec2> WorldToScreen(engine::Scene& scene, const glm::vec3& world) {
  engine::CameraComponent* camera = Camera(scene);
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(world);
  // A depth of zero or less is level with the camera or behind it, where x and y mark no pixel to
  // press.
  if (p.z <= 0) return std::nullopt;
  return glm::vec2(p.x, p.y);
}

engine::GameObject* NodeUnder(engine::Scene& scene, glm::vec2 screen) {
  engine::CameraComponent* camera = Camera(scene);
  if (!camera) return nullptr;
  auto hit = engine::PhysicsScene::Of(scene).Raycast(camera->ScreenPointToRay(screen), Level::kPointerRayLength,
                                                     Mask(&Properties::nodeLayerMask));
  return hit ? &hit->gameObject() : nullptr;
}

std::optional<glm::vec2> StationScreenPoint(engine::Scene& scene, NodeController& node) {
  const glm::vec3 base = node.transform().position();
  // Heights above the station's origin, tried in this order; the first that passes wins. A height
  // fails when it is off the screen or when another object on the node layer is met first.
  for (float lift : {0.6f, 0.3f, 0.0f, 1.0f}) {
    auto p = WorldToScreen(scene, base + glm::vec3(0, lift, 0));
    if (p && OnScreen(*p) && NodeUnder(scene, *p) == &node.gameObject()) return p;
  }
  return std::nullopt;
}

engine::GameObject* CutTargetUnder(engine::Scene& scene, glm::vec2 finger) {
  engine::CameraComponent* camera = Camera(scene);
  if (!camera) return nullptr;
  // A finger at (200, 300) casts through (200, 375), so to hit a target the caller must pass a
  // pixel 75 below it.
  auto hit = engine::PhysicsScene::Of(scene).SphereCast(camera->ScreenPointToRay(finger + glm::vec2(0, kLiftPixels)),
                                                        Level::kPointerSphereRadius, Level::kPointerRayLength,
                                                        Mask(&Properties::cutLayer));
  return hit ? &hit->gameObject() : nullptr;
}

engine::GameObject* CoinUnder(engine::Scene& scene, glm::vec2 finger) {
  engine::CameraComponent* camera = Camera(scene);
  if (!camera) return nullptr;
  auto hit = engine::PhysicsScene::Of(scene).SphereCast(camera->ScreenPointToRay(finger + glm::vec2(0, kLiftPixels)),
                                                        Level::kPointerSphereRadius, Level::kPointerRayLength,
                                                        Mask(&Properties::coinLayer));
  return hit ? &hit->gameObject() : nullptr;
}

std::optional<glm::vec2> ButtonCenter(const engine::Button* button) {
  if (!button || !button->gameObject().activeInHierarchy() || !button->interactable) return std::nullopt;
  auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  const engine::Rect r = rect->screenRect();
  if (r.width <= 0 || r.height <= 0) return std::nullopt;
  return glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

// Does not test interactable, so ButtonCenter may still return nothing for the button found here.
engine::Button* FindActionButton(engine::Scene& scene, const std::string& action) {
  for (engine::Button* button : scene.FindObjectsOfType<engine::Button>()) {
    for (const auto& call : button->onClickCalls) {
      if (call.method == action) return button;
    }
    if (auto* actions = button->gameObject().GetComponent<UiButtonActions>()) {
      for (const auto& a : actions->onClick) {
        if (a.action == action) return button;
      }
    }
  }
  return nullptr;
}
