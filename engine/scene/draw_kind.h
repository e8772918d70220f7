// The kinds of component the presenter draws. A component of one of them is kept by its scene on
// the flat draw list (Scene::drawables) while it is enabled and its object active, so drawing
// never walks the whole tree or asks every component what it is.
#pragma once

#include <cstdint>

namespace engine {

enum class DrawKind : std::uint8_t { None, Mesh, Path, Particles, Camera };

}  // namespace engine
