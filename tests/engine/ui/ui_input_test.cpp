// Pointer dispatch: which widget a press reaches, when a click happens, and what the board reads.
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/modal.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_input.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace testing_ui;
using engine::Button;
using engine::Canvas;
using engine::PointerState;

namespace {

class UiInputTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    input = std::make_unique<engine::UiInput>(*scene);
  }
  void TearDown() override {
    input.reset();
    UiTest::TearDown();
  }

  // A square button centred at a point of its parent (screen pixels on a 1080 x 1920 canvas);
  // records its clicks by name.
  Button* MakeButton(engine::GameObject* parent, glm::vec2 centre, const std::string& name,
                     float size = 200) {
    engine::RectTransform* rt = MakeRect(parent, {{0, 0}, centre, {size, size}}, name);
    rt->gameObject().AddComponent<engine::Image>();
    auto* b = rt->gameObject().AddComponent<Button>();
    b->onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }

  void Frame(bool down, bool held, bool up, glm::vec2 at) {
    PointerState s;
    s.down = down;
    s.held = held;
    s.up = up;
    s.position = at;
    input->Dispatch(s);
  }
  void Press(glm::vec2 at) { Frame(true, true, false, at); }
  void Hold(glm::vec2 at) { Frame(false, true, false, at); }
  void Release(glm::vec2 at) { Frame(false, false, true, at); }
  void Tap(glm::vec2 at) {
    Press(at);
    Release(at);
  }

  std::unique_ptr<engine::UiInput> input;
  std::vector<std::string> clicks;
};

TEST_F(UiInputTest, ClickReachesOnlyTheTopMostButton) {
  Canvas* low = MakeCanvas(0, "Low");
  Canvas* high = MakeCanvas(5, "High");
  Canvas* later = MakeCanvas(0, "Later");  // same order as Low, made later: drawn over it
  MakeButton(&low->gameObject(), {300, 300}, "low");
  MakeButton(&later->gameObject(), {300, 300}, "later");
  MakeButton(&high->gameObject(), {900, 900}, "high");
  MakeButton(&later->gameObject(), {900, 900}, "under-high");
  // Inside one canvas, a later sibling covers an earlier one and a child covers its parent.
  Button* parent = MakeButton(&low->gameObject(), {540, 1500}, "parent");
  MakeButton(&parent->gameObject(), {100, 100}, "child", 100);  // centred in its 200 x 200 parent
  MakeButton(&low->gameObject(), {540, 1700}, "first");
  MakeButton(&low->gameObject(), {540, 1750}, "second");

  Tap({300, 300});
  Tap({900, 900});
  Tap({540, 1500});
  Tap({540, 1420});  // parent only: outside the child
  Tap({540, 1720});  // where first (1600..1800) and second (1650..1850) overlap
  Tap({540, 1610});  // first only
  EXPECT_EQ(clicks, (std::vector<std::string>{"later", "high", "child", "parent", "second", "first"}));
}

TEST_F(UiInputTest, PressesNeedAnInteractableButtonAndAReleaseOverIt) {
  Canvas* canvas = MakeCanvas();
  MakeButton(&canvas->gameObject(), {540, 960}, "below");
  Button* top = MakeButton(&canvas->gameObject(), {540, 960}, "top");
  MakeButton(&canvas->gameObject(), {200, 200}, "other");

  top->interactable = false;
  Tap({540, 960});
  EXPECT_TRUE(clicks.empty()) << "a non-interactable button ignores the press but still blocks the one below";
  EXPECT_TRUE(input->IsPointerOverBlockingWidget());

  top->interactable = true;
  Press({540, 960});
  Hold({800, 1400});
  Release({800, 1400});
  Press({540, 960});
  Release({200, 200});  // released over another button
  Press({200, 200});
  Hold({540, 960});
  Release({540, 960});  // pressed elsewhere, released over it
  EXPECT_TRUE(clicks.empty());

  Press({540, 960});
  Hold({600, 1000});  // wandering inside is fine
  Release({600, 1000});
  EXPECT_EQ(clicks, (std::vector<std::string>{"top"}));

  // Press and release inside one frame still click.
  Frame(true, false, true, {200, 200});
  EXPECT_EQ(clicks.back(), "other");
}

TEST_F(UiInputTest, HiddenFadedOrPassThroughWidgetsLetThePressThrough) {
  Canvas* canvas = MakeCanvas();
  MakeButton(&canvas->gameObject(), {540, 960}, "below");
  Button* inactive = MakeButton(&canvas->gameObject(), {540, 960}, "inactive");
  Button* grouped = MakeButton(&canvas->gameObject(), {540, 960}, "grouped");
  engine::RectTransform* label = MakeRect(&canvas->gameObject(), {{0, 0}, {540, 960}, {400, 400}}, "label");
  label->gameObject().AddComponent<engine::Text>();  // not a raycast target by default
  auto* clear = MakeRect(&canvas->gameObject(), {{0, 0}, {540, 960}, {400, 400}}, "clear")
                    ->gameObject()
                    .AddComponent<engine::Image>();
  clear->raycastTarget = false;

  inactive->gameObject().SetActive(false);
  auto* group = grouped->gameObject().AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  Tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));

  // A group that blocks but is not interactable makes its buttons block without clicking.
  group->blocksRaycasts = true;
  group->interactable = false;
  Tap({540, 960});
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_FALSE(grouped->IsInteractable());
}

TEST_F(UiInputTest, ReportsWhetherAPressBeganOverTheInterface) {
  Canvas* canvas = MakeCanvas();
  MakeButton(&canvas->gameObject(), {540, 100}, "hud");
  // A clear full-screen image still blocks: an invisible panel holds the board still.
  auto* blocker = MakeRect(&canvas->gameObject(), {{0, 0}, {540, 1700}, {1080, 200}}, "blocker")
                      ->gameObject()
                      .AddComponent<engine::Image>();
  blocker->color.a = 0;

  Press({540, 100});
  EXPECT_TRUE(input->pressStartedOverUi());
  Hold({540, 900});
  EXPECT_FALSE(input->IsPointerOverBlockingWidget());
  EXPECT_TRUE(input->pressStartedOverUi()) << "kept for the whole press";
  Release({540, 900});
  EXPECT_TRUE(input->pressStartedOverUi()) << "still readable in the release frame";

  Press({540, 900});
  EXPECT_FALSE(input->pressStartedOverUi());
  Release({540, 900});
  Press({540, 1700});
  EXPECT_TRUE(input->pressStartedOverUi());
  EXPECT_EQ(input->pressedSelectable(), nullptr);
}

TEST_F(UiInputTest, RemovingRunTimeListenersKeepsTheSceneSetOnes) {
  Canvas* canvas = MakeCanvas();
  Button* b = MakeButton(&canvas->gameObject(), {540, 960}, "run-time");
  b->onClick.AddPersistentListener(
      engine::Callback<>::Keyed(nullptr, "scene", [this] { clicks.push_back("scene"); }));
  Tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"scene", "run-time"}));
  b->onClick.RemoveAllListeners();
  clicks.clear();
  Tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"scene"}));
}

TEST_F(UiInputTest, AClickFlipsAToggleAndShowsItsMark) {
  Canvas* canvas = MakeCanvas();
  engine::RectTransform* rt = MakeRect(&canvas->gameObject(), {{0, 0}, {540, 960}, {200, 200}});
  rt->gameObject().AddComponent<engine::Image>();
  engine::GameObject* mark = scene->CreateObject("mark", &rt->gameObject());
  auto* toggle = rt->gameObject().AddComponent<engine::Toggle>();
  toggle->graphic = mark;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(mark->activeSelf());

  Tap({540, 960});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->activeSelf());
  Tap({540, 960});
  toggle->SetIsOn(false);  // no change: no event
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(UiInputTest, InstalledInputClicksFromThePointersFrames) {
  engine::Pointer pointer;
  scene->AddHook(engine::Scene::Phase::Input, [&] { pointer.BeginFrame(); });
  engine::UiInput& installed = engine::UiInput::Install(*scene, pointer);
  EXPECT_EQ(scene->GetService<engine::UiInput>(), &installed);
  Canvas* canvas = MakeCanvas();
  MakeButton(&canvas->gameObject(), {540, 960}, "b");
  pointer.Press({540, 960});
  scene->Step(0.016f);
  EXPECT_TRUE(installed.pressStartedOverUi());
  pointer.Release({540, 960});
  scene->Step(0.016f);
  EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(UiInputTest, WorldCanvasesTakeThePointerOnlyWhenFlagged) {
  Canvas* world = MakeCanvas(0, "World");
  world->renderMode = engine::RenderMode::WorldSpace;
  world->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {200, 200};
  world->transform().SetLocalScale(glm::vec3(0.01f));  // a 2 x 2 world-unit panel at the origin
  MakeButton(&world->gameObject(), {100, 100}, "world");
  // A camera looking down +Z from z = -10: screen pixels map to world x, y at 1/100.
  input->SetScreenRay([](glm::vec2 p) {
    return engine::Ray{{p.x / 100 - 5.4f, p.y / 100 - 9.6f, -10}, {0, 0, 1}};
  });

  Tap({540, 960});
  EXPECT_TRUE(clicks.empty());
  world->receivesPointer = true;
  Tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"world"}));
}

TEST_F(UiInputTest, WhatAMaskHidesCannotBePressed) {
  engine::Canvas* canvas = MakeCanvas();
  engine::RectTransform* view = MakeRect(&canvas->gameObject(), {{0.5f, 0.5f}, {0, 0}, {400, 400}}, "view");
  view->gameObject().AddComponent<engine::RectMask>();
  // One button inside the view (it spans 340..740 x 760..1160), one scrolled out of it below.
  MakeButton(&view->gameObject(), {200, 200}, "shown", 100);
  MakeButton(&view->gameObject(), {200, -100}, "hidden", 100);
  Tap({540, 960});
  Tap({540, 960 - 300});
  EXPECT_EQ(clicks, (std::vector<std::string>{"shown"}));
}

}  // namespace

// A shown modal keeps the pointer: buttons outside it (on its own canvas or on a higher one) take
// no press, its own take them once it has been shown for its arming time, and a hidden one lets
// everything go again (after a moment: UiInput::kUncoveredSettleSeconds).
TEST_F(UiInputTest, AModalShownInsideAnotherKeepsItsOwnPause) {
  engine::Pointer pointer;
  scene->AddHook(engine::Scene::Phase::Input, [&] { pointer.BeginFrame(); });
  engine::UiInput::Install(*scene, pointer);
  Canvas* canvas = MakeCanvas(0, "Overlay");
  canvas->gameObject().AddComponent<engine::Modal>();
  engine::RectTransform* page = MakeRect(&canvas->gameObject(), {{0, 0}, {540, 960}, {600, 600}}, "Page");
  page->gameObject().SetActive(false);
  page->gameObject().AddComponent<engine::Modal>()->armSeconds = 0.5f;
  MakeButton(&page->gameObject(), {300, 300}, "back");
  const auto tap = [&](glm::vec2 at) {
    pointer.Press(at);
    scene->Step(0.1f);
    pointer.Release(at);
    scene->Step(0.1f);
  };

  scene->Step(1.0f);  // the overlay is long armed
  page->gameObject().SetActive(true);
  tap({540, 960});  // too soon after the page showed
  EXPECT_TRUE(clicks.empty());
  scene->Step(0.3f);
  tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"back"}));
}

TEST_F(UiInputTest, AShownModalKeepsThePressesAndArmsAfterItsDelay) {
  engine::Pointer pointer;
  scene->AddHook(engine::Scene::Phase::Input, [&] { pointer.BeginFrame(); });
  engine::UiInput& installed = engine::UiInput::Install(*scene, pointer);
  Canvas* low = MakeCanvas(0, "Low");
  Canvas* high = MakeCanvas(5, "High");
  MakeButton(&low->gameObject(), {300, 300}, "under");
  MakeButton(&high->gameObject(), {900, 1700}, "beside");
  engine::RectTransform* panel = MakeRect(&low->gameObject(), {{0, 0}, {540, 960}, {600, 600}}, "Panel");
  panel->gameObject().SetActive(false);
  auto* modal = panel->gameObject().AddComponent<engine::Modal>();
  modal->armSeconds = 0.5f;
  MakeButton(&panel->gameObject(), {300, 300}, "own");
  const auto tap = [&](glm::vec2 at) {
    pointer.Press(at);
    scene->Step(0.1f);
    pointer.Release(at);
    scene->Step(0.1f);
  };

  panel->gameObject().SetActive(true);
  EXPECT_TRUE(installed.modalShown());
  tap({540, 960});   // its own button, too soon after it showed
  tap({300, 300});   // under it
  tap({900, 1700});  // on a higher canvas, beside it
  scene->Step(0.3f);
  tap({540, 960});
  EXPECT_EQ(clicks, (std::vector<std::string>{"own"}));
  EXPECT_EQ(installed.pressStartedOn(), panel->gameObject().transform().children()[0]->gameObject().GetComponent<engine::Image>());

  panel->gameObject().SetActive(false);
  EXPECT_FALSE(installed.modalShown());
  // The second tap of a double tap on its own button, a moment after it hid, presses nothing
  // that lay under it; then everything takes presses again.
  tap({300, 300});
  EXPECT_EQ(clicks, (std::vector<std::string>{"own"}));
  scene->Step(0.3f);
  tap({300, 300});
  tap({900, 1700});
  EXPECT_EQ(clicks, (std::vector<std::string>{"own", "under", "beside"}));
}
