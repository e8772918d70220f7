// Building scenes from content/scenes/<name>.json and the scene switch requests.
#include "game/flow/scene_loader.h"

#include <list>

#include <nlohmann/json.hpp>

#include "engine/assets/data_errors.h"
#include "engine/assets/json_parse.h"
#include "engine/core/text_file.h"
#include "engine/templates/template_library.h"
#include "engine/ui/ui_input.h"
#include "engine/world/world.h"

// Builds a scene from its JSON file and keeps the queue of scene switches. Game code asks by build
// index, either at once or through a load held back until its flag is set; the frame loop collects
// the outcome with Take. The single request and the list of held-back loads are shared by the
// whole process, and the list owns the loads whose addresses callers hold.
const std::vector<std::string>& BuildScenes() {
  static const std::vector<std::string> scenes{"Loading", "Game"};
  return scenes;
}

std::unique_ptr<engine::Scene> LoadScene(const std::string& name, engine::DataErrors& errors) {
  auto scene = std::make_unique<engine::Scene>(name);
  // The scene becomes active before the file is read, so each early return below still hands back
  // a non-null, active scene, just without objects.
  engine::Scene::SetActive(scene.get());
  engine::InstallWorldServices(*scene);  // pointer, physics, tweens: before any object is built
  // Buttons and panels hear the pointer through the widget dispatch, which must run after the
  // pointer has sampled its frame (hooks run in the order added).
  engine::UiInput::Install(*scene, *scene->GetService<engine::Pointer>());
  auto& library = engine::TemplateLibrary::Get();
  const std::string file = library.contentRoot() + "/scenes/" + name + ".json";
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) {
    errors.Add(file, "(file)", "scene file not found");
    return scene;
  }
  std::optional<nlohmann::json> parsed = engine::ParseJson(*text, file, errors);
  if (!parsed) return scene;
  const nlohmann::json& root = *parsed;
  if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
    errors.Add(file, "objects", "expected an array of root objects");
    return scene;
  }
  const auto& objects = root["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i].is_object()) {
      errors.Add(file, "objects[" + std::to_string(i) + "]", "expected an object entry");
      // One bad entry is reported and skipped; the rest of the scene is still built.
      continue;
    }
    library.InstantiateJson(*scene, objects[i], file, nullptr, errors);
  }
  return scene;
}

std::unique_ptr<engine::Scene> LoadScene(const std::string& name) {
  engine::DataErrors errors;
  auto scene = LoadScene(name, errors);
  errors.Report();
  return scene;
}

namespace {

// Holds one index at most: a later request replaces an earlier one.
std::optional<int> g_request;
std::list<AsyncSceneLoad> g_async;  // stable addresses for the handles given out

}  // namespace

void SceneRequests::LoadScene(int index) { g_request = index; }

// The returned pointer belongs to the list and stays valid until Take turns the load into a
// request, or Clear or PutBack drops it.
AsyncSceneLoad* SceneRequests::LoadSceneAsync(int index) {
  g_async.push_back(AsyncSceneLoad{index, false});
  return &g_async.back();
}

std::optional<int> SceneRequests::HeldBackLoad() {
  for (const AsyncSceneLoad& load : g_async)
    if (!load.allowSceneActivation) return load.sceneIndex;
  return std::nullopt;
}

// An allowed load overrides a plain request, and among several allowed ones the last begun wins.
// With a request for 0 pending and a load of 1 allowed, this returns 1 and the 0 is forgotten.
// Loads still held back stay in the list.
std::optional<int> SceneRequests::Take() {
  for (auto it = g_async.begin(); it != g_async.end();) {
    if (it->allowSceneActivation) {
      g_request = it->sceneIndex;
      it = g_async.erase(it);
    } else {
      ++it;
    }
  }
  auto out = g_request;
  g_request.reset();
  return out;
}

void SceneRequests::Clear() {
  g_request.reset();
  g_async.clear();
}

SceneRequests::Pending SceneRequests::TakePending() {
  Pending pending;
  pending.request = g_request;
  // Splicing moves the list nodes themselves, so handles already given out keep pointing at live
  // loads; copying the list would break them.
  pending.loads.splice(pending.loads.end(), g_async);
  g_request.reset();
  return pending;
}

// Pass the taken value with std::move: a copy would hold new loads, and the old handles would no
// longer reach them.
void SceneRequests::PutBack(Pending pending) {
  g_async.clear();
  g_async.splice(g_async.end(), pending.loads);
  g_request = pending.request;
}
