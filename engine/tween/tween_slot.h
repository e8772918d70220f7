// The state of one tween inside the TweenManager's pool: timing, values, callbacks.
// Internal to engine/tween; other code goes through Tween handles.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

struct TweenSlot {
  uint32_t generation = 1;    // bumped when the tween dies, so old handles read as inactive
  bool alive = false;
  uint64_t born = 0;          // creation serial: a walk over the pool skips tweens made during it

  const void* target = nullptr;
  std::function<glm::vec4()> get;                // empty for from-to tweens and delayed calls
  std::function<void(const glm::vec4&)> set;     // empty for delayed calls
  glm::vec4 endOrOffset{0};   // the end value as given (an offset when relative)
  glm::vec4 start{0};         // resolved when the tween starts (or fixed in advance)
  glm::vec4 end{0};
  bool startFixed = false;    // start given up front (from-to, From): not read from the getter
  bool resolved = false;      // start and end known

  float duration = 0;         // seconds per loop
  float delay = 0;
  float delayLeft = 0;
  double position = 0;        // seconds into the current loop
  int completedLoops = 0;     // parity only for endless loops
  int loops = 1;              // -1 forever
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool relative = false;
  bool realTime = false;
  bool autoKill = true;
  bool playing = true;
  bool finished = false;

  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  std::function<void()> onKill;
};

}  // namespace engine
