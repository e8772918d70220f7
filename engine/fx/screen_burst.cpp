// Screen burst flights along a quadratic curve, easing in toward the target.
#include "engine/fx/screen_burst.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

// Queues each particle with a delay, moves it to the flying list once that delay runs out, and
// carries it along its curve until its age reaches its lifetime. Launch only fills pending_;
// nothing appears until Step runs. Step works in passes: start what is due, advance what flies,
// then run the callbacks.
void ScreenBurst::Launch(glm::vec2 from, glm::vec2 target, int count, std::function<void()> onParticleEnd,
                         float lifetime, float spawnWindow) {
  target_ = target;
  for (int i = 0; i < count; ++i) {
    ScreenParticle p;
    p.start = from + glm::vec2(random_.Range(-40.0f, 40.0f), random_.Range(-40.0f, 40.0f));
    glm::vec2 mid = (p.start + target) * 0.5f;
    glm::vec2 side(-(target - p.start).y, (target - p.start).x);
    float len = glm::length(side);
    if (len > 1e-3f) side /= len;
    p.control = mid + side * random_.Range(-250.0f, 250.0f);
    p.position = p.start;
    p.lifetime = lifetime * random_.Range(0.85f, 1.15f);
    // Delays run evenly from 0 to spawnWindow: 5 particles over 0.25 s start at 0, 0.0625, 0.125,
    // 0.1875 and 0.25. A single particle skips the division by zero.
    float delay = count > 1 ? spawnWindow * static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    pending_.push_back({delay, p, onParticleEnd});
  }
}

void ScreenBurst::Step(float dt) {
  for (auto& p : pending_) p.delay -= dt;
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].delay <= 0) {
      particles_.push_back(pending_[i].particle);
      live_.push_back({std::move(pending_[i].onEnd)});
      pending_.erase(pending_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  std::vector<std::function<void()>> ended;
  for (size_t i = 0; i < particles_.size();) {
    ScreenParticle& p = particles_[i];
    p.age += dt;
    float t = std::min(p.age / p.lifetime, 1.0f);
    float e = t * t;  // accelerate into the counter
    glm::vec2 a = glm::mix(p.start, p.control, e), b = glm::mix(p.control, target_, e);
    p.position = glm::mix(a, b, e);
    if (t >= 1.0f) {
      ended.push_back(std::move(live_[i].onEnd));
      particles_.erase(particles_.begin() + static_cast<long>(i));
      live_.erase(live_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Run after both loops, so a callback that calls Launch cannot change a list still being walked.
  for (auto& fn : ended)
    if (fn) fn();
}

}  // namespace engine
