// The renderer's walk visits graphics bottom first, with the frames the rectangles compute alone.
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_walk.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace testing_ui;

namespace {

using DrawWalk = UiTest;

// Builds three canvases whose creation order differs from their draw order, then checks both the
// sequence of visits and the frame handed over with each graphic. Parents come before their
// children and siblings go in hierarchy order, so panel precedes icon and label.
TEST_F(DrawWalk, VisitsGraphicsInDrawOrderWithTheirFrames) {
  // Made first with order 3, yet expected last: hud has 0, and world goes underneath in spite of
  // its 9.
  engine::Canvas* top = MakeCanvas(3, "top");
  engine::Canvas* hud = MakeCanvas(0, "hud");
  engine::Canvas* world = MakeCanvas(9, "world");  // world canvases lie under the screen ones
  world->renderMode = engine::RenderMode::WorldSpace;
  auto image = [&](engine::GameObject* parent, const std::string& name) {
    engine::RectTransform* rt = MakeRect(parent, {{.3f, .6f}, {10, 20}, {50, 60}}, name);
    // The scale applies at each level, so icon under panel ends up at 1.5 * 1.5 = 2.25. A walk
    // that dropped the parent's part of the frame would fail on it.
    rt->transform().SetLocalScale(glm::vec3(1.5f));
    rt->gameObject().AddComponent<engine::Image>();
    return rt;
  };
  image(&top->gameObject(), "over");
  engine::RectTransform* panel = image(&hud->gameObject(), "panel");
  image(&panel->gameObject(), "icon");
  image(&panel->gameObject(), "hidden")->gameObject().SetActive(false);
  MakeRect(&panel->gameObject(), {}, "label")->gameObject().AddComponent<engine::Text>();
  image(&world->gameObject(), "bubble");

  std::vector<std::string> order;
  engine::UiDrawWalk walk;
  walk.Run(*scene, [&](const engine::Canvas&, const engine::Graphic& g, const engine::RectFrame& f) {
    order.push_back(g.gameObject().name);
    auto* rt = g.rectTransform();
    // A failed ASSERT returns from this lambda only, so the walk would still go on to the next
    // graphic.
    ASSERT_NE(rt, nullptr);
    engine::RectFrame alone = rt->frame();
    // Exact comparison, with no tolerance: the walk has to arrive at the very same floats as
    // frame() does for the rectangle on its own.
    EXPECT_EQ(f.rect, alone.rect);
    EXPECT_EQ(f.toCanvas, alone.toCanvas);
  });
  // The inactive "hidden" must not appear, while label shows that Text is visited as well as
  // Image.
  EXPECT_EQ(order, (std::vector<std::string>{"bubble", "panel", "icon", "label", "over"}));
}

// Nests one mask in another and reads walk.clip() during each visit, since the clip belongs to the
// graphic being visited at that moment.
TEST_F(DrawWalk, MasksClipWhatLiesBelowThemToWhereAllTheirRectanglesOverlap) {
  engine::Canvas* canvas = MakeCanvas();
  auto rect = [&](engine::GameObject* parent, glm::vec2 position, glm::vec2 size, const std::string& name) {
    engine::RectTransform* rt = MakeRect(parent, {{0.5f, 0.5f}, position, size}, name);
    rt->gameObject().AddComponent<engine::Image>();
    return &rt->gameObject();
  };
  engine::GameObject* view = rect(&canvas->gameObject(), {0, 0}, {400, 400}, "view");
  view->AddComponent<engine::RectMask>();
  // Centred 200 right of view's centre, so it spans 640..840 x 860..1060 and sticks out past
  // view's right edge at 740.
  engine::GameObject* inner = rect(view, {200, 0}, {200, 200}, "inner");
  inner->AddComponent<engine::RectMask>();
  rect(inner, {0, 0}, {50, 50}, "deep");
  // Visited after the masked subtree, so it shows that the clip is dropped again on the way out.
  rect(&canvas->gameObject(), {0, 0}, {10, 10}, "beside");

  std::vector<std::string> seen;
  engine::UiDrawWalk walk;
  walk.Run(*scene, [&](const engine::Canvas&, const engine::Graphic& g, const engine::RectFrame&) {
    const std::string name = g.gameObject().name;
    const std::optional<engine::Rect>& clip = walk.clip();
    if (name == "view" || name == "beside") {
      EXPECT_FALSE(clip.has_value()) << name << ": a mask does not clip itself or its siblings";
    } else {
      ASSERT_TRUE(clip.has_value()) << name;
      // The canvas is 1080 x 1920 with its centre at (540, 960): view spans 340..740 x 760..1160.
      const engine::Rect want = name == "inner" ? engine::Rect(340, 760, 400, 400) : engine::Rect(640, 860, 100, 200);
      // inner is clipped by view alone. deep gets the overlap of both masks, 640..740 x 860..1060,
      // which is the 100 x 200 rectangle at (640, 860).
      EXPECT_EQ(*clip, want) << name;
    }
    seen.push_back(name);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"view", "inner", "deep", "beside"}));
}

TEST_F(DrawWalk, CarriesTheGroupsAlphaDownAsEachGraphicWouldFindItLookingUp) {
  // A group above the root canvas, nested groups, two on one object, one that ignores its
  // parents, a disabled one.
  engine::GameObject* holder = scene->CreateObject("holder");
  holder->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  engine::Canvas* canvas = MakeCanvas();
  // The canvas hangs under a plain object, so the walk must count a group that lies above the
  // canvas it starts from.
  canvas->gameObject().transform().SetParent(&holder->transform());
  auto image = [&](engine::GameObject* parent, const std::string& name, float groupAlpha = -1.0f) {
    engine::GameObject* o = &MakeRect(parent, {}, name)->gameObject();
    o->AddComponent<engine::Image>();
    // The default of -1 means no group at all, which leaves 0 free as a real alpha.
    if (groupAlpha >= 0.0f) o->AddComponent<engine::CanvasGroup>()->SetAlpha(groupAlpha);
    return o;
  };
  engine::GameObject* panel = image(&canvas->gameObject(), "panel", 0.8f);
  panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);  // a second group on one object
  image(panel, "icon");
  engine::GameObject* alone = image(panel, "alone", 0.6f);
  alone->GetComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
  image(alone, "under alone", 0.5f);
  engine::GameObject* off = image(panel, "group off", 0.1f);
  off->GetComponent<engine::CanvasGroup>()->SetEnabled(false);
  image(off, "under group off");
  image(&canvas->gameObject(), "beside panel");

  std::vector<std::pair<std::string, float>> seen;
  engine::UiDrawWalk walk;
  walk.Run(*scene, [&](const engine::Canvas&, const engine::Graphic& g, const engine::RectFrame&) {
    seen.emplace_back(g.gameObject().name, walk.groupAlpha());
    // Compares the value carried down with the one found by looking up. The table below pins the
    // numbers too, so the two cannot agree on a wrong value.
    EXPECT_FLOAT_EQ(walk.groupAlpha(), engine::CanvasGroup::EffectiveAlpha(g.gameObject())) << g.gameObject().name;
  });
  // panel is 0.5 * 0.8 * 0.5 = 0.2, counting holder and both of its own groups. alone restarts at
  // 0.6, and its child gets 0.6 * 0.5 = 0.3. The disabled 0.1 leaves 0.2 unchanged.
  const std::vector<std::pair<std::string, float>> want = {
      {"panel", 0.2f}, {"icon", 0.2f}, {"alone", 0.6f}, {"under alone", 0.3f},
      {"group off", 0.2f}, {"under group off", 0.2f}, {"beside panel", 0.5f}};
  // Must stop the test on a mismatch, because the loop indexes seen by want's size.
  ASSERT_EQ(seen.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(seen[i].first, want[i].first);
    EXPECT_FLOAT_EQ(seen[i].second, want[i].second) << want[i].first;
  }
}

TEST_F(DrawWalk, TheRootCanvasesOrderFollowsEveryChangeWhenAskedAgainWithTheLastAnswer) {
  engine::GameObject* holder = scene->CreateObject("holder");
  const auto canvas = [&](int sortingOrder, const std::string& name) {
    engine::Canvas* made = MakeCanvas(sortingOrder, name);
    // A shared parent makes the three siblings, so SetAsFirstSibling below can reorder them.
    made->transform().SetParent(&holder->transform());
    return made;
  };
  engine::Canvas* a = canvas(0, "a");
  engine::Canvas* b = canvas(0, "b");
  engine::Canvas* c = canvas(0, "c");
  // Lives outside the lambda on purpose: each call gets the previous answer back in it, and a
  // fresh vector would never test that reuse.
  std::vector<engine::Canvas*> order;
  const auto names = [&] {
    engine::Canvas::CollectRootsInDrawOrder(*scene, order);
    std::string out;
    for (const engine::Canvas* canvas : order) out += canvas->gameObject().name;
    return out;
  };
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(names(), "abc") << "asked again unchanged";
  b->sortingOrder = -1;
  EXPECT_EQ(names(), "bac") << "a new sorting order";
  c->transform().SetAsFirstSibling();
  // The siblings are now c, a, b. b still leads with -1, and c and a tie at 0, so the hierarchy
  // decides.
  EXPECT_EQ(names(), "bca") << "moved in the hierarchy";
  a->renderMode = engine::RenderMode::WorldSpace;
  EXPECT_EQ(names(), "abc") << "world canvases lie under the screen ones";
  scene->Destroy(&c->gameObject());
  scene->Step(0.016f);
  canvas(-5, "d");  // as many canvases as before, one of them new
  // World canvas a stays lowest, then d at -5 and b at -1.
  EXPECT_EQ(names(), "adb");
  b->SetEnabled(false);
  // Disabling the component is enough to drop b, though its object stays active.
  EXPECT_EQ(names(), "ad");
}

}  // namespace
