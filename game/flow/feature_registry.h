// The feature instances of one game: a feature enters itself in the registry of its own scene
// when it awakes and leaves when it is destroyed, and others look it up there by type, so that
// two games (two scenes) never see each other's features. Relies on engine/scene and Game.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

class FeatureRegistry {
 public:
  // The T that awoke last in scene and is still there, or null.
  template <class T>
  [[nodiscard]] static T* Find(const engine::Scene* scene) {
    const FeatureRegistry* registry = scene ? scene->GetService<FeatureRegistry>() : nullptr;
    if (!registry) return nullptr;
    auto it = registry->entries_.find(std::type_index(typeid(T)));
    engine::Component* feature = it == registry->entries_.end() ? nullptr : it->second.get();
    return feature ? static_cast<T*>(feature) : nullptr;
  }
  // The same in the running game's scene (the one its controller is in; null without one): for
  // callers outside any scene object (the hooks, the apps, the runs, the tests). Not the active
  // scene: building a board to check it makes a scratch scene active for a while.
  template <class T>
  [[nodiscard]] static T* Find() {
    return Find<T>(GameScene());
  }

  // feature becomes its scene's T.
  template <class T>
  static void Enter(T& feature) {
    engine::Scene& scene = feature.scene();
    FeatureRegistry* registry = scene.GetService<FeatureRegistry>();
    if (!registry) registry = &scene.AddService(std::make_unique<FeatureRegistry>());
    registry->entries_[std::type_index(typeid(T))] = static_cast<engine::Component*>(&feature);
  }
  // feature leaves its scene, unless another T has taken its place since.
  template <class T>
  static void Leave(T& feature) {
    FeatureRegistry* registry = feature.scene().template GetService<FeatureRegistry>();
    if (!registry) return;
    auto it = registry->entries_.find(std::type_index(typeid(T)));
    if (it != registry->entries_.end() && it->second.get() == static_cast<engine::Component*>(&feature))
      registry->entries_.erase(it);
  }

 private:
  [[nodiscard]] static const engine::Scene* GameScene();

  std::unordered_map<std::type_index, engine::Ref<engine::Component>> entries_;
};
