// What the scene drawer puts in the draw list: only active, enabled shapes with their whole
// placement; the tagged camera; widgets in pixels with their sprites and fills; world canvases as
// billboards; and a warm frame that leaves every buffer's capacity alone.
#include "engine/present/scene_drawer.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "engine/world/mesh_renderer.h"
#include "tests/engine/present/widget_fixture.h"

namespace engine {
namespace {

// Each test builds a small scene, lets the drawer turn it into a draw list for a given viewport,
// and checks the values in that list, so no pixels are rendered. Shapes end up as instances,
// screen widgets as items in pixels, and world canvases as billboards with items of their own. The
// screen size is state shared through screen(), so it is set before each test and reset after it.
// A list can be filled again without clearing it first, because Fill replaces what the last call
// left.
class SceneDrawerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At this size a default canvas has 1 pixel per unit and its centre at pixel (540, 960), which
    // the expected rectangles below start from.
    screen().SetSize({1080, 1920});
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    // The one sprite name the atlas knows; a widget that asks for another name must still be
    // drawn, but without a sprite.
    atlas_.Add("icons/tomato", 4, 4, white);
    atlas_.Build();
    scene_ = std::make_unique<Scene>();
  }
  void TearDown() override {
    scene_.reset();
    screen().Reset();
  }
  GameObject* Camera(const std::string& tag, glm::vec3 position) {
    GameObject* o = scene_->CreateObject("Camera");
    o->tag = tag;
    o->transform().SetPosition(position);
    o->AddComponent<CameraComponent>();
    return o;
  }

  SpriteAtlas atlas_;
  std::unique_ptr<Scene> scene_;
  // The drawer gets the atlas address before SetUp fills it, so sprites have to be found through
  // the pointer later. Declaring atlas_ first also keeps it alive until the drawer is gone.
  SceneDrawer drawer_{&atlas_};
  DrawList list_;
};

TEST_F(SceneDrawerTest, ShapesOfActiveEnabledRenderersWithTheirPlacementAndTheTaggedCamera) {
  // Created first on purpose: a drawer that took the first camera it met would report a height of
  // 0, not the 5 of the tagged one.
  Camera("Untagged", {0, 0, -3});
  Camera("MainCamera", {0, 5, -5});
  GameObject* parent = scene_->CreateObject("Parent");
  parent->transform().SetPosition({1, 0, 0});
  GameObject* child = scene_->CreateObject("Child", parent);
  auto* shape = child->AddComponent<MeshRenderer>();
  shape->mesh = MeshRenderer::Shape::Sphere;
  shape->size = {2, 2, 2};
  shape->offset = {0, 1, 0};
  shape->castShadow = false;
  shape->color = {1, 0, 0, 1};
  // Two ways to be left out: here the whole object is inactive, on the next line the object stays
  // active and just its renderer is disabled.
  scene_->CreateObject("Off", parent)->AddComponent<MeshRenderer>()->gameObject().SetActive(false);
  scene_->CreateObject("Disabled")->AddComponent<MeshRenderer>()->SetEnabled(false);

  // The viewport is half the screen size set in SetUp, so the camera check below shows that the
  // size comes from this argument.
  drawer_.Fill(*scene_, {540, 960}, list_);
  ASSERT_EQ(list_.instances.size(), 1u);
  const MeshInstance& drawn = list_.instances[0];
  EXPECT_EQ(drawn.mesh, MeshHandle(PrimitiveMesh::Sphere));
  // No flag is set because castShadow was turned off above.
  EXPECT_EQ(drawn.flags, 0u);
  // The shape's centre sits at the parent's position plus the offset, its size 2 along each axis.
  EXPECT_NEAR(drawn.model[3].x, 1.0f, 1e-5f);
  EXPECT_NEAR(drawn.model[3].y, 1.0f, 1e-5f);
  // Column 1 of the matrix is the shape's y axis, so its length is the scale along it, whatever
  // the rotation.
  EXPECT_NEAR(glm::length(glm::vec3(drawn.model[1])), 2.0f, 1e-5f);
  EXPECT_NEAR(drawn.model[3].z, 0.0f, 1e-5f);
  EXPECT_NEAR(drawer_.camera().position.y, 5.0f, 1e-5f);
  EXPECT_EQ(drawer_.camera().viewportSize, glm::vec2(540, 960));
}

TEST_F(SceneDrawerTest, ScreenWidgetsInPixelsAndWorldCanvasesAsBillboards) {
  Camera("MainCamera", {0, 5, -5});
  Canvas* hud = test_widgets::MakeCanvas(*scene_, false);  // 1080 wide reference on a 1080 screen: 1 px/unit
  GameObject* icon = test_widgets::MakeRect(*scene_, hud->gameObject(), {100, 0}, {80, 80});
  test_widgets::AddImage(*icon, "icons/tomato", {1, 1, 1, 1}, 0.25f);
  // This image names a sprite the atlas lacks: its quad stays in the list with an empty sprite,
  // and the name is collected in missingSprites.
  GameObject* missing = test_widgets::MakeRect(*scene_, hud->gameObject(), {0, 0}, {10, 10});
  test_widgets::AddImage(*missing, "icons/unknown", {0, 1, 0, 1});
  GameObject* label = test_widgets::MakeRect(*scene_, hud->gameObject(), {0, 200}, {300, 60});
  test_widgets::AddText(*label, "Day 1", 40, 2);
  Canvas* bubble = test_widgets::MakeCanvas(*scene_, true, 0.01f);
  bubble->transform().SetPosition({2, 1, 3});
  GameObject* face = test_widgets::MakeRect(*scene_, bubble->gameObject(), {50, 0}, {40, 40});
  test_widgets::AddImage(*face, "", {1, 1, 1, 1});

  drawer_.Fill(*scene_, {1080, 1920}, list_);
  // The three screen widgets come out in the order they were created: icon, missing, label. The
  // world canvas adds nothing here.
  ASSERT_EQ(list_.screenItems.size(), 3u);
  const auto& quad = std::get<ScreenQuad>(list_.screenItems[0]);
  // A rect starts at its lower left corner: centre 540 + 100, less half the width of 80, gives
  // 600.
  EXPECT_FLOAT_EQ(quad.rect.x, 540 + 100 - 40);
  EXPECT_FLOAT_EQ(quad.rect.y, 960 - 40);
  EXPECT_FLOAT_EQ(quad.rect.width, 80);
  ASSERT_TRUE(quad.sprite.has_value());
  // The helper asks for Radial360 with origin 2, which the drawer must translate into the draw
  // list's own Radial and Top.
  EXPECT_EQ(quad.fill, FillMethod::Radial);
  EXPECT_EQ(quad.fillOrigin, FillOrigin::Top);
  EXPECT_FLOAT_EQ(quad.fillAmount, 0.25f);
  EXPECT_FALSE(std::get<ScreenQuad>(list_.screenItems[1]).sprite.has_value());
  EXPECT_EQ(drawer_.missingSprites(), std::vector<std::string>{"icons/unknown"});
  const auto& text = std::get<ScreenText>(list_.screenItems[2]);
  EXPECT_EQ(list_.TextOf(text), "Day 1");
  EXPECT_EQ(text.horizontal, HorizontalAlign::Left);
  EXPECT_EQ(text.vertical, VerticalAlign::Top);
  EXPECT_FLOAT_EQ(text.pixelSize, 40);
  EXPECT_FLOAT_EQ(text.outlineWidth, 2);

  ASSERT_EQ(list_.billboards.size(), 1u);
  EXPECT_EQ(list_.billboards[0].anchor, glm::vec3(2, 1, 3));
  // The canvas scale becomes the billboard's scale, so the 40 unit face covers 0.4 world units.
  EXPECT_FLOAT_EQ(list_.billboards[0].worldUnitsPerPixel, 0.01f);
  ASSERT_EQ(list_.billboards[0].itemCount, 1u);
  const auto& faceQuad = std::get<ScreenQuad>(list_.billboardItems[0]);
  EXPECT_FLOAT_EQ(faceQuad.rect.x, 50 - 20);  // about the canvas pivot
  EXPECT_FLOAT_EQ(faceQuad.rect.y, -20);
}

// A rounded panel of any proportion: its corners keep one size on the screen and show the sprite's
// corners, the edges and the middle stretch; a corner larger than half the panel is held to half.
TEST_F(SceneDrawerTest, ASlicedImageKeepsItsCornersAndStretchesTheRest) {
  Canvas* hud = test_widgets::MakeCanvas(*scene_, false);  // 1 px per unit
  struct Case {
    const char* what;
    glm::vec2 size;
    float border;
    size_t parts;
    float corner;  // drawn corner size, pixels
  };
  // With 200 units of height, two 40 unit corners leave a middle row of 120, so 3 by 3 parts. With
  // 50, the corners shrink to 25 each and fill the height: the middle row is empty and is left
  // out, giving 3 columns by 2 rows.
  const Case cases[] = {
      {"a wide card", {600, 200}, 40, 9, 40},
      {"a thin bar: corners held to half its height", {600, 50}, 40, 6, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene keeps the previous card out of the count. It also destroys the old canvas, so
    // hud must be made again before it is used.
    scene_ = std::make_unique<Scene>();
    hud = test_widgets::MakeCanvas(*scene_, false);
    GameObject* card = test_widgets::MakeRect(*scene_, hud->gameObject(), {0, 0}, c.size);
    test_widgets::AddSlicedImage(*card, "icons/tomato", c.border, 0.25f);
    drawer_.Fill(*scene_, {1080, 1920}, list_);
    ASSERT_EQ(list_.screenItems.size(), c.parts);
    const auto& first = std::get<ScreenQuad>(list_.screenItems[0]);  // bottom-left corner
    const auto& last = std::get<ScreenQuad>(list_.screenItems[c.parts - 1]);  // top-right
    EXPECT_FLOAT_EQ(first.rect.x, 540 - c.size.x / 2);
    EXPECT_FLOAT_EQ(first.rect.width, c.corner);
    EXPECT_FLOAT_EQ(first.rect.height, c.corner);
    EXPECT_FLOAT_EQ(last.rect.x + last.rect.width, 540 + c.size.x / 2);
    EXPECT_FLOAT_EQ(last.rect.y + last.rect.height, 960 + c.size.y / 2);
    // The corners show the sprite's own corners, a quarter of its side each way.
    ASSERT_TRUE(first.sprite && last.sprite);
    // From the lower left of the first part to the upper right of the last is the full sprite,
    // against which the 0.25 cut is measured.
    const glm::vec2 whole = last.sprite->topRight - first.sprite->bottomLeft;
    EXPECT_NEAR((first.sprite->topRight - first.sprite->bottomLeft).x / whole.x, 0.25f, 1e-4f);
    // A gap would make this sum too small and an overlap too large; the wide card must come to 600
    // * 200 = 120000.
    float area = 0;
    for (const auto& item : list_.screenItems) area += std::get<ScreenQuad>(item).rect.width * std::get<ScreenQuad>(item).rect.height;
    EXPECT_NEAR(area, c.size.x * c.size.y, 1.0f) << "the parts tile the whole panel";
  }
}

TEST_F(SceneDrawerTest, AWarmFrameKeepsEveryBuffer) {
  Camera("MainCamera", {0, 5, -5});
  for (int i = 0; i < 20; ++i) scene_->CreateObject("Box")->AddComponent<MeshRenderer>();
  Canvas* hud = test_widgets::MakeCanvas(*scene_, false);
  test_widgets::AddText(*test_widgets::MakeRect(*scene_, hud->gameObject(), {0, 0}, {100, 40}), "Coins 12", 30);
  drawer_.Fill(*scene_, {540, 960}, list_);
  // The first fill has grown the buffers; an unchanged address after the second shows that the
  // same storage was used again.
  const auto* instances = list_.instances.data();
  const auto* items = list_.screenItems.data();
  const auto* bytes = list_.textBytes.data();
  drawer_.Fill(*scene_, {540, 960}, list_);
  // Still 20, not 40: the second fill starts over instead of appending.
  EXPECT_EQ(list_.instances.size(), 20u);
  EXPECT_EQ(list_.instances.data(), instances);
  EXPECT_EQ(list_.screenItems.data(), items);
  EXPECT_EQ(list_.textBytes.data(), bytes);
}

}  // namespace
}  // namespace engine
