// Where the welcome card stands, for code that must not see the widget headers (the browser
// shell's test hooks share a translation unit with the renderer's).
// Relies on PanelBlockerWelcome and engine/ui's RectTransform.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace engine {
class Scene;
}

namespace welcome_card {

// Whether a welcome card is holding the game in this scene.
[[nodiscard]] bool Holds(engine::Scene& scene);
// The centre of the holding card's button in screen pixels (origin bottom-left) once it takes
// presses; nothing otherwise.
[[nodiscard]] std::optional<glm::vec2> ButtonCentre(engine::Scene& scene);

}  // namespace welcome_card
