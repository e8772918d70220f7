// The process-wide clocks: game time (scaled by the time scale) and real time (unscaled).
// The frame loop advances them once per frame; everything that waits reads them.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  // Game clock in seconds since the last Reset, advanced by delta times timeScale.
  [[nodiscard]] float time() const { return static_cast<float>(time_); }
  [[nodiscard]] double timePrecise() const { return time_; }
  // Game delta of the current frame in seconds (real delta times the time scale).
  [[nodiscard]] float deltaTime() const { return delta_; }
  // Real clock in seconds since Reset, not affected by the time scale.
  [[nodiscard]] float realtime() const { return static_cast<float>(real_); }
  [[nodiscard]] double realtimePrecise() const { return real_; }
  [[nodiscard]] float unscaledDeltaTime() const { return realDelta_; }
  // Multiplier for game time: 1 normal, 0 paused, 2..8 fast-forward. Negative values are clamped to 0.
  [[nodiscard]] float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // Frames begun since Reset (the first frame is 1).
  [[nodiscard]] int64_t frameCount() const { return frame_; }
  // Which reset this clock's frames count from, never the same twice in a process: with the
  // frame count it names one frame even when another run's clock stood in meanwhile.
  [[nodiscard]] uint64_t run() const { return run_; }

  // Begins a frame that lasted realDelta seconds (fixed in the simulator, measured and clamped in a window).
  void BeginFrame(float realDelta);
  // Back to zero with time scale 1 (tests, a new simulation).
  void Reset();

 private:
  double time_ = 0;
  double real_ = 0;
  float delta_ = 0;
  float realDelta_ = 0;
  float timeScale_ = 1;
  int64_t frame_ = 0;
  uint64_t run_ = 0;
};

// The one clock of the process.
Clock& clock();

// Largest real delta a measured frame may report: a stall (window drag, breakpoint) must not
// make the simulation leap.
inline constexpr float kMaxFrameDelta = 0.1f;

}  // namespace engine
