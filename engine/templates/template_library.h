// Object templates: trees of objects, components and fields kept as JSON files under
// <content>/templates/<name>.json and loaded by name ("Towers/CookTower", "_Levels/Day1_1").
// Instantiating builds a fresh tree, with links inside the template pointing into the copy and
// links to assets shared. A template entry looks like:
//   { "name": "Station", "tag": "Untagged", "layer": 8, "active": true,
//     "position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1], "id": "root",
//     "components": [ { "type": "CookTower", "id": "tower", "enabled": true, "fields": { ... } } ],
//     "children": [ ... ] }
// A child may instead be an instance of another template with overrides:
//   { "template": "Nodes/CookNode", "name": "Cook A", "position": [2,0,1],
//     "fields": { "NodeController": { "startPower": 2 } }, "children": [ ...added children... ] }
// Faults are reported with the file and the path of the field, and never crash.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"

namespace engine {

class DataErrors;

class TemplateLibrary {
 public:
  // Templates are read from <contentRoot>/templates/.
  explicit TemplateLibrary(std::string contentRoot = "content");

  // The most objects and components one Instantiate builds (the game's whole scene is a few
  // hundred of each): a tree past them is cut there, with a fault.
  static constexpr size_t kMaxObjects = 10000, kMaxComponents = 20000;

  // The process-wide library the game uses (content root from BRIGADE_CONTENT or "content").
  static TemplateLibrary& Get();
  void SetContentRoot(std::string root);
  [[nodiscard]] const std::string& contentRoot() const { return root_; }

  // Whether a template file of that name exists.
  [[nodiscard]] bool Exists(const std::string& name) const;
  // File path of a template name.
  [[nodiscard]] std::string PathOf(const std::string& name) const;
  // Every template name under the library (sorted), e.g. for validation.
  [[nodiscard]] std::vector<std::string> List() const;

  // Builds a new tree from the named template under parent (null: the scene root). Returns null
  // and reports the fault when the template is missing or broken beyond use; smaller faults
  // (an unknown field) are reported and the rest is built. Awake runs once the tree exists.
  GameObject* Instantiate(Scene& scene, const std::string& name, GameObject* parent, DataErrors& errors);
  // The same with faults written to the log.
  GameObject* Instantiate(Scene& scene, const std::string& name, GameObject* parent = nullptr);
  // Builds a tree from a JSON description (file names faults).
  GameObject* InstantiateJson(Scene& scene, const nlohmann::json& root, const std::string& file, GameObject* parent,
                              DataErrors& errors);

  // Builds a template only to check it: the tree is made inside an unfinished construction, so
  // no component awakes; faults go to errors. The tree stays in scene (destroy it with the scene).
  GameObject* Check(Scene& scene, const std::string& name, DataErrors& errors);

  // A check run on every tree built from a template, after its fields are read (the game's
  // bounds of component values): it reports into errors and may correct the values it reports.
  using ValueCheck = void (*)(GameObject& root, const std::string& file, DataErrors& errors);
  void SetValueCheck(ValueCheck check) { valueCheck_ = check; }
  [[nodiscard]] ValueCheck valueCheck() const { return valueCheck_; }

  // A template held in memory under name (generated boards, fuzzing): found before a file of the
  // same name until Forget(name).
  void Put(const std::string& name, nlohmann::json root);
  void Forget(const std::string& name);

  // Parsed JSON of a template, cached; null when missing or unparsable (reported).
  const nlohmann::json* Load(const std::string& name, DataErrors& errors);
  void ClearCache() { cache_.clear(); }

 private:
  std::string root_;
  std::unordered_map<std::string, std::shared_ptr<nlohmann::json>> cache_;
  std::unordered_map<std::string, std::shared_ptr<nlohmann::json>> memory_;
  ValueCheck valueCheck_ = nullptr;
};

// A copy of a live object's subtree under parent: fresh components with the same field values;
// links inside the subtree point into the copy, links outside stay as they are. Only components
// of registered types are copied (others are reported). The copy is what instantiating
// DescribeObject(source) would build, made without going through JSON.
GameObject* CopyObject(GameObject& source, GameObject* parent);

// The JSON description of a live subtree.
nlohmann::json DescribeObject(GameObject& source);

}  // namespace engine
