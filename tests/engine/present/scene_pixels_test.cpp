// A scene drawn through its own camera into an offscreen framebuffer: the faces that look at the
// camera are the ones drawn, and a world canvas lands over the point it hangs at.
#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/framebuffer_capture.h"
#include "engine/platform/offscreen_context.h"
#include "engine/present/scene_presenter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "tests/engine/present/widget_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "engine/world/mesh_renderer.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{128, 128};

class ScenePixels : public ::testing::Test {
 protected:
  void SetUp() override {
    screen().SetSize(glm::vec2(kSize));
    context_ = OffscreenContext::Create(kSize, 0);
    if (!context_) GTEST_SKIP() << "no EGL offscreen context";
    ASSERT_TRUE(presenter_.Initialise(nullptr));
    scene_ = std::make_unique<Scene>();
    GameObject* cam = scene_->CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -5});  // looking along +z at the origin
    cam->AddComponent<CameraComponent>()->backgroundColor = {0, 0, 0, 1};
  }
  void TearDown() override {
    scene_.reset();
    screen().Reset();
  }
  Rgba8 DrawAndRead(int x, int y) {
    presenter_.Present(*scene_, kSize);
    pixels_ = context_->ReadPixels();
    return PixelAt(pixels_, kSize, x, y);
  }

  std::unique_ptr<OffscreenContext> context_;
  ScenePresenter presenter_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::uint8_t> pixels_;
};

TEST_F(ScenePixels, TheFaceTowardTheCameraIsDrawnLit) {
  // Light from the camera side: the face toward the camera is bright, the far one would be dark.
  presenter_.list().lightDirection = {0, 0, 1};
  presenter_.list().ambientColour = glm::vec3(0.1f);
  presenter_.list().rimStrength = 0;
  GameObject* box = scene_->CreateObject("Box");
  auto* shape = box->AddComponent<MeshRenderer>();
  shape->color = {0.9f, 0.2f, 0.2f, 1};
  shape->castShadow = false;
  const Rgba8 centre = DrawAndRead(64, 64);
  EXPECT_GT(centre.r, 150) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
  EXPECT_LT(centre.g, 100);
}

}  // namespace
}  // namespace engine
