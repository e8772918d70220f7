// Widget registration.
#include "engine/ui/register_ui.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/modal.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

// Enters the widget component types in the shared component registry, each under a string name, so
// it has to run before those names are looked up there.
void RegisterUiComponents() {
  auto& r = ComponentRegistry::Get();
  r.Register<Animator>("Animator");
  r.Register<Button>("Button");
  // The string equals what Canvas::TypeName() returns; a rename has to change both to keep them
  // equal.
  r.Register<Canvas>("Canvas");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<GridLayoutGroup>("GridLayoutGroup");
  r.Register<Image>("Image");
  // Only the row and column classes are entered: their bases LayoutGroup and
  // HorizontalOrVerticalLayoutGroup leave ApplyLayout() pure virtual, so neither can be
  // instantiated.
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  r.Register<Modal>("Modal");
  r.Register<Outline>("Outline");
  r.Register<RectMask>("RectMask");
  r.Register<RectTransform>("RectTransform");
  r.Register<ScrollRect>("ScrollRect");
  r.Register<Slider>("Slider");
  r.Register<Text>("Text");
  r.Register<Toggle>("Toggle");
}

}  // namespace engine
