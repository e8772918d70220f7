// The renderer's input for one frame: plain data that the scene and widget code fill each frame.
// Clear() keeps every buffer's capacity, so a list reused frame after frame stops allocating once
// it has seen its largest frame. Screen pixels have their origin at the bottom-left, y up.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_library.h"

namespace engine {

// A rectangle in pixels: x, y is its bottom-left corner.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

// A region of a texture. bottomLeft is the texture coordinate shown at the quad's bottom-left
// corner, topRight the one at its top-right corner.
struct UvRect {
  glm::vec2 bottomLeft{0.0f, 0.0f};
  glm::vec2 topRight{1.0f, 1.0f};
};

// One placed copy of a library mesh, lit unless flagged otherwise.
struct MeshInstance {
  static constexpr std::uint32_t kCastShadow = 1u << 0;  // a soft round shadow on the ground below it
  static constexpr std::uint32_t kUnlit = 1u << 1;       // the colour as is, without light

  MeshHandle mesh;
  glm::mat4 model{1.0f};   // object to world
  glm::vec4 colour{1.0f};  // linear RGBA 0..1; alpha below 1 draws blended after the opaque ones
  std::uint32_t flags = 0;
};

// A mesh built this frame (a ribbon along a curve, ...), in world space. Its vertices and
// indices live in the DrawList's dynamic arrays; indices count from the mesh's first vertex.
// Chevrons painted on a dynamic mesh, which then shows only them: the mesh is a strip whose
// vertices carry where they lie in the pattern (DrawList::dynamicMarkCoords: x across, y along,
// world units). One chevron every `spacing` along y, centred at (k + phase) x spacing for whole
// k, `size` long and wide, its arms `thickness` thick, its tip towards +y; only those lying
// wholly within [start, end] of y. Moving the phase moves them without a new mesh.
struct ChevronMarks {
  float spacing = 0.0f;  // 0: a plain mesh
  float phase = 0.0f;    // [0, 1)
  float size = 0.3f;
  float thickness = 0.07f;
  float start = 0.0f;
  float end = 0.0f;
};

struct DynamicMesh {
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  glm::vec4 colour{1.0f};
  std::uint32_t flags = 0;  // MeshInstance::kUnlit is honoured
  ChevronMarks marks;       // with a spacing: its coordinates from firstMarkCoord on
  std::uint32_t firstMarkCoord = 0;
};

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial };
// Where a fill starts: Horizontal uses Left/Right, Vertical uses Bottom/Top, Radial starts at the
// middle of that edge of the rectangle and sweeps round its centre.
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };
enum class HorizontalAlign : std::uint8_t { Left, Centre, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

// A coloured rectangle, optionally showing a sprite, optionally partly filled.
struct ScreenQuad {
  PixelRect rect;
  glm::vec4 colour{1.0f};          // multiplies the sprite
  std::optional<UvRect> sprite;    // region of the sprite atlas; none draws plain colour
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;         // 0..1 of the rectangle shown
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;       // radial sweep direction
  float rotation = 0.0f;           // degrees, counter-clockwise, round the pivot
  glm::vec2 pivot{0.5f, 0.5f};     // rotation centre in units of the rect (0,0 bottom-left)
  std::optional<PixelRect> clip;   // drawn only inside this rectangle (same space as rect)
};

// A string laid out in a rectangle. The characters are stored in the DrawList (see AddText).
struct ScreenText {
  PixelRect rect;
  glm::vec4 colour{1.0f};
  float pixelSize = 32.0f;         // line height of the font's ascent to descent, in pixels
  HorizontalAlign horizontal = HorizontalAlign::Centre;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = false;               // break lines at spaces to stay within rect.width
  bool bold = false;               // drawn in the bold face
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  float outlineWidth = 0.0f;       // pixels; 0 draws no outline
  float rotation = 0.0f;           // degrees, counter-clockwise, round the pivot
  glm::vec2 pivot{0.5f, 0.5f};
  float grow = 1.0f;               // drawn up to this much larger while it still fits rect (>= 1)
  bool shrink = false;             // unwrapped: drawn smaller where the line is wider than rect
  std::optional<PixelRect> clip;   // drawn only inside this rectangle (same space as rect)
  std::uint32_t textOffset = 0;    // set by DrawList::AddText: bytes in DrawList::textBytes
  std::uint32_t textLength = 0;
};

using ScreenItem = std::variant<ScreenQuad, ScreenText>;

// A group of screen items drawn at the projection of a world point, scaled with distance, so it
// faces the camera. Its items' rects are in canvas pixels with the anchor at canvas (0, 0).
struct Billboard {
  glm::vec3 anchor{0.0f};
  float worldUnitsPerPixel = 0.01f;  // size of one canvas pixel in world units
  int order = 0;                     // drawn after every billboard of a lower order, whatever the depth
  std::uint32_t firstItem = 0;       // range in DrawList::billboardItems
  std::uint32_t itemCount = 0;
};

// A tiled floor on the ground plane (DrawList::groundHeight) under everything: a checker of two
// colours parted by thin grout lines, brightest round a point and shaded toward the edges.
struct GroundTiles {
  float tileSize = 0.0f;              // world units per tile; 0 draws no floor
  float extent = 40.0f;               // half the side of the floored square round the origin
  glm::vec4 colourA{0.9f, 0.86f, 0.78f, 1.0f};
  glm::vec4 colourB{0.87f, 0.82f, 0.74f, 1.0f};
  glm::vec4 grout{0.8f, 0.74f, 0.64f, 1.0f};
  float groutWidth = 0.03f;           // world units
  glm::vec2 lightCentre{0.0f};        // x, z of the brightest spot
  float lightRadius = 12.0f;          // world units over which the floor shades down to edgeShade
  float edgeShade = 0.88f;            // brightness at and beyond lightRadius (1 none)
};

struct DrawList {
  // Camera.
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec4 clearColour{0.93f, 0.89f, 0.82f, 1.0f};
  // Which screen winding faces the viewer: counter-clockwise for right-handed views (glm's
  // lookAt), clockwise for the engine's left-handed camera.
  bool frontFaceClockwise = false;

  // Light: a directional light (the direction it travels) plus ambient.
  glm::vec3 lightDirection{-0.35f, -1.0f, -0.45f};
  glm::vec3 lightColour{0.75f, 0.72f, 0.68f};
  glm::vec3 ambientColour{0.42f, 0.43f, 0.47f};
  float rimStrength = 0.22f;    // brightening of silhouettes, 0 for none
  float shadowOpacity = 0.32f;  // darkness of blob shadows at their centre
  float groundHeight = 0.0f;    // world y of the plane blob shadows lie on
  GroundTiles ground;           // the floor, drawn first (none while its tileSize is 0)

  std::vector<MeshInstance> instances;

  std::vector<glm::vec3> dynamicPositions;
  std::vector<glm::vec3> dynamicNormals;
  std::vector<std::uint32_t> dynamicIndices;
  std::vector<glm::vec2> dynamicMarkCoords;  // of the meshes with chevron marks only
  std::vector<DynamicMesh> dynamicMeshes;

  // Drawn in order after the 3D scene: first every billboard (by order, then farthest first),
  // then screenItems.
  std::vector<ScreenItem> screenItems;
  std::vector<ScreenItem> billboardItems;
  std::vector<Billboard> billboards;
  std::string textBytes;  // UTF-8 of every text item, back to back

  // Empties every list and keeps camera, light and capacity.
  void Clear();

  // Appends a world-space mesh; indices count from 0 for this mesh's first vertex.
  void AddDynamicMesh(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                      std::span<const std::uint32_t> indices, const glm::vec4& colour, std::uint32_t flags = 0);
  void AddDynamicMesh(const MeshData& mesh, const glm::vec4& colour, std::uint32_t flags = 0);
  // Appends a strip that shows only the chevron marks painted on it; coords (one per vertex)
  // place each vertex in the pattern.
  void AddChevronStrip(std::span<const glm::vec3> positions, std::span<const glm::vec3> normals,
                       std::span<const glm::vec2> coords, std::span<const std::uint32_t> indices,
                       const glm::vec4& colour, const ChevronMarks& marks, std::uint32_t flags = 0);

  void AddQuad(const ScreenQuad& quad) { screenItems.emplace_back(quad); }
  // Copies the UTF-8 string into textBytes and appends the text item.
  void AddText(const ScreenText& text, std::string_view utf8);

  // Starts a billboard; the following AddBillboardQuad/Text calls add to it.
  void BeginBillboard(const glm::vec3& anchor, float worldUnitsPerPixel, int order = 0);
  void AddBillboardQuad(const ScreenQuad& quad);
  void AddBillboardText(const ScreenText& text, std::string_view utf8);

  // The characters of a text item of this list.
  [[nodiscard]] std::string_view TextOf(const ScreenText& text) const {
    return std::string_view(textBytes).substr(text.textOffset, text.textLength);
  }

 private:
  ScreenText StoreText(const ScreenText& text, std::string_view utf8);
};

}  // namespace engine
