// Seedable random source owned by the game. A small PCG generator so that a seed gives the same
// sequence on every platform and standard library (std distributions differ between them).
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

  // Restarts the sequence from a seed.
  void Seed(uint64_t seed);
  // Next raw 32-bit value.
  uint32_t Next();
  // Float in [min, max]: both ends can come out.
  float Range(float min, float max);
  // Integer in [min, max): the upper end is excluded; returns min when max <= min.
  int Range(int min, int max);
  // Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace engine
