// A fresh scene and clock per test, and a component that records its lifecycle calls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace testing_scene {

// Gives scene tests a new scene per test and a component that appends "tag.Call" to one journal
// shared by the whole process. SetUp clears that journal and resets the global clock, so entries
// or a time scale left by an earlier test do not leak in.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

struct Recorder : engine::Component {
  // The tag comes in through the constructor because Awake, which records it, runs before
  // AddComponent returns.
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  std::string tag;
  int updates = 0;
  std::function<void()> onUpdate;
  std::function<void()> onStart;
  void Awake() override { Journal().push_back(tag + ".Awake"); }
  void OnEnable() override { Journal().push_back(tag + ".OnEnable"); }
  void Start() override {
    Journal().push_back(tag + ".Start");
    if (onStart) onStart();
  }
  void Update() override {
    // Counted before the hook runs, so a hook sees 1 in its first frame.
    ++updates;
    Journal().push_back(tag + ".Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Journal().push_back(tag + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(tag + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::clock().Reset();
    Journal().clear();
    scene = std::make_unique<engine::Scene>();
  }
  void TearDown() override { scene.reset(); }
  void Step(float dt = 0.1f) { scene->Step(dt); }
  // The scene owns the result; the pointer dies with its object.
  Recorder* Make(const std::string& tag, engine::GameObject* parent = nullptr) {
    auto* o = scene->CreateObject(tag, parent);
    return o->AddComponent<Recorder>(tag);
  }
  std::unique_ptr<engine::Scene> scene;
};

}  // namespace testing_scene
