// Coin: free-spot search, jump arc and collection.
#include "game/feedback/sound_manager.h"
#include "game/flow/catalogue_lookup.h"
#include "game/service/coin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/world/physics_scene.h"
#include "game/board/level.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/service/hud_calls.h"

namespace {
// Bounds the work of one drop: on a crowded board the search gives up after this many random
// spots.
constexpr int kPlaceTries = 50;
constexpr float kPi = 3.14159265358979f;
}  // namespace

void Coin::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, collisionLayerMask);
  BRIGADE_FIELD(v, minX);
  BRIGADE_FIELD(v, maxX);
  BRIGADE_FIELD(v, minZ);
  BRIGADE_FIELD(v, maxZ);
  BRIGADE_FIELD(v, jumpHeight);
  BRIGADE_FIELD(v, jumpDuration);
  BRIGADE_FIELD(v, overlapingSphereRadius);
  BRIGADE_FIELD(v, amount);
}

// The search comes first because it can end in Collect() when no spot is free. In that case the
// object is already on its way out, so the early return keeps it from being listed on the level or
// given a timer.
void Coin::Set(int _amount) {
  amount = _amount;
  FindAPlaceAndJump();
  if (collected_) return;
  if (Level* level = Level::current.get()) level->coins.push_back(this);
  Invoke("Collect", catalogue::properties().coinAutoCollectDuration, [this] { Collect(); });
}

void Coin::FindAPlaceAndJump() {
  // A spot is free when no collider on the masked layers touches the sphere around it. The first
  // such spot wins.
  engine::PhysicsScene& physics = engine::PhysicsScene::Of(scene());
  for (int i = 0; i < kPlaceTries; ++i) {
    const glm::vec3 p = GetRandomPositionWithinBounds();
    if (physics.OverlapSphere(p, overlapingSphereRadius, collisionLayerMask).empty()) {
      StartRoutine(JumpToPosition(p));
      return;
    }
  }
  Collect();
  engine::log::Warning("Could not find a valid position after multiple attempts.");
}

glm::vec3 Coin::GetRandomPositionWithinBounds() {
  const float x = Game::random.Range(minX, maxX);
  const float z = Game::random.Range(minZ, maxZ);
  return {x, 0.0f, z};
}

// The position is a straight line from start to target plus a half sine wave for height. With
// jumpDuration 0.5 and jumpHeight 1, elapsed 0.25 gives t = 0.5, so the coin is halfway along and
// 1 unit up.
engine::Routine Coin::JumpToPosition(glm::vec3 targetPosition) {
  const glm::vec3 start = transform().position();
  float elapsed = 0.0f;
  for (;;) {
    // Tested before the division below, so a zero duration lands at once. Setting the exact target
    // also removes the error left when the last frame oversteps the duration.
    if (elapsed >= jumpDuration) {
      transform().SetPosition(targetPosition);
      co_return;
    }
    const float t = std::clamp(elapsed / jumpDuration, 0.0f, 1.0f);
    const glm::vec3 ground = start + (targetPosition - start) * t;
    transform().SetPosition(ground + glm::vec3(0.0f, 1.0f, 0.0f) * (std::sin(t * kPi) * jumpHeight));
    elapsed += engine::clock().deltaTime();
    co_await engine::NextFrame();
  }
}

void Coin::Collect() {
  if (collected_) return;  // a tap and the auto-collect in one frame credit once
  collected_ = true;
  CancelInvoke("Collect");
  StopAllRoutines();
  SoundManager::Play(SoundEffectsEnum::Coin);
  service_hud::SpawnFoodServedParticle(transform(), amount);
  // Erasing here changes level->coins, so code that collects several coins must not keep iterators
  // into that list across the call. A coin that found no spot was never listed, and the erase then
  // removes nothing.
  if (Level* level = Level::current.get()) {
    auto& list = level->coins;
    list.erase(std::remove(list.begin(), list.end(), engine::Ref<Coin>(this)), list.end());
  }
  engine::Destroy(&gameObject());
}
