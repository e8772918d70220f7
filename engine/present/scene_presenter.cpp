// Renderer set-up and the per-frame fill and draw.
#include "engine/present/scene_presenter.h"

namespace engine {

// Sets up the renderer first, so the drawer learns of the atlas only if that succeeded. Each frame
// then refills one reused list, draws it and returns the renderer's statistics.
bool ScenePresenter::Initialise(const SpriteAtlas* atlas, const RendererOptions& options) {
  if (!renderer_.Initialise(options)) return false;
  drawer_.SetAtlas(atlas);
  if (atlas) renderer_.SetSpriteAtlas(*atlas);
  return true;
}

const RenderStats& ScenePresenter::Present(Scene& scene, glm::ivec2 viewportSize) {
  drawer_.Fill(scene, viewportSize, list_);
  renderer_.Draw(list_, viewportSize);
  return renderer_.stats();
}

}  // namespace engine
