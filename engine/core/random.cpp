// PCG32 (XSH RR) with unbiased bounded integers.
#include "engine/core/random.h"

namespace engine {

// The seed sets both the state and the increment, and the increment is forced odd because the
// generator reaches its full period only then. Both Range forms draw through Next, so results
// depend on the order of calls.
void Random::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  Next();
  state_ += seed;
  Next();
}

uint32_t Random::Next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Range(float min, float max) {
  // 24 bits over [0, 2^24 - 1] inclusive so that both ends are reachable.
  const float unit = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1u);
  return min + (max - min) * unit;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // This is 2^32 mod span. For span 6 it is 4, so draws 0 to 3 are retried and the rest divide
  // evenly.
  const uint32_t threshold = (0u - span) % span;
  for (;;) {
    uint32_t r = Next();
    if (r >= threshold) return min + static_cast<int>(r % span);
  }
}

}  // namespace engine
