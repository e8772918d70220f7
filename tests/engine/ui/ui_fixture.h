// A fresh scene, clock and 1080 x 1920 screen per test, with helpers that build a screen canvas
// and rectangles on it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace testing_ui {

// Fixed size rectangle centred on a point of its parent (anchors at that point).
struct Placement {
  // Tests fill these by position in braces, so the order of the fields matters.
  glm::vec2 anchor{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
  // The point of the rectangle placed at position; {0, 1} hangs it by its top-left corner.
  glm::vec2 pivot{0.5f};
};

// Base for the interface tests. Clock and screen are shared globals, so they are reset before the
// scene is built; derived fixtures that override SetUp or TearDown must call these too.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::clock().Reset();
    engine::screen().Reset();
    scene = std::make_unique<engine::Scene>();
  }
  void TearDown() override {
    // Must come before the check below, which expects destroying the scene to have unlisted its
    // canvases.
    scene.reset();
    EXPECT_TRUE(engine::Canvas::Enabled().empty()) << "a destroyed canvas is still listed";
    engine::screen().Reset();
  }

  engine::Canvas* MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
    engine::GameObject* o = scene->CreateObject(name);
    o->AddComponent<engine::RectTransform>();
    auto* c = o->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }

  engine::RectTransform* MakeRect(engine::GameObject* parent, const Placement& p = {},
                                  const std::string& name = "Rect") {
    engine::GameObject* o = scene->CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    // With both anchors equal nothing stretches, so sizeDelta is the full size.
    rt->anchorMin = rt->anchorMax = p.anchor;
    rt->anchoredPosition = p.position;
    rt->sizeDelta = p.size;
    rt->pivot = p.pivot;
    return rt;
  }

  // Owns the objects behind the raw pointers the helpers return; they dangle after Clear or reset.
  std::unique_ptr<engine::Scene> scene;
};

// Failures are reported at these lines, so looping callers add SCOPED_TRACE to name the case.
inline void ExpectRectNear(const engine::Rect& actual, const engine::Rect& expected,
                           float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace testing_ui
