// The renderer's walk visits graphics bottom first, with the frames the rectangles compute alone.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_walk.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace testing_ui;

namespace {

using DrawWalk = UiTest;

TEST_F(DrawWalk, VisitsGraphicsInDrawOrderWithTheirFrames) {
  engine::Canvas* top = MakeCanvas(3, "top");
  engine::Canvas* hud = MakeCanvas(0, "hud");
  engine::Canvas* world = MakeCanvas(9, "world");  // world canvases lie under the screen ones
  world->renderMode = engine::RenderMode::WorldSpace;
  auto image = [&](engine::GameObject* parent, const std::string& name) {
    engine::RectTransform* rt = MakeRect(parent, {{.3f, .6f}, {10, 20}, {50, 60}}, name);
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
    ASSERT_NE(rt, nullptr);
    engine::RectFrame alone = rt->frame();
    EXPECT_EQ(f.rect, alone.rect);
    EXPECT_EQ(f.toCanvas, alone.toCanvas);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"bubble", "panel", "icon", "label", "over"}));
}

}  // namespace
