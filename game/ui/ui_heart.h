// One heart of the HUD's heart row: full while its holder shows; breaking swaps in the broken
// picture and flies it up, swelling, until it vanishes (about 1 s, on the real clock so it plays
// while paused). Relies on engine/ui (Image, Outline, RectTransform) and engine tweens.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"

class UI_Heart : public engine::Component {
 public:
  BRIGADE_COMPONENT(UI_Heart)

  engine::Ref<engine::Image> heartHolderImage;  // the frame, with an Outline on the same object
  engine::Ref<engine::Image> heartFullImage;    // the picture, inside the holder
  std::string heartBrokenSprite = "heart_broken";

  void VisitFields(engine::FieldVisitor& v) override;

  // true: shows the holder (a broken heart stays broken); false: the break animation.
  void SwitchHeartFull(bool isFull);
};
