// The running game's scene, for the feature lookups made from outside any scene object.
#include "game/flow/feature_registry.h"

#include "game/flow/game.h"

const engine::Scene* FeatureRegistry::GameScene() {
  const Game* game = Game::Instance.get();
  return game ? &game->scene() : nullptr;
}
