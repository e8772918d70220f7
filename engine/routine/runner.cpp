// Routine bookkeeping: readiness tests per wait kind and safe compaction.
#include "engine/routine/runner.h"

#include <algorithm>
#include <cassert>

#include "engine/time/clock.h"

namespace engine {

// Keeps adopted routines in a list and resumes those whose wait is over, in a main phase and an
// end-of-frame phase. A suspending routine stores its wait and, through MarkSuspended, the frame
// number; Resume checks them with Ready and runs one step. A step may itself start or stop
// routines, so removal of finished entries is put off until walking_ is back to zero, when Compact
// does it.
double GameClockNow() { return clock().timePrecise(); }
double RealClockNow() { return clock().realtimePrecise(); }

void MarkSuspended(RoutineState& s) {
  s.frame = clock().frameCount();
  s.running = false;
}

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineHandle RoutineRunner::Adopt(Routine routine, const void* owner) {
  auto s = routine.Adopt();
  if (!s) return {};
  s->owner = owner;
  // The first step ran before adoption, so a routine without waits is already done and never
  // enters the list.
  if (s->finished()) {
    s->DestroyFrame();
    return RoutineHandle(s);
  }
  routines_.push_back(s);
  return RoutineHandle(s);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  auto s = handle.state();
  if (!s || s->finished()) return;
  s->stopped = true;
  // x
  s->DestroyFrame();
}

void RoutineRunner::StopAll(const void* owner) {
  for (auto& s : routines_)
    if (s->owner == owner && !s->finished()) {
      s->stopped = true;
      s->DestroyFrame();
    }
  Compact();
}

void RoutineRunner::MoveOwnerTo(const void* owner, RoutineRunner& other) {
  // Only between frames: a walk in progress keeps indexes into routines_.
  assert(walking_ == 0 && other.walking_ == 0 && "routines moved during a walk");
  auto moving = [owner](const std::shared_ptr<RoutineState>& s) { return s->owner == owner && !s->finished(); };
  for (auto& s : routines_)
    if (moving(s)) other.routines_.push_back(s);
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), moving), routines_.end());
}

void RoutineRunner::Clear() {
  for (auto& s : routines_) {
    s->stopped = true;
    s->DestroyFrame();
  }
  // During a walk the entries stay, keeping its indexes valid; the Compact at its end drops them.
  if (walking_ == 0) routines_.clear();
}

static bool Ready(const RoutineState& s, bool endOfFrame, long long frame) {
  if (endOfFrame) return s.wait == WaitKind::EndOfFrame;
  // A wait of zero seconds therefore still lasts until the next frame.
  if (s.frame >= frame) return false;  // never twice in the frame it suspended
  switch (s.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return clock().timePrecise() >= s.until;
    case WaitKind::RealSeconds: return clock().realtimePrecise() >= s.until;
    case WaitKind::EndOfFrame: return false;
    case WaitKind::Routine: {
      auto other = s.waitFor.lock();
      // An expired state counts as finished. A waiter placed after the awaited routine in the list
      // can resume in the same walk, one placed before it only in the next frame.
      return !other || other->finished();
    }
    case WaitKind::Until: return !s.predicate || s.predicate();
  }
  return false;
}

void RoutineRunner::Resume(bool endOfFrame) {
  const long long frame = clock().frameCount();
  ++walking_;
  // Routines started during the walk land beyond n and are not visited; their first step has
  // already run.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineState> s = routines_[i];  // keep alive across the step
    if (s->finished() || !s->handle) continue;
    if (!Ready(*s, endOfFrame, frame)) continue;
    s->wait = WaitKind::None;
    // Releases whatever the condition captured before the step runs.
    s->predicate = nullptr;
    s->running = true;
    s->handle.resume();
    s->running = false;
    // A routine that stopped itself could not free its frame while executing, so that happens
    // here.
    if (s->finished()) s->DestroyFrame();
  }
  --walking_;
  Compact();
}

void RoutineRunner::ResumeMain() { Resume(false); }
void RoutineRunner::ResumeEndOfFrame() { Resume(true); }

void RoutineRunner::Compact() {
  if (walking_ > 0) return;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const std::shared_ptr<RoutineState>& s) {
                                   if (s->finished()) s->DestroyFrame();
                                   return s->finished() && !s->handle;
                                 }),
                  routines_.end());
}

size_t RoutineRunner::count() const {
  // Stopped routines can stay listed until the next Compact, so they are filtered out.
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const auto& s) { return !s->finished(); }));
}
size_t RoutineRunner::countOf(const void* owner) const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [owner](const auto& s) { return s->owner == owner && !s->finished(); }));
}

}  // namespace engine
