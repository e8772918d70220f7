// Quit listeners: called by index so listeners may remove others while the walk is under way.
#include "engine/device/quit_notifier.h"

#include <algorithm>
#include <utility>

namespace engine {

QuitNotifier::ListenerId QuitNotifier::AddListener(std::function<void()> listener) {
  const ListenerId id = nextId_++;
  if (!notified_ && listener) listeners_.push_back({id, std::move(listener)});
  return id;
}

void QuitNotifier::RemoveListener(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == listeners_.end()) return;
  if (notified_) {
    it->fn = nullptr;  // mid-walk: keep indices stable, just make sure it is not called
  } else {
    listeners_.erase(it);
  }
}

void QuitNotifier::NotifyQuit() {
  if (notified_) return;
  notified_ = true;
  // Nothing can be added once notified_ is set, so the size is fixed for the walk.
  for (size_t i = 0; i < listeners_.size(); ++i) {
    auto fn = std::move(listeners_[i].fn);
    listeners_[i].fn = nullptr;
    if (fn) fn();
  }
  listeners_.clear();
}

size_t QuitNotifier::listenerCount() const {
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return e.fn != nullptr; }));
}

}  // namespace engine
