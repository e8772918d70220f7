// Where things are on the screen, for a player that only has a finger: stations and coins
// through the main camera, widgets through their rectangles, and checks of what a press at a
// pixel would hit (the same queries the board makes).
// Relies on CameraComponent, PhysicsScene, RectTransform and Game::properties' layer masks.
#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

class NodeController;

// Upward shift the board applies to the pointer for coin taps and cuts, pixels.
constexpr float kLiftPixels = 75.0f;

// A world point on the screen (pixels, origin bottom-left), or nothing without a main camera or
// behind it.
std::optional<glm::vec2> WorldToScreen(engine::Scene& scene, const glm::vec3& world);
// The object a press at a pixel picks on the node layer, or null.
engine::GameObject* NodeUnder(engine::Scene& scene, glm::vec2 screen);
// A pixel where a press picks this station, or nothing when none of the tried points does.
std::optional<glm::vec2> StationScreenPoint(engine::Scene& scene, NodeController& node);
// The object the cut sphere meets for a finger at this pixel (the 75-pixel lift applied), or null.
engine::GameObject* CutTargetUnder(engine::Scene& scene, glm::vec2 finger);
// The object the coin tap meets for a finger at this pixel, or null.
engine::GameObject* CoinUnder(engine::Scene& scene, glm::vec2 finger);
// The centre of an active, interactable button on the screen, or nothing.
std::optional<glm::vec2> ButtonCenter(const engine::Button* button);
// The first active button whose click runs the named operation ("UI_CookBook.CloseCookBook"),
// through a template listener or a UiButtonActions entry; null when none is shown.
engine::Button* FindActionButton(engine::Scene& scene, const std::string& action);
