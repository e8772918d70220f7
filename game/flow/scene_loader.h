// Scenes as content: content/scenes/<name>.json lists root objects in the template format
// ({"objects": [ ...template entries... ]}). The build list numbers them: 0 "Loading", 1 "Game".
// Loading a scene by number is a request that the app's loop carries out between frames.
// Relies on engine/templates.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class DataErrors;
}

// Scene names in build order: index 0 "Loading", index 1 "Game".
const std::vector<std::string>& BuildScenes();

// Builds content/scenes/<name>.json into a fresh scene (which becomes engine::Scene::active()),
// with the world services (pointer, physics, tweens) installed first.
// Faults are reported to errors (file and field); a missing file gives an empty scene.
std::unique_ptr<engine::Scene> LoadScene(const std::string& name, engine::DataErrors& errors);
// The same with faults written to the log.
std::unique_ptr<engine::Scene> LoadScene(const std::string& name);

// A background load whose activation is held back until allowed.
struct AsyncSceneLoad {
  int sceneIndex = 0;
  bool allowSceneActivation = false;
};

// Scene switching requested by game code, carried out by whoever runs the frame loop.
class SceneRequests {
 public:
  // Asks for build scene index to replace the running scene after this frame.
  static void LoadScene(int index);
  // Begins a held-back load of index; it turns into a request once allowSceneActivation is set.
  static AsyncSceneLoad* LoadSceneAsync(int index);
  // The scene of the oldest background load still held back, if any (it can be built already).
  static std::optional<int> HeldBackLoad();
  // The scene index to switch to now, if one was asked for (clears the request).
  static std::optional<int> Take();
  // Forgets pending requests (tests).
  static void Clear();

  // The pending request and background loads, taken away (none left pending) to be put back
  // later with their handles unmoved: a run played aside from the live game leaves them alone.
  struct Pending {
    std::optional<int> request;
    std::list<AsyncSceneLoad> loads;
  };
  static Pending TakePending();
  // Puts taken requests back; whatever was asked for meanwhile is dropped.
  static void PutBack(Pending pending);
};
