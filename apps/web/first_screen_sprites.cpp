// The sprites of a scene's images.
#include "apps/web/first_screen_sprites.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

// Collects the sprite names in one pass over the scene's images, skipping empty ones; a sprite two
// images share is listed twice.
std::vector<std::string> SpritesShown(engine::Scene& scene) {
  std::vector<std::string> names;
  for (const engine::Image* image : scene.FindObjectsOfType<engine::Image>(true))
    if (!image->sprite.empty()) names.push_back(image->sprite);
  return names;
}
