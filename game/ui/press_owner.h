// Who a press of the pointer belongs to: an overlay (a card, panel, bar or banner carrying an
// engine::Modal), the interface, the lesson or the board. The one rule that the board's input,
// the lesson's steps and the HUD's map button ask, so that a press taken by something drawn over
// the board never also reaches what lies under it.
// Relies on engine/ui's UiInput and Modal.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace press_owner {

// Whether an overlay is shown: the board, the lesson and the HUD under it take no press.
[[nodiscard]] bool OverlayShown(engine::Scene& scene);

// Whether the pointer's latest press is the board's: no overlay is shown and it began on no
// widget.
[[nodiscard]] bool BoardOwnsPress(engine::Scene& scene);

// Whether it is the lesson's: no overlay is shown and it began on no widget, or on one of the
// lesson's own (under lessonRoot: its bubble, its hand).
[[nodiscard]] bool LessonOwnsPress(engine::Scene& scene, const engine::GameObject& lessonRoot);

}  // namespace press_owner
