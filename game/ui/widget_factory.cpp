// Widgets made in code (see widget_factory.h).
#include "game/ui/widget_factory.h"

#include <cassert>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/tweens.h"
#include "game/ui/safe_area.h"

namespace widgets {
namespace {
// The swell takes this long each way, so a press shows for 0.16 seconds in all.
constexpr float kSwell = 1.08f, kSwellSeconds = 0.08f;
constexpr const char* kRoundedSprite = "badge";  // the rounded rectangle every panel and button is cut from
}  // namespace

// Reads rgb as 0xRRGGBB: 0xFF8000 gives about (1.0, 0.502, 0.0). Bits above the lowest 24 are
// masked off, so opacity comes from alpha alone.
glm::vec4 Colour(unsigned rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// The returned rectangle is a child of the canvas object, so a caller that wants to hide or
// destroy the whole screen has to act on its parent.
engine::RectTransform* ScreenCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::GameObject* root = scene.CreateObject(name);
  root->AddComponent<engine::RectTransform>()->sizeDelta = {1080.0f, 1920.0f};
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpace;
  canvas->sortingOrder = sortingOrder;
  canvas->scaleMode = engine::ScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {1080.0f, 1920.0f};
  canvas->matchWidthOrHeight = 0.5f;
  engine::RectTransform* safe = Box(*root, "SafeArea", Place::Fill());
  safe->gameObject().AddComponent<SafeArea>();
  return safe;
}

// Every widget here gets its object and rectangle from this function; the others add their
// component to what it returns.
engine::RectTransform* Box(engine::GameObject& parent, const std::string& name, const Place& place) {
  engine::GameObject* object = parent.scene().CreateObject(name, &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->anchorMin = place.anchorMin;
  rect->anchorMax = place.anchorMax;
  rect->pivot = place.pivot;
  rect->anchoredPosition = place.position;
  // The size adds to the anchors' span: Fill(10) stores -20 on both axes, which leaves 10 units
  // free on each side, while At has no span and stores the full size.
  rect->sizeDelta = place.size;
  return rect;
}

engine::Image* Panel(engine::GameObject& parent, const std::string& name, const Place& place, const glm::vec4& colour,
                     const std::string& sprite, bool blocksTouch) {
  engine::GameObject& object = Box(parent, name, place)->gameObject();
  auto* image = object.AddComponent<engine::Image>();
  image->color = colour;
  image->sprite = sprite;
  // The house's rounded panel keeps its corners round at any proportion.
  if (sprite == kRoundedSprite) image->type = engine::ImageType::Sliced;
  image->raycastTarget = blocksTouch;
  return image;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                    float fontSize, const glm::vec4& colour, bool bold, engine::Alignment alignment) {
  engine::GameObject& object = Box(parent, name, place)->gameObject();
  auto* label = object.AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  label->bold = bold;
  label->alignment = alignment;
  // A label lies over its button's face, so it must let the pointer through to the face below.
  label->raycastTarget = false;
  return label;
}

engine::Button* PushButton(engine::GameObject& parent, const std::string& name, const Place& place,
                           const glm::vec4& colour, std::function<void()> onPress) {
  // The face must catch the pointer for the button to get clicks, and this sprite name makes Panel
  // slice it.
  engine::Image* face = Panel(parent, name, place, colour, "badge", true);
  engine::GameObject& object = face->gameObject();
  auto* button = object.AddComponent<engine::Button>();
  // These buttons serve screens that pause the game, so their swell runs in real time and never
  // locks the button (the HUD's animated buttons wait for game time).
  engine::Ref<engine::GameObject> self = &object;
  // The handler holds the object through a Ref and tests it, because the tween's completion can
  // run after the object is gone.
  button->onClick.AddPersistentListener(engine::Callback<>::Keyed(button, "press", [self, onPress = std::move(onPress)] {
    if (self) {
      engine::Transform& t = self->transform();
      // Starts each swell from rest, even if the button is pressed again while still enlarged.
      t.SetLocalScale(glm::vec3(1.0f));
      engine::DOScale(t, kSwell, kSwellSeconds).SetEase(engine::Ease::OutQuad).SetIgnoreTimeScale().OnComplete([self] {
        if (self) engine::DOScale(self->transform(), 1.0f, kSwellSeconds).SetEase(engine::Ease::OutQuad).SetIgnoreTimeScale();
      });
    }
    // Runs last, so nothing here touches the button after a callback that may remove it. An empty
    // callback leaves just the swell.
    if (onPress) onPress();
  }));
  return button;
}

engine::Button* PushButton(engine::GameObject& parent, const std::string& name, const Place& place,
                           const glm::vec4& colour, const std::string& icon, const std::string& text, float fontSize,
                           std::function<void()> onPress) {
  engine::Button* button = PushButton(parent, name, place, colour, std::move(onPress));
  engine::GameObject& object = button->gameObject();
  // Uses the height in place.size, so the place should give a fixed height rather than stretch
  // vertically. With text, a height of 100 gives a 62 unit icon, and 200 would give 124 but is
  // capped at 72.
  const float iconSize = std::min(place.size.y * 0.62f, text.empty() ? 96.0f : 72.0f);
  if (text.empty()) {
    Panel(object, "Icon", Place::At({0.5f, 0.5f}, {0, 0}, {iconSize, iconSize}), glm::vec4(1.0f), icon);
    return button;
  }
  float textLeft = 20.0f;
  if (!icon.empty()) {
    // The pivot is the icon's centre, so half its size is added to keep the left edge at 12: a 62
    // unit icon spans 12 to 74 and the text starts at 76.
    Panel(object, "Icon", Place::At({0.0f, 0.5f}, {12.0f + iconSize / 2.0f, 0}, {iconSize, iconSize}), glm::vec4(1.0f), icon);
    textLeft = iconSize + 14.0f;
  }
  // Clear of the rounded right end: a label shrunk to fit still keeps off the edge.
  constexpr float kRightMargin = 20.0f;
  // Turns the two margins into a centre offset and a size change. With textLeft 76 on a button 400
  // wide, the offset is 28 and the width 304, so the label spans 76 to 380. Without an icon both
  // margins are 20 and the label is centred.
  Place textPlace{{0, 0}, {1, 1}, {0.5f, 0.5f}, {(textLeft - kRightMargin) / 2.0f, 0}, {-textLeft - kRightMargin, 0}};
  Label(object, "Label", textPlace, text, fontSize, glm::vec4(1.0f), true)->shrinkToFit = true;
  return button;
}

// The check is an assert, which NDEBUG builds leave out, so callers must pass an object that has a
// RectTransform.
engine::RectTransform& RectOf(engine::GameObject& object) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  assert(rect && "widgets are made with a rectangle");
  return *rect;
}

}  // namespace widgets
