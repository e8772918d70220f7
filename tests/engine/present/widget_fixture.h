// Builds widgets for the drawer's tests. The widget headers cannot share a file with the draw
// list's (both name a FillMethod), so the tests reach images and texts through these helpers.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Canvas;
class GameObject;
class Scene;

namespace test_widgets {

// A root canvas object; world canvases are scaled to worldUnitsPerUnit.
Canvas* MakeCanvas(Scene& scene, bool world, float worldUnitsPerUnit = 0.01f);
// A fixed-size rectangle centred at position (canvas units from the parent's centre).
GameObject* MakeRect(Scene& scene, GameObject& parent, glm::vec2 position, glm::vec2 size);
// An image on the object; fillRadialFromTop sets a radial fill starting at the top.
void AddImage(GameObject& object, const std::string& sprite, glm::vec4 colour, float fill = -1.0f);
// An image sliced in nine: corners of border canvas units showing the sprite up to cut of its side.
void AddSlicedImage(GameObject& object, const std::string& sprite, float border, float cut);
// A text on the object, with an outline when outline > 0 (canvas units).
void AddText(GameObject& object, const std::string& text, float fontSize, float outline = 0.0f);

}  // namespace test_widgets
}  // namespace engine
