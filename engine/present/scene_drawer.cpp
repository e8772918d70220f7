// Scene to draw list: the scene's flat list of drawn components (shapes, ribbons, particles and
// cameras, in creation order), then the widgets in drawing order.
#include "engine/present/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/spline_components.h"

namespace engine {
namespace {

// The shapes keep the renderer's order of primitives.
static_assert(static_cast<int>(MeshRenderer::Shape::LowCapsule) == static_cast<int>(PrimitiveMesh::LowCapsule));

// Particles are drawn as spheres of their size.
constexpr std::uint32_t kParticleFlags = 0;



// Rebuilds a draw list from a scene in two passes. Collect walks the object tree, appending
// shapes, ribbons and particles and noting cameras; AddWidgets then flattens the UI and appends
// quads and texts. The camera is known only after the walk, so Fill gathers the 3D part first and
// discards it if none turned up. The counts and camera pointers restart with each Fill, while
// missingSprites_ keeps growing across frames.
FillMethod RenderFill(FlatGraphic::Fill fill) {
  switch (fill) {
    case FlatGraphic::Fill::None: return FillMethod::None;
    case FlatGraphic::Fill::Horizontal: return FillMethod::Horizontal;
    case FlatGraphic::Fill::Vertical: return FillMethod::Vertical;
    case FlatGraphic::Fill::Radial: return FillMethod::Radial;
  }
  return FillMethod::None;
}

// The meaning of origin depends on the fill. Horizontal and vertical fills treat 1 as right or top
// and other values as left or bottom. Radial fills index bottom, right, top, left, clamped to the
// table, so 7 gives left and -1 gives bottom.
FillOrigin RenderOrigin(FlatGraphic::Fill fill, int origin) {
  switch (fill) {
    case FlatGraphic::Fill::Horizontal: return origin == 1 ? FillOrigin::Right : FillOrigin::Left;
    case FlatGraphic::Fill::Vertical: return origin == 1 ? FillOrigin::Top : FillOrigin::Bottom;
    case FlatGraphic::Fill::Radial: {
      constexpr FillOrigin kRadial[4] = {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top, FillOrigin::Left};
      return kRadial[std::clamp(origin, 0, 3)];
    }
    case FlatGraphic::Fill::None: break;
  }
  return FillOrigin::Left;
}

// Where a graphic's centre goes and how big one canvas unit is: screen pixels for a screen
// canvas, canvas units about the anchor for a billboard.
struct Placement {
  glm::vec2 centre;
  float scale;
};
// At 2 pixels per unit, a screen centre of (100, 50) lands at (200, 100) with scale 2. On a
// billboard with pivot (40, 20) the same centre becomes (60, 30) with scale 1, because units are
// turned into world size through BeginBillboard.
Placement Place(const FlatGraphic& g, const FlatCanvas& canvas, bool billboard) {
  if (billboard) return {g.centre - canvas.pivot, 1.0f};
  return {g.centre * canvas.pixelsPerUnit, canvas.pixelsPerUnit};
}

PixelRect Centred(glm::vec2 centre, glm::vec2 size) {
  return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// The nine parts of a sliced quad: square corners of border pixels (at most half its shorter side) showing the
// sprite's corners up to cut of its side, edges and middle stretched between. Each part turns
// round the whole quad's pivot. Returns how many parts it wrote (those of no size are left out).
int SliceQuad(const ScreenQuad& quad, float border, float cut, ScreenQuad out[9]) {
  const PixelRect& r = quad.rect;
  const float b = std::min({border, r.width * 0.5f, r.height * 0.5f});
  const float bx = b, by = b;
  const float xs[4] = {r.x, r.x + bx, r.x + r.width - bx, r.x + r.width};
  const float ys[4] = {r.y, r.y + by, r.y + r.height - by, r.y + r.height};
  const float us[4] = {0.0f, cut, 1.0f - cut, 1.0f};
  const glm::vec2 pivot(r.x + quad.pivot.x * r.width, r.y + quad.pivot.y * r.height);
  int n = 0;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const PixelRect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      if (part.width <= 0.0f || part.height <= 0.0f) continue;
      ScreenQuad& q = out[n++];
      q = quad;
      q.rect = part;
      q.pivot = {(pivot.x - part.x) / part.width, (pivot.y - part.y) / part.height};
      if (quad.sprite) {
        const UvRect& uv = *quad.sprite;
        q.sprite = UvRect{glm::mix(uv.bottomLeft, uv.topRight, glm::vec2(us[i], us[j])),
                          glm::mix(uv.bottomLeft, uv.topRight, glm::vec2(us[i + 1], us[j + 1]))};
      }
    }
  }
  return n;
}

// A graphic's mask rectangle in the space its quads are placed in (as Place does for the centre).
std::optional<PixelRect> ClipOf(const FlatGraphic& g, const FlatCanvas& canvas, bool billboard) {
  if (!g.clipped) return std::nullopt;
  // Both corners go through the same mapping as Place, so the mask stays aligned with its graphic;
  // the pair is then turned into a corner plus a size.
  const glm::vec2 lo = billboard ? g.clipMin - canvas.pivot : g.clipMin * canvas.pixelsPerUnit;
  const glm::vec2 hi = billboard ? g.clipMax - canvas.pivot : g.clipMax * canvas.pixelsPerUnit;
  return PixelRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void SceneDrawer::Fill(Scene& scene, glm::ivec2 viewportSize, DrawList& list) {
  list.Clear();
  counts_ = {};
  mainCamera_ = firstCamera_ = nullptr;
  for (const Scene::Drawable& drawable : scene.drawables()) Collect(drawable, list);

  CameraComponent* camera = mainCamera_ ? mainCamera_ : firstCamera_;
  counts_.hasCamera = camera != nullptr;
  if (camera) {
    camera_ = camera->ToCamera();
    camera_.viewportSize = glm::max(glm::vec2(viewportSize), glm::vec2(1.0f));
    list.view = camera_.ViewMatrix();
    list.frontFaceClockwise = true;  // the engine camera is left-handed
    list.projection = camera_.ProjectionMatrix();
    list.clearColour = camera->backgroundColor;
  } else {
    // Nothing sees the 3D part: only the screen canvases remain.
    list.instances.clear();
    list.dynamicMeshes.clear();
    list.dynamicPositions.clear();
    list.dynamicNormals.clear();
    list.dynamicIndices.clear();
    list.dynamicMarkCoords.clear();
    counts_.meshes = counts_.ribbons = counts_.particles = 0;
  }
  AddWidgets(scene, list);
}

void SceneDrawer::Collect(const Scene::Drawable& drawable, DrawList& list) {
  // The list holds live components only; an object marked for destruction is no longer drawn.
  const GameObject& object = drawable.component->gameObject();
  if (object.destroyed()) return;
  switch (drawable.kind) {
    case DrawKind::Mesh: {
      const auto* shape = static_cast<const MeshRenderer*>(drawable.component);
      MeshInstance instance;
      instance.mesh = static_cast<PrimitiveMesh>(shape->mesh);
      instance.model = glm::scale(glm::translate(object.transform().localToWorldMatrix(), shape->offset), shape->size);
      instance.colour = shape->color;
      instance.flags = (shape->castShadow ? MeshInstance::kCastShadow : 0u) | (shape->unlit ? MeshInstance::kUnlit : 0u);
      list.instances.push_back(instance);
      ++counts_.meshes;
      break;
    }
    case DrawKind::Path: {
      auto* path = static_cast<PathGenerator*>(drawable.component);
      const RibbonMesh& ribbon = path->mesh();
      if (ribbon.indices.empty()) break;
      if (const RibbonMesh& edge = path->edge(); !edge.indices.empty())
        list.AddDynamicMesh(edge.positions, edge.normals, edge.indices, path->edgeColor, MeshInstance::kUnlit);
      list.AddDynamicMesh(ribbon.positions, ribbon.normals, ribbon.indices, path->color);
      ++counts_.ribbons;
      const RibbonMesh& arrows = path->arrows();
      if (!arrows.indices.empty()) {
        // The strip stays as built; the renderer paints the chevrons where the pattern has them now.
        const ChevronPattern pattern = path->arrowPattern();
        ChevronMarks marks;
        marks.spacing = pattern.spacing;
        marks.phase = pattern.phase;
        marks.size = pattern.size;
        marks.thickness = pattern.thickness;
        marks.start = pattern.margin;
        marks.end = arrows.uvs.back().y - pattern.margin;  // the strip's last vertices lie at the spline's end
        list.AddChevronStrip(arrows.positions, arrows.normals, arrows.uvs, arrows.indices, path->arrowColor, marks,
                             MeshInstance::kUnlit);
      }
      break;
    }
    case DrawKind::Particles: {
      const auto* particles = static_cast<const ParticleSystem*>(drawable.component);
      for (const Particle& p : particles->particles()) {
        if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
        MeshInstance instance;
        instance.mesh = PrimitiveMesh::Sphere;
        instance.model = glm::scale(glm::translate(glm::mat4(1.0f), p.position), glm::vec3(p.size));
        instance.colour = p.color;
        instance.flags = kParticleFlags;
        list.instances.push_back(instance);
        ++counts_.particles;
      }
      break;
    }
    case DrawKind::Camera: {
      auto* camera = static_cast<CameraComponent*>(drawable.component);
      if (!firstCamera_) firstCamera_ = camera;
      if (!mainCamera_ && object.CompareTag("MainCamera")) mainCamera_ = camera;
      break;
    }
    case DrawKind::None: break;
  }
}

std::optional<UvRect> SceneDrawer::Sprite(std::string_view name) {
  // An empty name or an absent atlas means plain colour, so neither is recorded as a missing
  // sprite.
  if (name.empty() || !atlas_) return std::nullopt;
  std::optional<UvRect> region = atlas_->Find(name);
  if (!region && std::find(missingSprites_.begin(), missingSprites_.end(), name) == missingSprites_.end()) {
    missingSprites_.emplace_back(name);
  }
  return region;
}

void SceneDrawer::AddWidgets(const Scene& scene, DrawList& list) {
  // walk_ and ui_ are members so that their storage can be reused from frame to frame.
  FlattenUi(scene, walk_, ui_);
  std::uint32_t openBillboard = ~0u;
  for (const FlatGraphic& g : ui_.graphics) {
    const FlatCanvas& canvas = ui_.canvases[g.canvas];
    // World canvases need a camera to be placed; without one they are not drawn.
    if (canvas.world && !counts_.hasCamera) continue;
    // A billboard is begun when the world canvas changes, and its graphics then follow it.
    // Canvases 0, 0, 1 begin two billboards; a screen graphic in between does not alter
    // openBillboard, so the sequence 0, screen, 0 begins one.
    if (canvas.world && g.canvas != openBillboard) {
      list.BeginBillboard(canvas.anchor, canvas.worldUnitsPerUnit, canvas.sortingOrder);
      openBillboard = g.canvas;
      ++counts_.billboards;
    }
    if (g.kind == FlatGraphic::Kind::Image) {
      AddImage(g, canvas, list, canvas.world);
    } else {
      AddText(g, canvas, list, canvas.world);
    }
    ++counts_.widgets;
  }
}

void SceneDrawer::AddImage(const FlatGraphic& g, const FlatCanvas& canvas, DrawList& list, bool billboard) {
  const Placement at = Place(g, canvas, billboard);
  glm::vec2 size = g.size * at.scale;
  ScreenQuad quad;
  quad.sprite = Sprite(g.sprite);
  if (g.preserveAspect && quad.sprite) size = glm::vec2(std::min(size.x, size.y));  // the icons are square
  quad.rect = Centred(at.centre, size);
  quad.colour = g.colour;
  quad.fill = RenderFill(g.fill);
  quad.fillAmount = g.fillAmount;
  quad.fillOrigin = RenderOrigin(g.fill, g.fillOrigin);
  quad.fillClockwise = g.fillClockwise;
  quad.rotation = g.rotation;
  quad.clip = ClipOf(g, canvas, billboard);
  const auto add = [&](const ScreenQuad& q) {
    const auto one = [&](const ScreenQuad& part) {
      if (billboard) {
        list.AddBillboardQuad(part);
      } else {
        list.AddQuad(part);
      }
    };
    // A sliced image needs its sprite: without one (not in the atlas) it is a plain rectangle.
    if (g.slice <= 0.0f || !q.sprite || q.fill != FillMethod::None) return one(q);
    ScreenQuad parts[9];
    const int n = SliceQuad(q, g.slice * at.scale, g.sliceCut, parts);
    for (int i = 0; i < n; ++i) one(parts[i]);
  };
  if (g.outlined) {
    // Four offset copies in the outline colour behind the image.
    const glm::vec2 d = g.outlineDistance * at.scale;
    ScreenQuad shadow = quad;
    shadow.colour = g.outlineColour;
    for (const glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(-1, -1)}) {
      shadow.rect = Centred(at.centre + d * sign, size);
      add(shadow);
    }
  }
  add(quad);
}

void SceneDrawer::AddText(const FlatGraphic& g, const FlatCanvas& canvas, DrawList& list, bool billboard) {
  const Placement at = Place(g, canvas, billboard);
  ScreenText text;
  text.rect = Centred(at.centre, g.size * at.scale);
  text.colour = g.colour;
  text.pixelSize = g.fontSize * at.scale;
  text.grow = screen().textScale();
  constexpr HorizontalAlign kHorizontal[3] = {HorizontalAlign::Left, HorizontalAlign::Centre, HorizontalAlign::Right};
  constexpr VerticalAlign kVertical[3] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};
  // The nine values run row by row from the top left: the remainder by 3 picks the column, the
  // quotient the row. 5 gives right and middle. Clamping keeps both table indices in range.
  const int alignment = std::clamp(g.alignment, 0, 8);
  text.horizontal = kHorizontal[alignment % 3];
  text.vertical = kVertical[alignment / 3];
  text.wrap = g.wrap;
  text.shrink = g.shrink;
  text.rotation = g.rotation;
  text.bold = g.bold;
  text.clip = ClipOf(g, canvas, billboard);
  if (g.outlined) {
    text.outlineColour = g.outlineColour;
    // Text takes a single outline width, so the larger offset is used regardless of sign: (1, -2)
    // at scale 2 gives 4.
    text.outlineWidth = std::max(std::fabs(g.outlineDistance.x), std::fabs(g.outlineDistance.y)) * at.scale;
  }
  if (billboard) {
    list.AddBillboardText(text, g.text);
  } else {
    list.AddText(text, g.text);
  }
}

}  // namespace engine
