// Values that widgets keep in range, the tint a button gives its graphic in each state, a scroll
// view following a drag, and a column that fits its children.
#include <memory>

#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_input.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace testing_ui;

namespace {

using Widgets = UiTest;

// Only the getters are compared, so clamping may happen on writing or on reading. -0.5 reads back
// as 0 and 1.7 as 1, while 0.3 passes through.
TEST_F(Widgets, RatiosReadClampedWhateverWasStored) {
  struct Case {
    float stored, expected;
  };
  const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {1.7f, 1.0f}};
  engine::GameObject* o = scene->CreateObject("o");
  auto* image = o->AddComponent<engine::Image>();
  auto* group = o->AddComponent<engine::CanvasGroup>();
  for (const auto& c : cases) {
    image->SetFillAmount(c.stored);
    group->SetAlpha(c.stored);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.expected) << c.stored;
    EXPECT_FLOAT_EQ(group->alpha(), c.expected) << c.stored;
  }
}

// The normalized value is (value - min) / (max - min), taken after rounding: 2.6 becomes 3 and
// then 0.3, not 0.26. An empty range such as 4..4 gives 0 instead of dividing by zero.
TEST_F(Widgets, SliderValueIsConstrainedAndDrivesItsFill) {
  struct Case {
    const char* name;
    float min, max;
    bool whole;
    float set, expected, normalized;
  };
  const Case cases[] = {
      {"inside", 0, 10, false, 2.5f, 2.5f, 0.25f},  {"below", 0, 10, false, -3, 0, 0},
      {"above", 0, 10, false, 12, 10, 1},           {"rounded", 0, 10, true, 2.6f, 3, 0.3f},
      {"offset range", 5, 15, false, 10, 10, 0.5f}, {"empty range", 4, 4, false, 9, 4, 0},
  };
  engine::Canvas* canvas = MakeCanvas();
  engine::RectTransform* bar = MakeRect(&canvas->gameObject(), {{.5f, .5f}, {0, 0}, {400, 40}});
  engine::RectTransform* fill = MakeRect(&bar->gameObject(), {{0, 0}, {0, 0}, {0, 0}});
  // Anchors from 0 to 1 with no size of its own would stretch the fill over the whole 400-unit
  // bar. The slider has to narrow it to its share: 2.5 of 0..10 leaves 100 units.
  fill->anchorMax = {1, 1};
  auto* slider = bar->gameObject().AddComponent<engine::Slider>();
  slider->fillRect = fill;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized);
    EXPECT_NEAR(fill->rect().width, 400 * c.normalized, 1e-3f);
  }
}

TEST_F(Widgets, SliderReportsOnlyRealChanges) {
  // No range is set, so the test leans on the defaults: an upper limit of 1, and a starting value
  // other than 1, or the first call would report nothing.
  auto* slider = scene->CreateObject("s")->AddComponent<engine::Slider>();
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider->SetValue(1);
  slider->SetValue(5);  // clamped to 1 again: no change
  // Changes the value silently, which is why 0 is missing from the list expected below.
  slider->SetValueWithoutNotify(0);
  slider->SetValue(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{1, 0.5f}));
}

TEST_F(Widgets, ButtonTintsItsGraphicByState) {
  engine::Canvas* canvas = MakeCanvas();
  engine::GameObject* o = &MakeRect(&canvas->gameObject())->gameObject();
  auto* image = o->AddComponent<engine::Image>();
  image->color = {1, 0, 0, 1};
  auto* button = o->AddComponent<engine::Button>();  // takes the image on its object as target
  button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  button->colors.disabledColor = {1, 1, 1, 0.25f};

  struct Step {
    const char* name;
    bool interactable, pressed, groupInteractable;
    glm::vec4 drawn;
  };
  // The tint multiplies the image's own colour channel by channel: red (1, 0, 0, 1) under the
  // pressed grey draws (0.5, 0, 0, 1), and the disabled tint takes only alpha down, to 0.25.
  const Step steps[] = {
      {"normal", true, false, true, {1, 0, 0, 1}},
      {"pressed", true, true, true, {0.5f, 0, 0, 1}},
      {"not interactable", false, false, true, {1, 0, 0, 0.25f}},
      {"locked by its group", true, false, false, {1, 0, 0, 0.25f}},
  };
  auto* group = canvas->gameObject().AddComponent<engine::CanvasGroup>();
  group->SetAlpha(1);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    button->interactable = s.interactable;
    button->SetPressed(s.pressed);
    group->interactable = s.groupInteractable;
    scene->Step(0.016f);
    EXPECT_EQ(image->drawColor(), s.drawn);
  }
  // Undoes the lock left by the last step, so the normal tint applies and the alpha of 0.5 can
  // come only from the group.
  group->interactable = true;
  group->SetAlpha(0.5f);
  button->interactable = true;
  button->SetPressed(false);
  scene->Step(0.016f);
  EXPECT_EQ(image->drawColor(), glm::vec4(1, 0, 0, 0.5f)) << "a group fades what lies under it";
}

TEST_F(Widgets, AScrollViewFollowsADragThatBeganOnItWithinItsContentsOverflow) {
  auto& pointer = scene->AddService(std::make_unique<engine::Pointer>());
  // Queued events are taken up when a step reaches its Input phase, so drag below queues one event
  // and then steps.
  scene->AddHook(engine::Scene::Phase::Input, [&pointer] { pointer.BeginFrame(); });
  engine::UiInput::Install(*scene, pointer);
  engine::Canvas* canvas = MakeCanvas();
  // A 400-unit view at the canvas centre (760..1160 on screen) over a column of five 200-unit rows.
  engine::RectTransform* view = MakeRect(&canvas->gameObject(), {{0.5f, 0.5f}, {0, 0}, {400, 400}}, "view");
  view->gameObject().AddComponent<engine::Image>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  // Anchor and pivot are both at the top centre, so the content grows downward from the view's top
  // edge as its height goes from 0 to 1000.
  engine::RectTransform* content = MakeRect(&view->gameObject(), {{0.5f, 1.0f}, {0, 0}, {400, 0}, {0.5f, 1.0f}}, "content");
  auto* column = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  column->fitToChildren = true;
  for (int i = 0; i < 5; ++i) MakeRect(&content->gameObject(), {{0, 0}, {0, 0}, {400, 200}}, "row");
  scroll->content = content;
  scene->Step(1.0f / 60);
  ASSERT_FLOAT_EQ(content->rect().height, 1000.0f) << "the column takes the height of its rows";
  // 1000 of content less 400 of view: the limit the third drag runs into.
  ASSERT_FLOAT_EQ(scroll->overflow(), 600.0f);

  using K = engine::Pointer::EventKind;
  // Press, four equal moves and release each get a frame of their own; 250 arrives as 62.5, 125,
  // 187.5 and 250. The release repeats the last position, so it adds no movement.
  const auto drag = [&](glm::vec2 from, float up) {
    pointer.Queue({K::Press, from});
    scene->Step(1.0f / 60);
    for (int i = 1; i <= 4; ++i) {
      pointer.Queue({K::Move, from + glm::vec2(0, up * static_cast<float>(i) / 4)});
      scene->Step(1.0f / 60);
    }
    pointer.Queue({K::Release, from + glm::vec2(0, up)});
    scene->Step(1.0f / 60);
  };
  drag({540, 900}, 250);  // the canvas is 1080 x 1920 on a screen of that size: one pixel a unit
  EXPECT_FLOAT_EQ(scroll->scrollOffset(), 250.0f);
  // Starting from 250, this would lead to -150 without the limit.
  drag({540, 900}, -400);
  EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f) << "no farther than the top";
  // The pointer ends at y 1700, far above the view's edge at 1160, yet the drag still counts
  // because it was pressed inside.
  drag({540, 800}, 900);
  EXPECT_FLOAT_EQ(scroll->scrollOffset(), 600.0f) << "no farther than the end";
  // y 400 is below the view's lower edge at 760. Taken as a drag on the view, it would bring the
  // offset down to 300.
  drag({540, 400}, -300);
  EXPECT_FLOAT_EQ(scroll->scrollOffset(), 600.0f) << "a drag that begins outside the view leaves it";
}

}  // namespace
