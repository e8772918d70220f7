// Tween handle operations: settings go straight into the manager's slot; control operations go
// through the manager so that callbacks run under its re-entrancy rules.
#include "engine/tween/tween.h"

#include <cassert>

#include "engine/tween/tween_manager.h"

namespace engine {

// Looked up anew on each call, because a kill changes the slot's generation and so makes older
// handles read null.
TweenSlot* Tween::slot() const { return manager_ ? manager_->SlotOf(*this) : nullptr; }

Tween Tween::SetEase(Ease ease) {
  if (TweenSlot* s = slot()) s->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
  if (TweenSlot* s = slot()) {
    // Every negative count becomes endless: -5 is stored as -1.
    s->loops = loops == 0 ? 1 : (loops < 0 ? kLoopForever : loops);
    s->loopType = type;
    assert(!(s->loops < 0 && s->duration <= 0) && "an endless tween needs a duration");
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  assert(seconds >= 0 && "tween delay must not be negative");
  if (TweenSlot* s = slot()) {
    s->delay = seconds > 0 ? seconds : 0;
    // Once the tween has started, a new delay only counts from the next Restart that includes it.
    if (!s->resolved) s->delayLeft = s->delay;
  }
  return *this;
}

Tween Tween::SetRelative(bool relative) {
  if (TweenSlot* s = slot(); s && !s->resolved) s->relative = relative;
  return *this;
}

Tween Tween::SetIgnoreTimeScale(bool realTime) {
  if (TweenSlot* s = slot()) s->realTime = realTime;
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) {
  if (TweenSlot* s = slot()) s->autoKill = autoKill;
  return *this;
}

Tween Tween::SetTarget(const void* target) {
  if (TweenSlot* s = slot()) s->target = target;
  return *this;
}

Tween Tween::From(bool relative) {
  TweenSlot* s = slot();
  if (!s) return *this;
  assert(s->get && !s->resolved && "From needs a getter and an unstarted tween");
  // Repeats the assert for builds where asserts are compiled out.
  if (!s->get || s->resolved) return *this;
  // The getter and setter may kill tweens; while this scope is open no killed slot is recycled, so
  // s stays valid to read.
  TweenManager::DispatchScope scope(*manager_);
  const uint32_t generation = s->generation;
  const glm::vec4 current = s->get();
  // The getter killed this very tween, so there is nothing left to turn around.
  if (s->generation != generation) return *this;
  // With a current value of 2 and a relative 3, start becomes 5 and the end 2.
  s->start = relative ? current + s->endOrOffset : s->endOrOffset;
  s->endOrOffset = current;
  // The end is now absolute; left relative, Resolve would add the start to it again and end at 7.
  s->relative = false;
  // Keeps Resolve from replacing the start with a fresh reading when the delay is over.
  s->startFixed = true;
  s->set(s->start);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) {
  if (TweenSlot* s = slot()) s->onComplete = std::move(fn);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) {
  if (TweenSlot* s = slot()) s->onUpdate = std::move(fn);
  return *this;
}

Tween Tween::OnKill(std::function<void()> fn) {
  if (TweenSlot* s = slot()) s->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!slot()) return;
  TweenManager::DispatchScope scope(*manager_);
  if (complete)
    manager_->CompleteSlot(index_, true, true);
  else
    manager_->KillSlot(index_);
}

void Tween::Complete(bool withCallbacks) {
  if (!slot()) return;
  TweenManager::DispatchScope scope(*manager_);
  manager_->CompleteSlot(index_, withCallbacks, false);
}

void Tween::Pause() {
  // Step returns before counting down, so a pause holds the remaining delay too.
  if (TweenSlot* s = slot()) s->playing = false;
}

void Tween::Play() {
  // Does not revive a finished tween; that takes Restart.
  if (TweenSlot* s = slot()) s->playing = true;
}

void Tween::Restart(bool includeDelay) {
  TweenSlot* s = slot();
  if (!s) return;
  TweenManager::DispatchScope scope(*manager_);
  // If the tween had started, this sets the start value at once, even when a delay follows.
  manager_->RestartSlot(*s, includeDelay);
}

bool Tween::IsActive() const { return slot() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenSlot* s = slot();
  return s && s->playing && !s->finished;
}

bool Tween::IsComplete() const {
  const TweenSlot* s = slot();
  return s && s->finished;
}

int Tween::CompletedLoops() const {
  const TweenSlot* s = slot();
  if (!s) return 0;
  // A finished slot stays at loops - 1, so that Apply keeps the direction of the last leg; 3 loops
  // are stored as 2 and reported as 3.
  return s->finished && s->loops > 0 ? s->loops : s->completedLoops;
}

}  // namespace engine
