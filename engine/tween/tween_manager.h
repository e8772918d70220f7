// The game's one tween runner: makes tweens of float, int (counters), vec2, vec3 and vec4 values
// and delayed calls, steps them from the frame loop, and completes or kills them by target.
// Targets are opaque keys (any address); the scene kills a destroyed object's tweens by its key.
//
// Life cycle guarantees:
// - A tween made outside Update is first stepped by the next Update, with that frame's delta.
//   A tween made during Update (from a callback) is first stepped by the following Update.
// - Callbacks run during Update, or during Complete/Kill when those end a tween. From inside any
//   callback it is safe to make, kill, complete and restart tweens, including the running one.
//   OnComplete may set a new OnComplete on its own tween; OnUpdate must not replace itself.
// - A killed tween never runs OnComplete; it runs OnKill. A completed tween runs OnComplete then
//   OnKill. Handles read as inactive from the moment of the kill.
// - Update allocates nothing unless a callback makes a new tween.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <glm/vec4.hpp>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "engine/tween/tween_value.h"

namespace engine {

// Makes template arguments explicit at the call: To<float>(...), FromTo<int>(...), so a lambda
// returning float can never make an int tween by accident.
template <class T>
struct TweenNoDeduce {
  using type = T;
};
template <class T>
using TweenArg = typename TweenNoDeduce<T>::type;

class TweenManager {
 public:
  TweenManager();
  // Drops every tween without running callbacks.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Tweens the value behind get/set to end over duration seconds (>= 0). The start value is read
  // from get when the tween starts (after its delay). T: float, int, glm::vec2, glm::vec3, glm::vec4.
  // get and set are kept as given inside the tween's slot: small lambdas (a reference or two) fit
  // in its callbacks without a heap allocation.
  template <class T, class Get, class Set>
  Tween To(const void* target, Get get, Set set, TweenArg<T> end, float duration) {
    using Traits = TweenValueTraits<T>;
    static_assert(std::is_convertible_v<std::invoke_result_t<Get&>, T>, "the getter must give a T");
    static_assert(std::is_invocable_v<Set&, T>, "the setter must take a T");
    return Make(target,
                [get = std::move(get)]() mutable { return Traits::ToVec4(static_cast<T>(get())); },
                [set = std::move(set)](const glm::vec4& v) mutable { set(Traits::FromVec4(v)); },
                Traits::ToVec4(end), duration);
  }

  // Tweens from a given value to another, handing each step to set (no getter: e.g. a counter
  // shown as text). With SetRelative the end is from + to.
  template <class T, class Set>
  Tween FromTo(const void* target, TweenArg<T> from, TweenArg<T> to, float duration, Set set) {
    using Traits = TweenValueTraits<T>;
    static_assert(std::is_invocable_v<Set&, T>, "the setter must take a T");
    Tween t = Make(target, {}, [set = std::move(set)](const glm::vec4& v) mutable { set(Traits::FromVec4(v)); },
                   Traits::ToVec4(to), duration);
    FixStart(t, Traits::ToVec4(from));
    return t;
  }

  // The untyped core that the typed makers and authored tweens use: get/set see a vec4.
  // get may be empty only if the start is fixed afterwards (FromTo).
  Tween Make(const void* target, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
             const glm::vec4& end, float duration);

  // Calls fn once after seconds (>= 0) of game time, or of real time when realTime. The handle can
  // be killed; target (optional) lets Kill/Complete/IsTweening of that key reach it.
  Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false, const void* target = nullptr);

  // Advances every playing tween: game-time ones by gameDt, real-time ones by realDt (seconds, >= 0).
  void Update(float gameDt, float realDt);

  // Jumps every tween of target to its end and runs their OnComplete when withCallbacks; they end.
  // Endless tweens complete at the end of their current leg. Returns how many were completed.
  int Complete(const void* target, bool withCallbacks = true);
  // Stops every tween of target (OnComplete not run, unless complete). Returns how many.
  int Kill(const void* target, bool complete = false);
  // What the scene calls when the object behind target is destroyed.
  void KillTweensOf(const void* target) { Kill(target); }
  // Stops every tween and delayed call (a new game, a test).
  void KillAll();

  // True while some tween of target is alive and not at its end (paused ones count).
  [[nodiscard]] bool IsTweening(const void* target) const;
  // Tweens and delayed calls alive now.
  [[nodiscard]] size_t activeCount() const { return activeCount_; }

 private:
  friend class Tween;

  TweenSlot* SlotOf(const Tween& t);
  Tween Allocate();
  void FixStart(Tween t, const glm::vec4& start);
  void Resolve(TweenSlot& s);
  void Apply(TweenSlot& s);
  // Advances one tween; callbacks may run.
  void Step(uint32_t index, float dt);
  // Jumps to the end, runs OnComplete if asked, then ends the tween if auto-kill (or force).
  void CompleteSlot(uint32_t index, bool withCallbacks, bool forceKill);
  // Runs OnComplete then auto-kills, unless the callback restarted or killed the tween.
  void FinishSlot(uint32_t index, bool withCallbacks, bool forceKill);
  void KillSlot(uint32_t index);
  void RestartSlot(TweenSlot& s, bool includeDelay);
  // Returns freed slots to the pool once no callback is running.
  void FlushFreed();

  // Counts callback dispatch nesting so that slots are only recycled outside of callbacks.
  struct DispatchScope {
    explicit DispatchScope(TweenManager& m) : manager(m) { ++manager.dispatchDepth_; }
    ~DispatchScope();
    TweenManager& manager;
  };

  static constexpr uint32_t kReservedSlots = 256;
  std::deque<TweenSlot> slots_;   // deque: a slot never moves while its callback runs
  uint32_t used_ = 0;              // slots handed out at least once: [0, used_)
  std::vector<uint32_t> free_;     // slots ready for reuse
  std::vector<uint32_t> freed_;    // killed during a callback, recycled when it returns
  uint64_t creationSerial_ = 0;
  int dispatchDepth_ = 0;
  size_t activeCount_ = 0;
};

}  // namespace engine
