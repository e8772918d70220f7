// The widgets of a scene as plain records, bottom first: each visible image or text with its
// rectangle placed in canvas units, its colour, sprite name, fill and outline. Kept apart from
// the draw list so the widget headers and the renderer's never meet in one file (both name a
// FillMethod). Records point into the live widgets: read them before the scene changes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Scene;
class UiDrawWalk;

// One root canvas the records below belong to.
struct FlatCanvas {
  bool world = false;
  float pixelsPerUnit = 1.0f;      // screen canvases: screen pixels per canvas unit
  glm::vec3 anchor{0.0f};          // world canvases: world position of the canvas pivot
  float worldUnitsPerUnit = 0.01f; // world canvases: world size of one canvas unit
  glm::vec2 pivot{0.0f};           // the canvas pivot in canvas units from its bottom-left
  int sortingOrder = 0;            // world canvases: drawn over those of a lower order
};

struct FlatGraphic {
  enum class Kind : std::uint8_t { Image, Text };
  // Fill kinds as the image names them.
  enum class Fill : std::uint8_t { None, Horizontal, Vertical, Radial };

  Kind kind = Kind::Image;
  std::uint32_t canvas = 0;      // index into the flattened canvases
  glm::vec2 centre{0.0f};        // canvas units, from the canvas's bottom-left
  glm::vec2 size{0.0f};          // canvas units, after scale
  float rotation = 0.0f;         // degrees, counter-clockwise
  glm::vec4 colour{1.0f};        // with every group's alpha

  // Images.
  std::string_view sprite;
  Fill fill = Fill::None;
  int fillOrigin = 0;            // as the image numbers it
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  float slice = 0.0f;            // sliced in nine: the corners' size in canvas units (0: not sliced)
  float sliceCut = 0.4f;         // where the sprite is cut, a fraction of its side from each edge

  // Texts.
  std::string_view text;
  float fontSize = 0.0f;         // canvas units
  int alignment = 4;             // 0..8: upper/middle/lower x left/centre/right
  bool wrap = false;
  bool bold = false;
  bool shrink = false;           // an unwrapped line is drawn smaller where it would overflow

  // The RectMasks above it: the part of the canvas (canvas units) it may show in.
  bool clipped = false;
  glm::vec2 clipMin{0.0f}, clipMax{0.0f};

  // An Outline on the same object.
  bool outlined = false;
  glm::vec4 outlineColour{0.0f};
  glm::vec2 outlineDistance{0.0f};  // canvas units
};

struct FlatUi {
  std::vector<FlatCanvas> canvases;
  std::vector<FlatGraphic> graphics;  // in drawing order
  void Clear() {
    canvases.clear();
    graphics.clear();
  }
};

// Fills out (cleared first, capacity kept) with every drawn widget of the scene. walk is reused
// between frames so that a warm frame allocates nothing.
void FlattenUi(const Scene& scene, UiDrawWalk& walk, FlatUi& out);

}  // namespace engine
