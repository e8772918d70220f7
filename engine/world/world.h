// The scene services every game scene has (pointer, physics, tweens) and the registration of the
// engine's own component types for templates.
#pragma once

#include "engine/scene/scene.h"

namespace engine {

// Adds the pointer (sampled in the input phase), physics and tweens to a scene.
void InstallWorldServices(Scene& scene);
// Registers colliders, navigation, splines, the camera, particles, meshes and the widgets.
void RegisterWorldComponents();

}  // namespace engine
