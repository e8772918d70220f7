// The sprites a scene's images show (inactive ones too): the icons its first frame may need, drawn
// before it while the others wait. Kept apart from the frame's code: engine/ui/image.h and the
// draw list each name a FillMethod of their own.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

std::vector<std::string> SpritesShown(engine::Scene& scene);
