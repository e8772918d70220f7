// Widgets made in code, for screens whose content depends on the game's data (the board editor's
// palette, markers and lists): a place in the parent rectangle, and plain panels, icons, labels
// and buttons with the look of the authored ones. Each returns the component to drive.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/alignment.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace widgets {

// Where a widget sits in its parent: anchors (fractions of the parent), the pivot, the pivot's
// offset from the anchors and the size beyond the anchors' span (canvas units).
struct Place {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
  glm::vec2 position{0.0f}, size{100.0f};

  // A fixed-size box hanging from one anchor point.
  static Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, {0.5f, 0.5f}, position, size}; }
  // The whole parent, less inset on every side.
  static Place Fill(float inset = 0.0f) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }
  // A band across the parent's width, height tall, its top `top` below the parent's top.
  static Place TopBand(float top, float height) { return {{0, 1}, {1, 1}, {0.5f, 1.0f}, {0, -top}, {0, height}}; }
};

glm::vec4 Colour(unsigned rgb, float alpha = 1.0f);

// A root object with a screen canvas of the game's reference size (1080x1920, scaled with the
// screen), drawn in sortingOrder among the other canvases, and under it a rectangle fitted to the
// screen's safe area, which is returned: the widgets go there.
engine::RectTransform* ScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
// An empty rectangle (a holder for other widgets).
engine::RectTransform* Box(engine::GameObject& parent, const std::string& name, const Place& place);
// A coloured rectangle, or a sprite tinted by colour; blocksTouch makes it catch the pointer.
engine::Image* Panel(engine::GameObject& parent, const std::string& name, const Place& place, const glm::vec4& colour,
                     const std::string& sprite = "", bool blocksTouch = false);
engine::Text* Label(engine::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                    float fontSize, const glm::vec4& colour, bool bold = false,
                    engine::Alignment alignment = engine::Alignment::MiddleCenter);
// A rounded button that swells a moment when pressed (in real time, so also while the game is
// paused) and plays the press sound; onPress runs on each click.
engine::Button* PushButton(engine::GameObject& parent, const std::string& name, const Place& place,
                           const glm::vec4& colour, std::function<void()> onPress);
// The same with an icon on the left and a label, or only an icon when text is empty.
engine::Button* PushButton(engine::GameObject& parent, const std::string& name, const Place& place,
                           const glm::vec4& colour, const std::string& icon, const std::string& text,
                           float fontSize, std::function<void()> onPress);

// The rectangle of an object made by these functions (asserted present).
engine::RectTransform& RectOf(engine::GameObject& object);

}  // namespace widgets
