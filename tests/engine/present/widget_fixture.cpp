// Widget builders for the drawer's tests.
#include "tests/engine/present/widget_fixture.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::test_widgets {

// These helpers attach widget components to scene objects and set just the fields the drawer tests
// look at, leaving the rest at their defaults. A test makes a canvas first, hangs rectangles under
// its object, then adds an image or a text to a rectangle. The returned pointers belong to objects
// of the scene and must not be used after it is destroyed.
Canvas* MakeCanvas(Scene& scene, bool world, float worldUnitsPerUnit) {
  GameObject* o = scene.CreateObject(world ? "WorldCanvas" : "Canvas");
  auto* rt = o->AddComponent<RectTransform>();
  auto* canvas = o->AddComponent<Canvas>();
  if (world) {
    canvas->renderMode = RenderMode::WorldSpace;
    rt->sizeDelta = {200, 100};
    // At the default 0.01 the 200 by 100 canvas measures 2 by 1 world units. A screen canvas
    // ignores this argument.
    o->transform().SetLocalScale(glm::vec3(worldUnitsPerUnit));
  }
  return canvas;
}

GameObject* MakeRect(Scene& scene, GameObject& parent, glm::vec2 position, glm::vec2 size) {
  GameObject* o = scene.CreateObject("Rect", &parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return o;
}

void AddImage(GameObject& object, const std::string& sprite, glm::vec4 colour, float fill) {
  auto* image = object.AddComponent<Image>();
  image->sprite = sprite;
  image->color = colour;
  // The default of -1 means a plain image, while 0 is a real fill amount that shows nothing.
  if (fill >= 0.0f) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = 2;
    image->SetFillAmount(fill);
  }
}

void AddSlicedImage(GameObject& object, const std::string& sprite, float border, float cut) {
  auto* image = object.AddComponent<Image>();
  image->sprite = sprite;
  image->type = ImageType::Sliced;
  image->sliceBorder = border;
  image->sliceCut = cut;
}

void AddText(GameObject& object, const std::string& value, float fontSize, float outline) {
  auto* text = object.AddComponent<Text>();
  text->text = value;
  text->fontSize = fontSize;
  text->alignment = Alignment::UpperLeft;
  // Equal distances on both axes give one outline width: 2 becomes (2, -2), and the drawer reports
  // 2.
  if (outline > 0.0f) object.AddComponent<Outline>()->effectDistance = {outline, -outline};
}

}  // namespace engine::test_widgets
