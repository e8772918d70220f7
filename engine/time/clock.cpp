// Clock bookkeeping.
#include "engine/time/clock.h"

namespace engine {

void Clock::BeginFrame(float realDelta) {
  if (realDelta < 0) realDelta = 0;
  realDelta_ = realDelta;
  delta_ = realDelta * timeScale_;
  real_ += realDelta;
  time_ += delta_;
  ++frame_;
}

void Clock::Reset() {
  // Kept outside the object because Clock{} zeroes run_. The first Reset gives 1; a clock never
  // reset stays at 0.
  static uint64_t runs = 0;
  *this = Clock{};
  run_ = ++runs;
}

Clock& clock() {
  static Clock instance;
  return instance;
}

}  // namespace engine
