// One offscreen frame: context, presenter, draw, read back, write.
#include "engine/present/offscreen_shot.h"

#include "engine/core/log.h"
#include "engine/platform/offscreen_context.h"

namespace engine {

// Draws one frame in a temporary context and saves it; ok stays false on an early return. The
// presenter is declared after the context, so it is destroyed first, while the context still
// exists. Setup runs after Initialise and before Present.
OffscreenShot RenderSceneToPng(Scene& scene, glm::ivec2 size, const SpriteAtlas* atlas, const std::string& path,
                               const std::function<void(DrawList&)>& setup) {
  OffscreenShot shot;
  std::unique_ptr<OffscreenContext> context = OffscreenContext::Create(size);
  if (!context) return shot;  // logged by the context
  ScenePresenter presenter;
  if (!presenter.Initialise(atlas)) return shot;
  if (setup) setup(presenter.list());
  context->Bind();
  shot.stats = presenter.Present(scene, size);
  shot.ok = context->ReadPixelsToPng(path);
  if (!shot.ok) log::Error("present: could not write " + path);
  return shot;
}

}  // namespace engine
