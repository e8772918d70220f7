// A tutorial built in code: a main camera looking at the origin, a screen canvas carrying the
// handler with N steps (each a bubble on its own object), the hand, the forced button and the
// line-following hand animation. Steps are configured before the tree finishes, so the handler
// collects and enters them exactly as a board's template would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_component.h"
#include "engine/world/world.h"
#include "game/flow/game.h"
#include "game/tutorial/speech_bubble.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/tutorial/world_point_to_screen_point_handler.h"

class TutorialTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::clock().Reset();
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
    engine::InstallWorldServices(*scene);
    Game::state = GameState::play;

    engine::GameObject* cameraObject = scene->CreateObject("Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().SetPosition({0.0f, 10.0f, -10.0f});
    cameraObject->transform().LookAt({0.0f, 0.0f, 0.0f});
    camera = cameraObject->AddComponent<engine::CameraComponent>();

    target = scene->CreateObject("Target");
    target->transform().SetPosition({2.0f, 0.0f, 1.0f});
  }

  void TearDown() override {
    scene.reset();
    TutorialHandler::current.reset();
    Game::state = GameState::pause;
    engine::clock().Reset();
  }

  // Builds the tutorial with `count` steps; configure(i, step) sets each step's flags first.
  void Build(int count, const std::function<void(int, TutorialStep&)>& configure = {}) {
    scene->BeginConstruction();
    root = scene->CreateObject("Tutorial");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->scaleMode = engine::ScaleMode::ConstantPixelSize;
    root->AddComponent<engine::RectTransform>();
    handler = root->AddComponent<TutorialHandler>();

    engine::GameObject* holder = scene->CreateObject("Steps", root);
    holder->AddComponent<engine::RectTransform>();
    handler->stepsHolder = holder;
    for (int i = 0; i < count; ++i) {
      engine::GameObject* o = scene->CreateObject("Step" + std::to_string(i), holder);
      o->AddComponent<engine::RectTransform>()->sizeDelta = {300.0f, 120.0f};
      auto* bubble = o->AddComponent<SpeechBubble>();
      bubble->effector = target;
      auto* step = o->AddComponent<TutorialStep>();
      step->StepEvent.AddListener([this, i] { raised.push_back(i); });
      if (configure) configure(i, *step);
      steps.push_back(step);
    }

    engine::GameObject* handObject = scene->CreateObject("Hand", root);
    handObject->AddComponent<engine::RectTransform>()->sizeDelta = {80.0f, 100.0f};
    hand = handObject->AddComponent<TutorialHand>();
    handler->hand = hand;

    engine::GameObject* buttonObject = scene->CreateObject("ForcedButton", root);
    buttonObject->AddComponent<engine::RectTransform>();
    buttonObject->AddComponent<engine::Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    button = buttonObject->AddComponent<engine::Button>();
    buttonObject->AddComponent<WorldPointToScreenPointHandler>();
    handler->forcedButton = button;

    engine::GameObject* animation = scene->CreateObject("HandAnimation", root);
    handler->handAnimationTransform = animation->AddComponent<engine::RectTransform>();
    animation->SetActive(false);
    scene->EndConstruction(root);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Step(kFrame);
  }
  // A press and release in one frame somewhere on the screen.
  void TapAnywhere() {
    auto* pointer = scene->GetService<engine::Pointer>();
    pointer->Press({5.0f, 5.0f});
    pointer->Release({5.0f, 5.0f});
    scene->Step(kFrame);
  }
  [[nodiscard]] bool Shown(int i) const { return steps[static_cast<size_t>(i)]->gameObject().activeInHierarchy(); }
  [[nodiscard]] glm::vec2 TargetOnScreen() const {
    glm::vec3 p = camera->WorldToScreenPoint(target->transform().position());
    return {p.x, p.y};
  }

  std::unique_ptr<engine::Scene> scene;
  engine::CameraComponent* camera = nullptr;
  engine::GameObject* target = nullptr;
  engine::GameObject* root = nullptr;
  TutorialHandler* handler = nullptr;
  TutorialHand* hand = nullptr;
  engine::Button* button = nullptr;
  std::vector<TutorialStep*> steps;
  std::vector<int> raised;  // indexes of the steps whose StepEvent was raised, in order
};
