// Renders one frame of a scene without a window (an EGL offscreen context) and writes it as a
// PNG: screenshots for the documentation and the simulator's shot command. Desktop only.
// Relies on engine/platform's OffscreenContext and engine/present's ScenePresenter.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/present/scene_presenter.h"

namespace engine {

struct OffscreenShot {
  bool ok = false;
  RenderStats stats;
};

// Draws scene at size pixels into path. atlas (built; may be null) gives the sprites; setup,
// when given, adjusts the draw list's light before drawing. Failures are logged (ok false).
OffscreenShot RenderSceneToPng(Scene& scene, glm::ivec2 size, const SpriteAtlas* atlas, const std::string& path,
                               const std::function<void(DrawList&)>& setup = {});

}  // namespace engine
