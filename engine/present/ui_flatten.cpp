// Widgets to plain records: one matrix decomposition per graphic on top of the draw-order walk.
#include "engine/present/ui_flatten.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_walk.h"

namespace engine {
namespace {

// Turns the widgets reported by the draw-order walk into flat records, dropping those that would
// show nothing. FlattenUi empties the output and runs the walk, whose callback hands each graphic
// to Visit. Visit adds a canvas record when the canvas changes, then splits the graphic's matrix
// into centre, size and rotation and appends one record. It reads the group alpha and clip from
// the walk as they stand at that moment, so it has to run inside the callback.
constexpr float kDegreesPerRadian = 57.29577951308232f;

// Images of other types ignore their fillMethod, so a fill amount of 0 left on one does not make
// Visit drop it.
FlatGraphic::Fill FillOf(const Image& image) {
  if (image.type != ImageType::Filled) return FlatGraphic::Fill::None;
  switch (image.fillMethod) {
    case FillMethod::Horizontal: return FlatGraphic::Fill::Horizontal;
    case FillMethod::Vertical: return FlatGraphic::Fill::Vertical;
    case FillMethod::Radial360: return FlatGraphic::Fill::Radial;
  }
  return FlatGraphic::Fill::None;
}

FlatCanvas Describe(const Canvas& canvas) {
  FlatCanvas flat;
  flat.world = canvas.renderMode == RenderMode::WorldSpace;
  if (flat.world) {
    flat.anchor = canvas.transform().position();
    flat.worldUnitsPerUnit = std::fabs(canvas.transform().lossyScale().x);
    // The rect is measured from the pivot, so its negated minimum is the pivot seen from the
    // bottom-left: a minimum of (-100, -50) gives (100, 50).
    flat.pivot = -canvas.rootFrame().rect.min();
    flat.sortingOrder = canvas.sortingOrder;
  } else {
    flat.pixelsPerUnit = canvas.scaleFactor();
  }
  return flat;
}

struct WalkState {
  FlatUi* out;
  const Canvas* lastCanvas;
  const UiDrawWalk* walk;
};

void Visit(WalkState& state, const Canvas& canvas, const Graphic& graphic, const RectFrame& frame) {
  FlatUi& out = *state.out;
  // Runs before any graphic is rejected, so a canvas can have a record with no graphics, and the
  // index size() - 1 below is valid.
  if (&canvas != state.lastCanvas || out.canvases.empty()) {
    out.canvases.push_back(Describe(canvas));
    state.lastCanvas = &canvas;
  }
  // The graphic's drawColor(), with the groups' alpha the walk carried down.
  glm::vec4 colour = graphic.color * graphic.tint;
  colour.a *= state.walk->groupAlpha();
  if (colour.a <= 0.0f) return;

  FlatGraphic g;
  g.canvas = static_cast<std::uint32_t>(out.canvases.size() - 1);
  const glm::mat3& m = frame.toCanvas;
  // The first two columns are where the unit x and y axes land, so their lengths are the scales
  // and the direction of x is the rotation: axisX (0, 2) gives scale 2 and 90 degrees.
  const glm::vec2 axisX(m[0]), axisY(m[1]);
  const float scaleX = glm::length(axisX), scaleY = glm::length(axisY);
  if (scaleX <= 0.0f || scaleY <= 0.0f) return;  // collapsed: nothing to see
  g.centre = glm::vec2(m * glm::vec3(frame.rect.center(), 1.0f));
  g.size = {std::fabs(frame.rect.width) * scaleX, std::fabs(frame.rect.height) * scaleY};
  g.rotation = std::atan2(axisX.y, axisX.x) * kDegreesPerRadian;
  g.colour = colour;
  if (const std::optional<Rect>& clip = state.walk->clip()) {
    if (clip->width <= 0.0f || clip->height <= 0.0f) return;  // masked out entirely
    g.clipped = true;
    g.clipMin = clip->min();
    g.clipMax = clip->max();
  }

  if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
    g.kind = FlatGraphic::Kind::Image;
    g.sprite = image->sprite;
    g.fill = FillOf(*image);
    g.fillOrigin = image->fillOrigin;
    g.fillClockwise = image->fillClockwise;
    g.fillAmount = image->fillAmount();
    g.preserveAspect = image->preserveAspect;
    if (image->type == ImageType::Sliced && !image->sprite.empty()) {
      // The smaller scale gives one corner size for both axes: a border of 10 under scales 2 and 3
      // becomes 20.
      g.slice = std::max(0.0f, image->sliceBorder) * std::min(scaleX, scaleY);
      g.sliceCut = std::clamp(image->sliceCut, 0.0f, 0.5f);
    }
    if (g.fill != FlatGraphic::Fill::None && g.fillAmount <= 0.0f) return;
  } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    if (text->text.empty()) return;
    g.kind = FlatGraphic::Kind::Text;
    g.text = text->text;
    g.fontSize = text->fontSize * scaleY;
    // The number passes through unchanged, so the widget's enum has to keep the 0..8 order that
    // FlatGraphic::alignment describes.
    g.alignment = static_cast<int>(text->alignment);
    g.wrap = text->wrap;
    g.shrink = text->shrinkToFit;
    g.bold = text->bold;
  } else {
    return;  // a graphic type this drawer does not know
  }
  if (const auto* outline = graphic.gameObject().GetComponent<Outline>(); outline && outline->enabled()) {
    g.outlined = true;
    g.outlineColour = outline->effectColor;
    // Fades the outline with its graphic: an outline alpha of 0.5 under a graphic alpha of 0.4
    // gives 0.2.
    g.outlineColour.a *= colour.a;
    g.outlineDistance = outline->effectDistance * glm::vec2(scaleX, scaleY);
  }
  out.graphics.push_back(g);
}

}  // namespace

void FlattenUi(const Scene& scene, UiDrawWalk& walk, FlatUi& out) {
  out.Clear();
  WalkState state{&out, nullptr, &walk};
  WalkState* statePtr = &state;  // one pointer keeps the visitor within std::function's own storage
  walk.Run(scene, [statePtr](const Canvas& canvas, const Graphic& graphic, const RectFrame& frame) {
    Visit(*statePtr, canvas, graphic, frame);
  });
}

}  // namespace engine
