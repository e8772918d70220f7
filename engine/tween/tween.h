// A handle to one tween (or delayed call) living in a TweenManager. Handles are cheap to copy and
// never own the tween: once the tween ends or is killed every handle to it reads as inactive and
// all its operations do nothing. The manager must outlive the handles that are still used.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class TweenManager;
struct TweenSlot;

// How a tween with several loops plays them: each loop from the start again, or every other
// loop backwards (a yoyo of 2 loops goes there and back and ends at the start value).
enum class LoopType { Restart, Yoyo };

// Endless loops.
inline constexpr int kLoopForever = -1;

class Tween {
 public:
  Tween() = default;  // an empty handle: inactive

  // --- settings: meant for the frame the tween is made in; each returns the handle for chaining ---
  // Easing curve (OutQuad unless set).
  Tween SetEase(Ease ease);
  // loops: 1 plays once, -1 forever; 0 counts as 1. Each loop is one leg of a yoyo.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart);
  // Seconds to wait before the tween starts (its start value is read when the wait is over).
  Tween SetDelay(float seconds);
  // The end value becomes an offset: end = start + value, with start read when the tween starts.
  // Has no effect once the tween has started.
  Tween SetRelative(bool relative = true);
  // Real (unscaled) time instead of game time: runs on while the time scale is 0.
  Tween SetIgnoreTimeScale(bool realTime = true);
  // false keeps the tween once it has finished (paused at its end) so it can be restarted.
  Tween SetAutoKill(bool autoKill);
  // The key that Kill/Complete/IsTweening of the manager look up.
  Tween SetTarget(const void* target);
  // Turns the tween around: the target jumps at once to the given value (or, relative, to the
  // current value plus it) and tweens back to the value it has now. Needs a getter.
  Tween From(bool relative = false);

  // --- callbacks (run inside TweenManager::Update, or inside Complete/Kill when they cause them) ---
  // After the last value is set, when the tween reaches its end or is completed.
  Tween OnComplete(std::function<void()> fn);
  // After every value the tween sets (each step of Update, and the final jump of Complete).
  Tween OnUpdate(std::function<void()> fn);
  // When the tween goes away for any reason: killed, or done and auto-killed (after OnComplete).
  Tween OnKill(std::function<void()> fn);

  // --- control ---
  // Stops the tween where it is; with complete, first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end value and runs OnComplete (when withCallbacks), then ends the tween unless
  // auto-kill is off. An endless tween completes at the end of its current leg.
  void Complete(bool withCallbacks = true);
  // Holds the tween where it is; Play resumes it. A paused tween still counts as tweening.
  void Pause();
  void Play();
  // Back to the beginning with the start value it captured, the delay waited again when
  // includeDelay, and playing. Works on a finished tween kept by SetAutoKill(false).
  void Restart(bool includeDelay = true);

  // --- readings ---
  // Alive: not killed, not auto-killed after its end.
  [[nodiscard]] bool IsActive() const;
  // Alive, not paused and not at its end.
  [[nodiscard]] bool IsPlaying() const;
  // Alive and at its end (only seen with SetAutoKill(false)).
  [[nodiscard]] bool IsComplete() const;
  // Loops finished so far (for endless loops only its parity is kept: 0 or 1).
  [[nodiscard]] int CompletedLoops() const;

  bool operator==(const Tween& o) const {
    return manager_ == o.manager_ && index_ == o.index_ && generation_ == o.generation_;
  }

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, uint32_t index, uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}
  // The live slot of this handle, or null.
  [[nodiscard]] TweenSlot* slot() const;

  TweenManager* manager_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
