// Rectangle geometry: anchors, pivot, scale and rotation, canvas scaling, the safe area and
// world canvases.
#include <cmath>

#include "engine/ui/safe_area.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace testing_ui;
using engine::Canvas;
using engine::Rect;
using engine::RectTransform;

namespace {

using RectGeometry = UiTest;

struct LayoutCase {
  const char* name;
  glm::vec2 screenSize;
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  glm::vec3 scale;
  float rotationZ;
  Rect expectedScreen;
};

TEST_F(RectGeometry, AnchoredRectanglesLandWhereExpectedOnTheScreen) {
  // Columns: screen size, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale,
  // z rotation, expected screen rectangle.
  // clang-format off
  const LayoutCase cases[] = {
      {"fixed, centred", {1080, 1920},
       {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, glm::vec3(1), 0, {440, 910, 200, 100}},
      {"fixed, top-right corner with pivot there", {1080, 1920},
       {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, glm::vec3(1), 0, {970, 1850, 100, 50}},
      {"stretched with insets", {1080, 1920},
       {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -100}, glm::vec3(1), 0, {20, 50, 1040, 1820}},
      {"stretched along the bottom edge", {1080, 1920},
       {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 120}, glm::vec3(1), 0, {0, 30, 1080, 120}},
      {"scaled about a bottom-left pivot", {1080, 1920},
       {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100}, glm::vec3(2), 0, {540, 960, 200, 200}},
      {"rotated a quarter turn", {1080, 1920},
       {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, glm::vec3(1), 90, {490, 860, 100, 200}},
      {"half-size screen scales canvas units by 0.5", {540, 960},
       {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 0}, {200, 100}, glm::vec3(1), 0, {270, 455, 100, 50}},
      {"stretched on a half-size screen still fills it", {540, 960},
       {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, glm::vec3(1), 0, {0, 0, 540, 960}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::screen().SetSize(c.screenSize);
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(&canvas->gameObject());
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    rt->transform().SetLocalScale(c.scale);
    rt->transform().SetLocalEulerAngles({0, 0, c.rotationZ});
    ExpectRectNear(rt->screenRect(), c.expectedScreen);
    scene->Clear();
  }
}

TEST_F(RectGeometry, ScreenCanvasScaleFollowsTheReferenceResolution) {
  struct Case {
    glm::vec2 screen;
    float match;
    float expected;
  };
  const Case cases[] = {
      {{540, 960}, 0.0f, 0.5f},              // same aspect: either axis
      {{1080, 2400}, 0.0f, 1.0f},            // taller phone, width-matched
      {{1080, 2400}, 1.0f, 1.25f},           // taller phone, height-matched
      {{2160, 1920}, 0.5f, std::sqrt(2.0f)}  // blended in log space: 2^(0.5*1 + 0.5*0)
  };
  Canvas* canvas = MakeCanvas();
  for (const auto& c : cases) {
    engine::screen().SetSize(c.screen);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
    EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), c.screen.x, 1e-2f);
  }
  canvas->scaleMode = engine::ScaleMode::ConstantPixelSize;
  canvas->constantScaleFactor = 3.0f;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
}

TEST_F(RectGeometry, ChildrenFollowTheirParentsScaleAndPosition) {
  Canvas* canvas = MakeCanvas();
  // A 400 x 400 panel centred on the screen, a 100 x 100 child in its top-left corner.
  RectTransform* panel = MakeRect(&canvas->gameObject(), {{.5f, .5f}, {0, 0}, {400, 400}});
  RectTransform* child = MakeRect(&panel->gameObject(), {{0, 1}, {0, 0}, {100, 100}, {0, 1}});
  ExpectRectNear(child->screenRect(), {340, 1060, 100, 100});
  EXPECT_EQ(child->parentRect(), panel);
  EXPECT_EQ(child->canvas(), canvas);

  // Scaling the panel by 2 about its centre doubles the child and pushes it outward.
  panel->transform().SetLocalScale(glm::vec3(2));
  ExpectRectNear(child->screenRect(), {140, 1160, 200, 200});
  EXPECT_TRUE(child->ContainsScreenPoint({150, 1350}));
  EXPECT_FALSE(child->ContainsScreenPoint({345, 1150}));  // where it was before the scale

  // A collapsed parent leaves nothing to hit.
  panel->transform().SetLocalScale(glm::vec3(0));
  EXPECT_FALSE(child->ContainsScreenPoint({540, 960}));
}

TEST_F(RectGeometry, SetPositionPutsThePivotOnAScreenPixelUnderAnyParent) {
  engine::screen().SetSize({540, 960});  // canvas scale 0.5
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect(&canvas->gameObject(), {{.2f, .7f}, {30, -40}, {300, 300}});
  panel->transform().SetLocalScale(glm::vec3(1.5f));
  panel->transform().SetLocalEulerAngles({0, 0, 30});
  RectTransform* hand = MakeRect(&panel->gameObject(), {{1, 0}, {0, 0}, {80, 80}, {0, 0}});
  hand->SetPosition({270, 730});
  EXPECT_NEAR(hand->position().x, 270, 1e-3f);
  EXPECT_NEAR(hand->position().y, 730, 1e-3f);
  // Moving up by 500 pixels is 1000 canvas units on this screen, seen through the parent's turn.
  hand->SetPosition(hand->position() + glm::vec2(0, 500));
  EXPECT_NEAR(hand->position().y, 1230, 1e-3f);
}

TEST_F(RectGeometry, SafeAreaAnchorsFitARectangleToTheSafeArea) {
  engine::Rect safe(0, 80, 1080, 2200);
  engine::AnchorRange anchors = engine::AnchorsForSafeArea(safe, {1080, 2400});
  EXPECT_NEAR(anchors.min.x, 0.0f, 1e-6f);
  EXPECT_NEAR(anchors.min.y, 0.0333333f, 1e-6f);
  EXPECT_NEAR(anchors.max.x, 1.0f, 1e-6f);
  EXPECT_NEAR(anchors.max.y, 0.95f, 1e-6f);

  // Applied to a rectangle stretched over a full-screen canvas, it covers the safe area exactly.
  engine::screen().SetSize({1080, 2400});
  engine::screen().SetSafeArea(safe);
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = MakeRect(&canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}});
  rt->anchorMin = anchors.min;
  rt->anchorMax = anchors.max;
  ExpectRectNear(rt->screenRect(), engine::screen().safeArea(), 1e-2f);

  // A screen without size leaves the full range rather than dividing by zero.
  engine::AnchorRange none = engine::AnchorsForSafeArea(safe, {0, 0});
  EXPECT_EQ(none.min, glm::vec2(0));
  EXPECT_EQ(none.max, glm::vec2(1));
}

TEST_F(RectGeometry, WorldCanvasLivesAtItsTransformScaledToWorldUnits) {
  Canvas* canvas = MakeCanvas();
  canvas->renderMode = engine::RenderMode::WorldSpace;
  auto* root = canvas->gameObject().GetComponent<RectTransform>();
  root->sizeDelta = {200, 100};
  canvas->transform().SetPosition({1, 2, 3});
  canvas->transform().SetLocalScale(glm::vec3(0.01f));
  RectTransform* icon = MakeRect(&canvas->gameObject(), {{0, 0}, {0, 0}, {0, 0}});
  icon->anchorMax = {1, 1};  // stretched over the whole canvas
  auto corners = icon->WorldCorners();
  EXPECT_NEAR(glm::distance(corners[0], glm::vec3(0, 1.5f, 3)), 0, 1e-5f);  // bottom-left
  EXPECT_NEAR(glm::distance(corners[2], glm::vec3(2, 2.5f, 3)), 0, 1e-5f);  // top-right
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);

  glm::vec2 hit;
  ASSERT_TRUE(canvas->WorldRayToCanvas({1.5f, 2.25f, -10}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.x, 150, 1e-3f);
  EXPECT_NEAR(hit.y, 75, 1e-3f);
  EXPECT_FALSE(canvas->WorldRayToCanvas({1.5f, 2.25f, -10}, {0, 0, -1}, hit));  // pointing away
}

}  // namespace
