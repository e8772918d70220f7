// Screen-space bursts: particles that fly from a screen point to a target rectangle (a coin
// counter, say) and call back as each one arrives, so a reward can be counted one particle at
// a time. Positions are screen pixels with the origin at the bottom-left. Owned by whoever
// shows them; stepped in real or game time by the owner's Update.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/random.h"

namespace engine {

struct ScreenParticle {
  glm::vec2 start{0.0f};
  glm::vec2 control{0.0f};  // bend of the flight
  glm::vec2 position{0.0f};
  float age = 0;
  float lifetime = 0.8f;
  float size = 48;
};

class ScreenBurst {
 public:
  // Launches count particles from `from` toward the centre of `target`; onParticleEnd runs for
  // each as it ends (in the Step that ends it). Spawns are spread over spawnWindow seconds.
  void Launch(glm::vec2 from, glm::vec2 target, int count, std::function<void()> onParticleEnd,
              float lifetime = 0.8f, float spawnWindow = 0.25f);
  // Advances by dt seconds; ended particles call back and are removed.
  void Step(float dt);
  [[nodiscard]] const std::vector<ScreenParticle>& particles() const { return particles_; }
  [[nodiscard]] bool empty() const { return particles_.empty() && pending_.empty(); }
  void Clear() {
    particles_.clear();
    pending_.clear();
  }
  glm::vec4 color{1.0f, 0.85f, 0.2f, 1.0f};
  std::string sprite = "icons/coin";

 private:
  struct Pending {
    float delay;
    ScreenParticle particle;
    std::function<void()> onEnd;
  };
  struct Live {
    std::function<void()> onEnd;
  };
  std::vector<ScreenParticle> particles_;
  std::vector<Live> live_;
  std::vector<Pending> pending_;
  Random random_{0x2545f4914f6cdd1dULL};
  glm::vec2 target_{0.0f};
};

}  // namespace engine
