// The watchers alive, each entered on its creation and left out on its destruction (main thread).
#include "game/flow/board_watch.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<const BoardWatch*>& Watchers() {
  static std::vector<const BoardWatch*> watchers;
  return watchers;
}

}  // namespace

BoardWatch::BoardWatch() { Watchers().push_back(this); }

BoardWatch::BoardWatch(const BoardWatch& other) : watching_(other.watching_) { Watchers().push_back(this); }

BoardWatch::~BoardWatch() {
  auto& watchers = Watchers();
  watchers.erase(std::remove(watchers.begin(), watchers.end(), this), watchers.end());
}

std::vector<const BoardWatch*> BoardWatch::TakeAll() { return std::exchange(Watchers(), {}); }

void BoardWatch::PutBackAll(std::vector<const BoardWatch*> watchers) {
  // Watchers made meanwhile that still live stay counted.
  for (const BoardWatch* w : Watchers()) watchers.push_back(w);
  Watchers() = std::move(watchers);
}

bool BoardWatched() {
  const auto& watchers = Watchers();
  return std::any_of(watchers.begin(), watchers.end(), [](const BoardWatch* w) { return w->watchingBoard(); });
}
