// Turns a scene into the renderer's draw list each frame: the main camera's matrices, every
// shape of an active MeshRenderer, the ribbon of every PathGenerator with its arrows, live
// particles as small spheres (these in the order of the scene's draw list, Scene::drawables), world canvases as billboards facing the camera and screen
// canvases in pixels.
// Relies on engine/render (DrawList, SpriteAtlas), engine/world, engine/fx and engine/ui.
// The list is reused: once it has seen its largest frame, filling it allocates nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/camera/camera.h"
#include "engine/present/ui_flatten.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_draw_walk.h"

namespace engine {

class CameraComponent;

// What the last Fill put in the list.
struct SceneDrawCounts {
  int meshes = 0;     // shapes of mesh renderers
  int ribbons = 0;    // path ribbons with geometry
  int particles = 0;
  int billboards = 0; // world canvases
  int widgets = 0;    // screen and world images and texts
  bool hasCamera = false;
};

class SceneDrawer {
 public:
  // atlas: where sprite names are looked up (not owned; null draws images as plain colour).
  explicit SceneDrawer(const SpriteAtlas* atlas = nullptr) : atlas_(atlas) {}

  void SetAtlas(const SpriteAtlas* atlas) { atlas_ = atlas; }

  // Clears list (keeping its light settings) and fills it with the scene as the main camera sees
  // it in a viewport of the given pixel size. Without a camera the 3D part is left empty and only
  // the screen canvases are drawn.
  void Fill(Scene& scene, glm::ivec2 viewportSize, DrawList& list);

  // The main camera of the last Fill (a camera tagged "MainCamera", else the first one found).
  [[nodiscard]] const Camera& camera() const { return camera_; }
  [[nodiscard]] const SceneDrawCounts& counts() const { return counts_; }
  // Sprite names asked for but missing from the atlas (each once), for finding art gaps.
  [[nodiscard]] const std::vector<std::string>& missingSprites() const { return missingSprites_; }

 private:
  void Collect(const Scene::Drawable& drawable, DrawList& list);
  void AddWidgets(const Scene& scene, DrawList& list);
  void AddImage(const FlatGraphic& g, const FlatCanvas& canvas, DrawList& list, bool billboard);
  void AddText(const FlatGraphic& g, const FlatCanvas& canvas, DrawList& list, bool billboard);
  [[nodiscard]] std::optional<UvRect> Sprite(std::string_view name);

  const SpriteAtlas* atlas_;
  Camera camera_;
  CameraComponent* mainCamera_ = nullptr;
  CameraComponent* firstCamera_ = nullptr;
  UiDrawWalk walk_;
  FlatUi ui_;
  SceneDrawCounts counts_;
  std::vector<std::string> missingSprites_;
};

}  // namespace engine
