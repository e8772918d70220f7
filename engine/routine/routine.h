// Timed routines as C++20 coroutines. A routine is a function returning engine::Routine that
// co_awaits the waits below. Starting one runs its first step at once, inside the call; later
// steps run when the frame loop finds their wait over. When each wait resumes:
//   NextFrame()            in the routine phase of the next frame
//   WaitSeconds(s)         in the routine phase of the first later frame whose game time >= start + s
//   WaitSecondsRealtime(s) the same against the real clock (runs while the time scale is 0)
//   EndOfFrame()           in the end-of-frame phase of the current frame (after late update and draw)
//   a RoutineHandle        in the routine phase once that routine has finished or was stopped
//   WaitUntil(pred)        in the routine phase of the first later frame where pred() is true
// Routines are owned by a component (see Component::StartRoutine) and end with it.
// A routine's coroutine frame and its shared state come from the block pool, so starting one in a
// steady frame does not touch the heap.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/block_pool.h"
#include "engine/core/coro.h"

namespace engine {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Routine, Until };

// Shared bookkeeping of one routine, read by the runner and by handles.
struct RoutineState {
  coro::coroutine_handle<> handle;
  WaitKind wait = WaitKind::None;
  double until = 0;         // clock value for second waits
  long long frame = 0;      // frame in which the routine suspended
  std::weak_ptr<RoutineState> waitFor;
  std::function<bool()> predicate;
  const void* owner = nullptr;  // the component that runs it
  bool running = true;          // inside a step right now
  bool done = false;            // reached its end
  bool stopped = false;         // stopped before its end
  bool adopted = false;         // handed to a runner

  // Frees the coroutine frame once it is not executing.
  void DestroyFrame() {
    if (handle && !running) {
      handle.destroy();
      handle = nullptr;
    }
  }
  [[nodiscard]] bool finished() const { return done || stopped; }
};

// Weak view of a started routine: says whether it still runs, and can be awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  // True while the routine has neither finished nor been stopped.
  [[nodiscard]] bool running() const {
    auto s = state_.lock();
    return s && !s->finished();
  }
  [[nodiscard]] std::shared_ptr<RoutineState> state() const { return state_.lock(); }
  [[nodiscard]] explicit operator bool() const { return running(); }
  bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

  bool await_ready() const { return !running(); }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) {
    auto& me = *h.promise().state;
    me.wait = WaitKind::Routine;
    me.waitFor = state_;
    me.Suspend();
  }
  void await_resume() const {}

 private:
  std::weak_ptr<RoutineState> state_;
};

void MarkSuspended(RoutineState& s);

class Routine {
 public:
  struct promise_type {
    struct State : RoutineState {
      void Suspend() { MarkSuspended(*this); }
    };
    std::shared_ptr<State> state = std::allocate_shared<State>(block_pool::Allocator<State>());

    // The coroutine frame itself.
    static void* operator new(std::size_t bytes) { return block_pool::Allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { block_pool::Free(frame, bytes); }

    Routine get_return_object() {
      state->handle = coro::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(state);
    }
    coro::suspend_never initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept {
      state->done = true;
      state->running = false;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
  Routine& operator=(Routine&& o) noexcept {
    Release();
    state_ = std::move(o.state_);
    return *this;
  }
  ~Routine() { Release(); }

  // Gives the routine's state to a runner; the Routine object no longer owns it.
  std::shared_ptr<RoutineState> Adopt() {
    auto s = std::move(state_);
    if (s) s->adopted = true;
    return s;
  }

 private:
  explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  void Release() {
    if (state_ && !state_->adopted) {
      state_->stopped = true;
      state_->DestroyFrame();
    }
    state_.reset();
  }
  std::shared_ptr<RoutineState> state_;
};

// --- waits -------------------------------------------------------------------------------------

struct NextFrame {
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    s.wait = WaitKind::NextFrame;
    s.Suspend();
  }
  void await_resume() const {}
};

struct EndOfFrame {
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    s.wait = WaitKind::EndOfFrame;
    s.Suspend();
  }
  void await_resume() const {}
};

double GameClockNow();
double RealClockNow();

// Waits seconds of game time (stands still while the time scale is 0).
struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    s.wait = WaitKind::GameSeconds;
    s.until = GameClockNow() + seconds;
    s.Suspend();
  }
  void await_resume() const {}
};

// Waits seconds of real time (runs while the time scale is 0).
struct WaitSecondsRealtime {
  explicit WaitSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    s.wait = WaitKind::RealSeconds;
    s.until = RealClockNow() + seconds;
    s.Suspend();
  }
  void await_resume() const {}
};

// Waits until a condition holds, checked once per frame from the next frame on.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> h) {
    auto& s = *h.promise().state;
    s.wait = WaitKind::Until;
    s.predicate = std::move(predicate);
    s.Suspend();
  }
  void await_resume() const {}
};

}  // namespace engine
