// One object for "draw this scene now": the renderer, the reused draw list and the scene drawer,
// with the sprite atlas uploaded once. Create and use it with a GL context current (a window's
// or an offscreen one); the apps own one each.
#pragma once

#include "engine/present/scene_drawer.h"
#include "engine/render/renderer.h"

namespace engine {

class ScenePresenter {
 public:
  // Creates the renderer's resources on the current context and uploads atlas (built; not owned,
  // must outlive the presenter; null for plain-colour images). False (logged) on failure.
  bool Initialise(const SpriteAtlas* atlas, const RendererOptions& options = {});

  // Fills the draw list from scene and draws it into the bound framebuffer (viewport in pixels).
  const RenderStats& Present(Scene& scene, glm::ivec2 viewportSize);

  // The light and clear settings persist in the list between frames: set them here.
  [[nodiscard]] DrawList& list() { return list_; }
  [[nodiscard]] SceneDrawer& drawer() { return drawer_; }
  [[nodiscard]] Renderer& renderer() { return renderer_; }
  [[nodiscard]] const RenderStats& stats() const { return renderer_.stats(); }

 private:
  Renderer renderer_;
  DrawList list_;
  SceneDrawer drawer_;
};

}  // namespace engine
