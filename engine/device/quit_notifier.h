// The application is quitting: listeners (saving progress, flushing reports) hear it once.
// The platform layer calls NotifyQuit when the window closes or the page unloads; calling it
// again, or from inside a listener, does nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class QuitNotifier {
 public:
  using ListenerId = uint64_t;

  // Adds a listener, called on quit in the order added; returns an id for RemoveListener.
  // Listeners added once quit has been notified are never called.
  ListenerId AddListener(std::function<void()> listener);
  // Removes the listener; unknown ids are ignored. Safe from inside a listener: a listener
  // removed during NotifyQuit is not called if it has not been called yet.
  void RemoveListener(ListenerId id);
  // Calls every listener once; every later call does nothing.
  void NotifyQuit();
  [[nodiscard]] bool quitNotified() const { return notified_; }
  [[nodiscard]] size_t listenerCount() const;

 private:
  struct Entry {
    ListenerId id;
    std::function<void()> fn;  // emptied when removed during NotifyQuit
  };
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
  bool notified_ = false;
};

}  // namespace engine
