// Where the features meet without including each other: a feature fills in what it offers when
// it is registered (the assembled game fills in the bot, which has no components), and another
// calls it. An empty hook means that feature is not in this build, and the caller goes on
// without it. The proof and the hint button have hooks of their own (proof_hooks.h, hint_view.h).
#pragma once

#include <functional>
#include <memory>

namespace engine {
class Pointer;
class Scene;
}  // namespace engine

// Something that plays the live board through the pointer, one frame at a time (the bot).
class BoardPlayer {
 public:
  virtual ~BoardPlayer() = default;
  virtual void Tick(engine::Scene& scene, engine::Pointer& pointer) = 0;
};

struct FeatureHooks {
  // Closes the day map when it is open (a page opening over it). Filled in by the progress feature.
  std::function<void()> closeDayMap;
  // A best run is being watched: nothing else may take the board meanwhile. Filled in by progress.
  std::function<bool()> watchingBestRun;
  // A new bot with a person's hands, for playing the live board. Filled in by the assembled game.
  std::function<std::unique_ptr<BoardPlayer>()> humanBot;
};

inline FeatureHooks& LiveFeatureHooks() {
  static FeatureHooks hooks;
  return hooks;
}
