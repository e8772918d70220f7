// Callbacks that compare equal when they name the same target and operation, so a listener can be
// removed by building an equal one; and events that keep scene-set (persistent) listeners apart
// from run-time ones. Invocation walks a copy, so listeners may add or remove listeners meanwhile.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  // A member operation of a target: equal to any other callback of the same target and operation.
  template <class T>
  static Callback Bind(T* target, void (T::*op)(Args...)) {
    Callback c;
    c.fn_ = [target, op](Args... args) { (target->*op)(std::forward<Args>(args)...); };
    c.target_ = target;
    c.opType_ = &typeid(op);
    static_assert(sizeof(op) <= sizeof(c.op_), "member pointer too large");
    std::memcpy(c.op_.data(), &op, sizeof(op));
    c.opSize_ = sizeof(op);
    return c;
  }

  // A free function or lambda under a key: equal to callbacks with the same target and key.
  static Callback Keyed(const void* target, std::string key, std::function<void(Args...)> fn) {
    Callback c;
    c.fn_ = std::move(fn);
    c.target_ = target;
    c.key_ = std::move(key);
    return c;
  }

  void operator()(Args... args) const {
    if (fn_) fn_(std::forward<Args>(args)...);
  }
  [[nodiscard]] explicit operator bool() const { return static_cast<bool>(fn_); }
  [[nodiscard]] const void* target() const { return target_; }

  bool operator==(const Callback& o) const {
    if (target_ != o.target_ || key_ != o.key_ || opSize_ != o.opSize_) return false;
    if (opSize_ == 0) return !key_.empty() || fn_ == nullptr;  // anonymous callbacks never match
    return *opType_ == *o.opType_ && std::memcmp(op_.data(), o.op_.data(), opSize_) == 0;
  }

 private:
  std::function<void(Args...)> fn_;
  const void* target_ = nullptr;
  const std::type_info* opType_ = nullptr;
  std::array<unsigned char, 32> op_{};
  size_t opSize_ = 0;
  std::string key_;
};

template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  // Scene-set listeners come from templates and survive RemoveAllListeners().
  void AddPersistentListener(Listener l) { persistent_.push_back(std::move(l)); }
  void AddListener(Listener l) { runtime_.push_back(std::move(l)); }
  // Convenience for anonymous run-time listeners (cannot be removed one by one).
  void AddListener(std::function<void(Args...)> fn) { runtime_.push_back(Listener::Keyed(nullptr, "", std::move(fn))); }
  // Removes the first run-time listener equal to l.
  void RemoveListener(const Listener& l) {
    for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
      if (*it == l) {
        runtime_.erase(it);
        return;
      }
  }
  // Removes every run-time listener; the scene-set ones stay.
  void RemoveAllListeners() { runtime_.clear(); }
  [[nodiscard]] size_t persistentCount() const { return persistent_.size(); }
  [[nodiscard]] size_t runtimeCount() const { return runtime_.size(); }

  // Calls the persistent listeners, then the run-time ones, each as they were when the call began.
  void Invoke(Args... args) const {
    auto persistent = persistent_;
    auto runtime = runtime_;
    for (auto& l : persistent) l(args...);
    for (auto& l : runtime) l(args...);
  }

 private:
  std::vector<Listener> persistent_;
  std::vector<Listener> runtime_;
};

}  // namespace engine
