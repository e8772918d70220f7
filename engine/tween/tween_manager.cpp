// Pool, stepping and control of tweens. Slots live in a deque so that a running callback's
// storage never moves; slots killed during a callback are recycled only once no callback runs.
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Frame deltas are floats: 20 frames of 0.005 s sum to a hair under 0.1 s. Times this close to
// a boundary count as reaching it, so a tween ends on the frame its duration says.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

TweenManager::TweenManager() {
  // Slots made up front are handed out in index order before any is recycled, exactly as if
  // they were made on demand, so a busy frame reaching a new high of live tweens allocates nothing.
  slots_.resize(kReservedSlots);
  free_.reserve(kReservedSlots * 2);
  freed_.reserve(kReservedSlots * 2);
}
TweenManager::~TweenManager() = default;

TweenManager::DispatchScope::~DispatchScope() {
  if (--manager.dispatchDepth_ == 0) manager.FlushFreed();
}

TweenSlot* TweenManager::SlotOf(const Tween& t) {
  if (t.index_ >= slots_.size()) return nullptr;
  TweenSlot& s = slots_[t.index_];
  return s.alive && s.generation == t.generation_ ? &s : nullptr;
}

Tween TweenManager::Allocate() {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = used_++;
    if (index == slots_.size()) slots_.emplace_back();
    // Keep room for every slot in both recycle lists, so that ending tweens never allocates.
    if (free_.capacity() < used_) free_.reserve(used_ * 2);
    if (freed_.capacity() < used_) freed_.reserve(used_ * 2);
  }
  TweenSlot& s = slots_[index];
  s.alive = true;
  s.born = ++creationSerial_;
  ++activeCount_;
  return Tween(this, index, s.generation);
}

Tween TweenManager::Make(const void* target, std::function<glm::vec4()> get,
                         std::function<void(const glm::vec4&)> set, const glm::vec4& end, float duration) {
  assert(duration >= 0 && "tween duration must not be negative");
  assert(set && "a tween needs a setter");
  Tween t = Allocate();
  TweenSlot& s = slots_[t.index_];
  s.target = target;
  s.get = std::move(get);
  s.set = std::move(set);
  s.endOrOffset = end;
  s.duration = std::max(duration, 0.0f);
  return t;
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> fn, bool realTime, const void* target) {
  assert(seconds >= 0 && "delayed call time must not be negative");
  Tween t = Allocate();
  TweenSlot& s = slots_[t.index_];
  s.target = target;
  s.duration = std::max(seconds, 0.0f);
  s.realTime = realTime;
  s.ease = Ease::Linear;
  s.onComplete = std::move(fn);
  return t;
}

void TweenManager::FixStart(Tween t, const glm::vec4& start) {
  if (TweenSlot* s = SlotOf(t)) {
    s->start = start;
    s->startFixed = true;
  }
}

void TweenManager::Resolve(TweenSlot& s) {
  if (!s.startFixed && s.get) s.start = s.get();
  s.end = s.relative ? s.start + s.endOrOffset : s.endOrOffset;
  s.resolved = true;
}

void TweenManager::Apply(TweenSlot& s) {
  if (!s.set) return;
  float t = s.duration > 0 ? static_cast<float>(s.position / s.duration) : 1.0f;
  const bool backwards = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
  if (backwards) t = 1 - t;
  const float e = EvaluateEase(s.ease, t);
  // Written as a blend so that e = 0 and e = 1 give the start and end values exactly.
  s.set(s.start * (1 - e) + s.end * e);
}

void TweenManager::Update(float gameDt, float realDt) {
  assert(gameDt >= 0 && realDt >= 0);
  DispatchScope scope(*this);
  const uint64_t bornBefore = creationSerial_;
  for (uint32_t i = 0; i < used_; ++i) {
    const TweenSlot& s = slots_[i];
    if (!s.alive || s.born > bornBefore) continue;
    Step(i, s.realTime ? realDt : gameDt);
  }
}

void TweenManager::Step(uint32_t index, float dt) {
  TweenSlot& s = slots_[index];
  if (!s.alive || !s.playing || s.finished) return;
  const uint32_t generation = s.generation;

  if (s.delayLeft > 0) {
    s.delayLeft -= dt;
    if (s.delayLeft > kTimeEpsilon) return;
    dt = std::max(0.0f, -s.delayLeft);  // the rest of this frame already counts for the tween
    s.delayLeft = 0;
  }
  if (!s.resolved) {
    Resolve(s);
    if (s.generation != generation) return;
  }

  s.position += dt;
  if (s.duration <= 0) {
    s.completedLoops = s.loops < 0 ? 0 : s.loops - 1;
    s.position = 0;
    s.finished = true;
  } else if (s.position + kTimeEpsilon >= s.duration) {
    const double passed = std::floor((s.position + kTimeEpsilon) / s.duration);
    if (s.loops < 0) {
      s.completedLoops = (s.completedLoops + static_cast<int>(std::fmod(passed, 2.0))) % 2;
      s.position = std::max(0.0, s.position - passed * s.duration);
    } else if (passed > s.loops - 1 - s.completedLoops) {
      s.completedLoops = s.loops - 1;
      s.position = s.duration;
      s.finished = true;
    } else {
      s.completedLoops += static_cast<int>(passed);
      s.position = std::max(0.0, s.position - passed * s.duration);
    }
  }

  Apply(s);
  if (s.generation != generation) return;
  if (s.onUpdate) {
    s.onUpdate();
    if (s.generation != generation) return;
  }
  if (s.finished) FinishSlot(index, true, false);
}

void TweenManager::FinishSlot(uint32_t index, bool withCallbacks, bool forceKill) {
  TweenSlot& s = slots_[index];
  const uint32_t generation = s.generation;
  if (withCallbacks && s.onComplete) {
    // Moved out while it runs: the callback may restart the tween or set a new completion.
    std::function<void()> fn = std::move(s.onComplete);
    s.onComplete = nullptr;
    fn();
    if (s.generation != generation) return;  // the callback killed it
    if (!s.onComplete) s.onComplete = std::move(fn);
    if (!s.finished) return;  // the callback restarted it
  }
  if (s.autoKill || forceKill) KillSlot(index);
}

void TweenManager::CompleteSlot(uint32_t index, bool withCallbacks, bool forceKill) {
  TweenSlot& s = slots_[index];
  if (!s.alive) return;
  if (s.finished) {
    if (forceKill) KillSlot(index);
    return;
  }
  const uint32_t generation = s.generation;
  if (!s.resolved) {
    Resolve(s);
    if (s.generation != generation) return;
  }
  s.delayLeft = 0;
  if (s.loops >= 0) s.completedLoops = s.loops - 1;  // endless: stay on the current leg
  s.position = s.duration;
  s.finished = true;
  Apply(s);
  if (s.generation != generation) return;
  if (s.onUpdate) {
    s.onUpdate();
    if (s.generation != generation) return;
  }
  FinishSlot(index, withCallbacks, forceKill);
}

void TweenManager::KillSlot(uint32_t index) {
  TweenSlot& s = slots_[index];
  if (!s.alive) return;
  s.alive = false;
  ++s.generation;
  --activeCount_;
  freed_.push_back(index);
  std::function<void()> onKill = std::move(s.onKill);
  s.onKill = nullptr;
  DispatchScope scope(*this);
  if (onKill) onKill();
}

void TweenManager::RestartSlot(TweenSlot& s, bool includeDelay) {
  s.delayLeft = includeDelay ? s.delay : 0;
  s.position = 0;
  s.completedLoops = 0;
  s.finished = false;
  s.playing = true;
  if (s.resolved) Apply(s);
}

void TweenManager::FlushFreed() {
  // Dropping a slot's callbacks runs the destructors of what they captured; anything those kill
  // queues behind and is recycled by this same loop.
  ++dispatchDepth_;
  for (size_t i = 0; i < freed_.size(); ++i) {
    const uint32_t index = freed_[i];
    TweenSlot& s = slots_[index];
    const uint32_t generation = s.generation;
    s = TweenSlot{};
    s.generation = generation;
    free_.push_back(index);
  }
  freed_.clear();
  --dispatchDepth_;
}

int TweenManager::Complete(const void* target, bool withCallbacks) {
  DispatchScope scope(*this);
  const uint64_t bornBefore = creationSerial_;
  int count = 0;
  for (uint32_t i = 0; i < used_; ++i) {
    const TweenSlot& s = slots_[i];
    if (!s.alive || s.finished || s.target != target || s.born > bornBefore) continue;
    CompleteSlot(i, withCallbacks, false);
    ++count;
  }
  return count;
}

int TweenManager::Kill(const void* target, bool complete) {
  DispatchScope scope(*this);
  const uint64_t bornBefore = creationSerial_;
  int count = 0;
  for (uint32_t i = 0; i < used_; ++i) {
    const TweenSlot& s = slots_[i];
    if (!s.alive || s.target != target || s.born > bornBefore) continue;
    if (complete)
      CompleteSlot(i, true, true);
    else
      KillSlot(i);
    ++count;
  }
  return count;
}

void TweenManager::KillAll() {
  DispatchScope scope(*this);
  const uint64_t bornBefore = creationSerial_;
  for (uint32_t i = 0; i < used_; ++i)
    if (slots_[i].alive && slots_[i].born <= bornBefore) KillSlot(i);
}

bool TweenManager::IsTweening(const void* target) const {
  for (uint32_t i = 0; i < used_; ++i) {
    const TweenSlot& s = slots_[i];
    if (s.alive && !s.finished && s.target == target) return true;
  }
  return false;
}

}  // namespace engine
