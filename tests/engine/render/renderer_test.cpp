// The renderer drawing into an offscreen EGL framebuffer (no window system needed), checked by
// reading pixels back: clear colour, meshes, screen quads, sprites, text, billboards, shadows,
// dynamic meshes and the chevrons painted on them, and the draw-call count staying flat as
// instances grow.
#include "engine/render/renderer.h"

#include <cstdlib>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/platform/framebuffer_capture.h"
#include "engine/platform/offscreen_context.h"
#include "engine/spline/ribbon.h"

namespace engine {
namespace {

// Drives one shared renderer through small draw lists and judges each frame by pixels read back or
// by the renderer's own counters. The fixture creates the EGL context and renderer once for the
// suite, while gtest builds a new fixture, and so a new draw list, for each test. A test fills the
// list, has the renderer draw it into the 160 by 160 framebuffer, then samples the copied pixels.
// That copy holds the last frame read back, so a changed list must be drawn again before sampling.
// The size also fixes the numbers in the tests: 80 is the middle, and under the top-down camera
// 160 pixels span 4 units.
constexpr glm::ivec2 kSize{160, 160};

// Compares each colour channel separately and ignores alpha. The default tolerance of 3 absorbs
// rounding; tests that must accept blended edge pixels pass a larger one.
bool Near(Rgba8 pixel, int r, int g, int b, int tolerance = 3) {
  return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance && std::abs(pixel.b - b) <= tolerance;
}

std::string Describe(Rgba8 p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

class RendererTest : public ::testing::Test {
 protected:
  // The context must exist before the renderer is made, since Initialise needs a GL context to
  // work in. A failed assertion here only leaves this function, so a missing context leaves
  // renderer_ null for SetUp to catch.
  static void SetUpTestSuite() {
    context_ = OffscreenContext::Create(kSize).release();
    ASSERT_NE(context_, nullptr) << "EGL offscreen context unavailable";
    renderer_ = new Renderer();
    ASSERT_TRUE(renderer_->Initialise());
  }
  // Reverse order of creation: the renderer goes first, while the context that owns its GL objects
  // still exists.
  static void TearDownTestSuite() {
    delete renderer_;
    delete context_;
    renderer_ = nullptr;
    context_ = nullptr;
  }

  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use a null
    // renderer.
    ASSERT_NE(renderer_, nullptr);
    context_->Bind();
    // The default background reads back as 51, 102, 153 (0.2, 0.4 and 0.6 times 255), the values
    // tests expect wherever nothing was drawn.
    list_.clearColour = {0.2f, 0.4f, 0.6f, 1.0f};
  }

  // A camera 4 units above the origin looking straight down, orthographic over x, z in [-2, 2]:
  // 40 pixels per unit, world +x to the right and world -z up the screen.
  void TopDownCamera() {
    // The up vector is -z because the view runs along -y; the usual +y up would be parallel to it
    // and give no valid view matrix.
    list_.view = glm::lookAt(glm::vec3(0, 4, 0), glm::vec3(0), glm::vec3(0, 0, -1));
    list_.projection = glm::ortho(-2.0f, 2.0f, -2.0f, 2.0f, 0.1f, 20.0f);
  }
  // Maps a ground point to its pixel under TopDownCamera, with rows counted from the bottom. For
  // example x = -1, z = -1 gives (80 - 40, 80 + 40) = (40, 120), the upper left of the image.
  static glm::ivec2 PixelOf(float x, float z) {
    return {static_cast<int>(80.0f + x * 40.0f), static_cast<int>(80.0f - z * 40.0f)};
  }

  // Renders the current list and refreshes pixels_, which At then samples without drawing again.
  // Tests that want just the refresh pass (0, 0) and discard the result.
  Rgba8 Draw(int x, int y) {
    renderer_->Draw(list_, kSize);
    pixels_ = context_->ReadPixels();
    return PixelAt(pixels_, kSize, x, y);
  }
  [[nodiscard]] Rgba8 At(int x, int y) const { return PixelAt(pixels_, kSize, x, y); }
  [[nodiscard]] Rgba8 At(glm::ivec2 p) const { return At(p.x, p.y); }

  // Unlit by default, so the colour given can be compared exactly with the pixel read back. Pass 0
  // as flags to get shading.
  static MeshInstance Instance(PrimitiveMesh mesh, glm::vec3 position, glm::vec3 scale, glm::vec4 colour,
                               std::uint32_t flags = MeshInstance::kUnlit) {
    MeshInstance instance;
    instance.mesh = mesh;
    // Scale applies first, about the mesh's own origin, then the translation, so position is in
    // world units whatever the scale.
    instance.model = glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
    instance.colour = colour;
    instance.flags = flags;
    return instance;
  }

  // Static because the suite shares them: whatever the renderer keeps from one test, such as a
  // sprite atlas, is still there for the next. list_ and pixels_ start afresh each time.
  static OffscreenContext* context_;
  static Renderer* renderer_;
  DrawList list_;
  std::vector<std::uint8_t> pixels_;
};
OffscreenContext* RendererTest::context_ = nullptr;
Renderer* RendererTest::renderer_ = nullptr;

TEST_F(RendererTest, ClearColourBoxAndScreenQuadLandWhereExpected) {
  list_.view = glm::lookAt(glm::vec3(0, 2, 4), glm::vec3(0), glm::vec3(0, 1, 0));
  list_.projection = glm::perspective(glm::radians(45.0f), 1.0f, 0.1f, 50.0f);
  list_.instances.push_back(Instance(PrimitiveMesh::Box, glm::vec3(0), glm::vec3(1), {1, 0, 0, 1}));
  ScreenQuad quad;
  // Corner then size: the quad covers x 10 to 40 and y 10 to 30, so (25, 20) is its middle and
  // (45, 20) lies just past its right edge.
  quad.rect = {10, 10, 30, 20};
  quad.colour = {0, 1, 0, 1};
  list_.AddQuad(quad);

  const Rgba8 corner = Draw(150, 150);
  EXPECT_TRUE(Near(corner, 51, 102, 153)) << Describe(corner);
  EXPECT_TRUE(Near(At(80, 80), 255, 0, 0)) << Describe(At(80, 80));
  // Screen pixels count from the bottom-left: the quad is low on the image, not high.
  EXPECT_TRUE(Near(At(25, 20), 0, 255, 0)) << Describe(At(25, 20));
  // The mirror image of (25, 20) about the middle row; a vertically flipped frame would show green
  // here.
  EXPECT_TRUE(Near(At(25, 140), 51, 102, 153)) << Describe(At(25, 140));
  EXPECT_TRUE(Near(At(45, 20), 51, 102, 153)) << Describe(At(45, 20));
}

TEST_F(RendererTest, LitMeshesKeepTheirHueAndFacesDiffer) {
  list_.view = glm::lookAt(glm::vec3(2.5f, 2.5f, 2.5f), glm::vec3(0), glm::vec3(0, 1, 0));
  list_.projection = glm::perspective(glm::radians(45.0f), 1.0f, 0.1f, 50.0f);
  list_.lightDirection = {-0.3f, -1.0f, -0.6f};
  // Flags of 0 leave out kUnlit, so this box goes through the lighting.
  list_.instances.push_back(Instance(PrimitiveMesh::Box, glm::vec3(0), glm::vec3(1.2f), {0.8f, 0.1f, 0.1f, 1}, 0));
  (void)Draw(0, 0);
  // The top face (above the centre) and a side face (below it) are lit differently, both red.
  const Rgba8 top = At(80, 100), side = At(70, 60);
  // Shading may change the brightness, but red must stay more than 60 levels above the other two
  // channels.
  for (const Rgba8& p : {top, side}) {
    EXPECT_GT(p.r, p.g + 60) << Describe(p);
    EXPECT_GT(p.r, p.b + 60) << Describe(p);
  }
  EXPECT_GT(std::abs(top.r - side.r) + std::abs(top.g - side.g), 8) << Describe(top) << " vs " << Describe(side);
}

TEST_F(RendererTest, InstancingKeepsDrawCallsFlatAsInstancesGrow) {
  TopDownCamera();
  // Returns a copy of the counters, because the lambda's return type is deduced by value. The
  // figures for one box therefore survive the later draw of 300.
  const auto drawCalls = [&](int count) {
    list_.Clear();
    for (int i = 0; i < count; ++i) {
      list_.instances.push_back(
          Instance(PrimitiveMesh::Box, {-1.9f + 0.01f * static_cast<float>(i), 0, 0}, glm::vec3(0.1f), {1, 1, 1, 1}));
    }
    renderer_->Draw(list_, kSize);
    return renderer_->stats();
  };
  const RenderStats one = drawCalls(1);
  const RenderStats many = drawCalls(300);
  EXPECT_EQ(one.drawCalls, 1);
  EXPECT_EQ(many.drawCalls, one.drawCalls);
  // A box is 6 faces of 2 triangles, so triangles grow with the instances while draw calls do not.
  EXPECT_EQ(one.triangles, 12);
  EXPECT_EQ(many.triangles, 300 * 12);
  EXPECT_EQ(many.instances, 300);

  // A board's worth of mixed objects stays far below 50 calls.
  list_.Clear();
  // Cycles through every mesh type and makes each third instance half transparent, so that meshes
  // and opacities are interleaved in the list rather than already grouped.
  for (int i = 0; i < 400; ++i) {
    const auto mesh = static_cast<PrimitiveMesh>(i % static_cast<int>(PrimitiveMesh::Count));
    list_.instances.push_back(Instance(mesh, {0, 0, 0}, glm::vec3(0.1f), {1, 1, 1, i % 3 == 0 ? 0.5f : 1.0f},
                                       MeshInstance::kCastShadow));
  }
  ScreenQuad quad;
  quad.rect = {0, 0, 10, 10};
  for (int i = 0; i < 50; ++i) list_.AddQuad(quad);
  list_.AddText(ScreenText{}, "12 / 30");
  renderer_->Draw(list_, kSize);
  // The bound is two calls per mesh type plus two more. It does not depend on the 400 instances,
  // 50 quads or the text, so drawing any of these one by one would break it.
  EXPECT_LE(renderer_->stats().drawCalls, 2 * static_cast<int>(PrimitiveMesh::Count) + 2);
  EXPECT_EQ(renderer_->stats().shadows, 400);
}

TEST_F(RendererTest, SpritesShowTheirBitmapTheRightWayUp) {
  // Top half yellow, bottom half cyan, as a bitmap with rows from the top.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The first four rows are yellow, and row 0 is the top of the bitmap, whereas screen rows
      // count from the bottom.
      if (y < 4) rgba.insert(rgba.end(), {255, 255, 0, 255});
      else rgba.insert(rgba.end(), {0, 255, 255, 255});
    }
  }
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.Add("flag", 8, 8, rgba));
  ASSERT_TRUE(atlas.Build());
  renderer_->SetSpriteAtlas(atlas);

  ScreenQuad quad;
  // Covers 40 to 120 both ways, so y = 100 samples the upper, yellow half and y = 60 the lower,
  // cyan one.
  quad.rect = {40, 40, 80, 80};
  quad.sprite = atlas.Find("flag");
  list_.AddQuad(quad);
  ScreenQuad tinted = quad;
  tinted.rect = {0, 0, 20, 20};
  tinted.colour = {1, 0, 0, 1};  // multiplies: yellow * red = red
  list_.AddQuad(tinted);
  ScreenQuad plain;  // no sprite: plain colour even with an atlas bound
  plain.rect = {140, 0, 20, 20};
  plain.colour = {0, 0, 1, 1};
  list_.AddQuad(plain);

  (void)Draw(0, 0);
  EXPECT_TRUE(Near(At(80, 100), 255, 255, 0)) << Describe(At(80, 100));
  EXPECT_TRUE(Near(At(80, 60), 0, 255, 255)) << Describe(At(80, 60));
  // Sampled in the upper half of the 20-pixel quad on purpose: the cyan lower half times red would
  // be black.
  EXPECT_TRUE(Near(At(10, 15), 255, 0, 0)) << Describe(At(10, 15));
  EXPECT_TRUE(Near(At(150, 10), 0, 0, 255)) << Describe(At(150, 10));
}

TEST_F(RendererTest, AReservedSpriteDrawnLaterInItsPlaceShowsAndLeavesItsNeighbour) {
  const auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b, int texels) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < texels; ++i) rgba.insert(rgba.end(), {r, g, b, 255});
    return rgba;
  };
  SpriteAtlas atlas;
  // Takes up room in the atlas without supplying pixels; they arrive through Replace after the
  // atlas is built and uploaded.
  ASSERT_TRUE(atlas.Reserve("a", 8, 8));
  ASSERT_TRUE(atlas.Add("b", 8, 8, solid(0, 255, 0, 64)));
  ASSERT_TRUE(atlas.Build());
  renderer_->SetSpriteAtlas(atlas);
  const auto regionA = atlas.Find("a"), regionB = atlas.Find("b");

  const auto changed = atlas.Replace("a", solid(0, 0, 255, 64));
  ASSERT_TRUE(changed.has_value());
  // The changed area is 8 texels plus one on each side, so the upload refreshes the border along
  // with the sprite.
  EXPECT_EQ(changed->width, 10) << "the sprite and its frame";
  EXPECT_EQ(atlas.Find("a")->bottomLeft, regionA->bottomLeft) << "nothing moves";
  EXPECT_EQ(atlas.Find("b")->bottomLeft, regionB->bottomLeft);
  // Replace alters the atlas object; this call passes the changed area on to the renderer, which
  // was given the atlas before the change.
  renderer_->UpdateSpriteAtlas(atlas, *changed);
  // Not packed, or another size: nothing changes.
  EXPECT_FALSE(atlas.Replace("c", solid(0, 0, 0, 64)).has_value());
  // 16 texels are 64 bytes, where the 8 by 8 sprite needs 256.
  EXPECT_FALSE(atlas.Replace("b", solid(0, 0, 0, 16)).has_value());

  ScreenQuad quad;
  quad.rect = {20, 20, 50, 50};
  quad.sprite = atlas.Find("a");
  list_.AddQuad(quad);
  quad.rect = {90, 20, 50, 50};
  quad.sprite = atlas.Find("b");
  list_.AddQuad(quad);
  (void)Draw(0, 0);
  EXPECT_TRUE(Near(At(45, 45), 0, 0, 255)) << Describe(At(45, 45));
  EXPECT_TRUE(Near(At(115, 45), 0, 255, 0)) << Describe(At(115, 45));
}

TEST_F(RendererTest, TextDrawsInsideItsRectWithItsOutline) {
  ASSERT_TRUE(renderer_->font().loaded());
  list_.clearColour = {1, 1, 1, 1};
  ScreenText text;
  // The rect spans the full width, so pixels counted as outside can only be rows below 100 or from
  // 150 up.
  text.rect = {0, 100, 160, 50};
  text.pixelSize = 30.0f;
  text.colour = {1, 0, 0, 1};
  text.outlineColour = {0, 0, 0, 1};
  text.outlineWidth = 3.0f;
  list_.AddText(text, "Day 12");
  (void)Draw(0, 0);

  int inside = 0, outline = 0, fill = 0, outside = 0;
  for (int y = 0; y < kSize.y; ++y) {
    for (int x = 0; x < kSize.x; ++x) {
      const Rgba8 p = At(x, y);
      const bool background = Near(p, 255, 255, 255, 2);
      const bool inRect = y >= 100 && y < 150;
      // Counts any pixel that differs from white by more than 2, including faint antialiased ones.
      // Blends of red, black and white may count here without counting as fill or outline.
      if (!background) (inRect ? inside : outside)++;
      if (inRect && Near(p, 0, 0, 0, 40)) ++outline;
      if (inRect && Near(p, 255, 0, 0, 40)) ++fill;
    }
  }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(outline, 50);
  EXPECT_GT(fill, 50);
}

TEST_F(RendererTest, BillboardsFollowTheirAnchorAndScaleWithWorldUnits) {
  TopDownCamera();
  ScreenQuad quad;
  quad.rect = {-5, -5, 10, 10};  // canvas pixels round the anchor
  quad.colour = {1, 0, 1, 1};
  list_.BeginBillboard({-1.0f, 0.0f, -1.0f}, 0.025f);  // one canvas pixel = one screen pixel here
  list_.AddBillboardQuad(quad);
  // Quads added from here on belong to this anchor. At 0.1 units per canvas pixel and 40 screen
  // pixels per unit, the quad reaches 20 pixels each way, so 15 is inside and 25 outside; the
  // first billboard reaches 5, which puts 8 outside.
  list_.BeginBillboard({1.0f, 0.0f, 1.0f}, 0.1f);      // four screen pixels per canvas pixel
  list_.AddBillboardQuad(quad);
  (void)Draw(0, 0);

  const glm::ivec2 small = PixelOf(-1.0f, -1.0f), large = PixelOf(1.0f, 1.0f);
  EXPECT_TRUE(Near(At(small), 255, 0, 255)) << Describe(At(small));
  EXPECT_TRUE(Near(At(small + glm::ivec2(8, 0)), 51, 102, 153)) << Describe(At(small + glm::ivec2(8, 0)));
  EXPECT_TRUE(Near(At(large + glm::ivec2(15, -15)), 255, 0, 255)) << Describe(At(large + glm::ivec2(15, -15)));
  EXPECT_TRUE(Near(At(large + glm::ivec2(25, 0)), 51, 102, 153));
}

TEST_F(RendererTest, BlobShadowsDarkenTheGroundAndDynamicMeshesDraw) {
  TopDownCamera();
  list_.instances.push_back(Instance(PrimitiveMesh::Plane, glm::vec3(0), glm::vec3(10.0f), {0.8f, 0.8f, 0.8f, 1}));
  // An invisible (fully transparent) caster: only its shadow shows.
  list_.instances.push_back(Instance(PrimitiveMesh::Sphere, {-1, 0.5f, 0}, glm::vec3(1.0f), {1, 1, 1, 0},
                                     MeshInstance::kCastShadow | MeshInstance::kUnlit));
  // Raised 0.05 above the plane at y = 0 so that the depth test does not leave the two surfaces
  // fighting.
  const glm::vec3 positions[4] = {{1, 0.05f, 1}, {1.8f, 0.05f, 1}, {1.8f, 0.05f, 1.8f}, {1, 0.05f, 1.8f}};
  const glm::vec3 normals[4] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
  // Wound counter-clockwise as seen from above, so the faces point up at the camera, in line with
  // the normals.
  const std::uint32_t indices[6] = {0, 2, 1, 0, 3, 2};
  list_.AddDynamicMesh(positions, normals, indices, {0, 0, 1, 1}, MeshInstance::kUnlit);
  (void)Draw(0, 0);

  const Rgba8 ground = At(PixelOf(1.0f, -1.5f)), underCaster = At(PixelOf(-1.0f, 0.0f));
  // 0.8 times 255 is 204: the unlit ground away from the shadow keeps its exact colour.
  EXPECT_TRUE(Near(ground, 204, 204, 204)) << Describe(ground);
  EXPECT_LT(underCaster.r, ground.r - 30) << Describe(underCaster);
  EXPECT_TRUE(Near(At(PixelOf(1.4f, 1.4f)), 0, 0, 255)) << Describe(At(PixelOf(1.4f, 1.4f)));
}

// Chevrons painted on a strip cover what the same chevrons built as geometry cover, at any
// phase, and keep within their span; the strip itself shows nowhere else.
TEST_F(RendererTest, ChevronMarksPaintWhatTheirGeometryWouldDraw) {
  TopDownCamera();
  const Spline spline({{-1.8f, 0, 0.3f}, {1.8f, 0, 0.3f}});
  ChevronPattern pattern;
  pattern.spacing = 0.8f;
  pattern.size = 0.5f;
  pattern.thickness = 0.12f;
  pattern.margin = 0.4f;
  const glm::vec4 colour{1, 1, 0, 1};
  RibbonMesh strip;
  // Built once, outside the loop: the strip stays the same for every phase, and the marks passed
  // with it carry the phase.
  BuildChevronStrip(spline, pattern, {0, 1, 0}, 20, strip);
  // Reads the last frame drawn, so call it after Draw. The result is row by row, with pixel (x, y)
  // at y * 160 + x.
  const auto covered = [&] {
    std::vector<bool> on;
    for (int y = 0; y < kSize.y; ++y)
      for (int x = 0; x < kSize.x; ++x) on.push_back(Near(At(x, y), 255, 255, 0, 60));
    return on;
  };
  for (const float phase : {0.0f, 0.3f, 0.75f}) {
    SCOPED_TRACE(phase);
    pattern.phase = phase;
    list_.Clear();
    RibbonMesh chevrons;
    BuildChevrons(spline, pattern, {0, 1, 0}, chevrons);
    list_.AddDynamicMesh(chevrons.positions, chevrons.normals, chevrons.indices, colour, MeshInstance::kUnlit);
    (void)Draw(0, 0);
    const std::vector<bool> built = covered();

    list_.Clear();
    // The last two values are the start and end of the span along the spline. Its length is 3.6,
    // so chevrons may run from 0.4 to 3.2.
    ChevronMarks marks{pattern.spacing, pattern.phase, pattern.size, pattern.thickness, pattern.margin,
                       spline.Length() - pattern.margin};
    list_.AddChevronStrip(strip.positions, strip.normals, strip.uvs, strip.indices, colour, marks, MeshInstance::kUnlit);
    (void)Draw(0, 0);
    const std::vector<bool> painted = covered();

    // Where one covers a pixel the other does not, the other covers one next to it: edges only.
    const auto nearby = [](const std::vector<bool>& on, int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // Bounds are checked before indexing; otherwise x = -1 would wrap round to the end of
          // the row before.
          if (nx >= 0 && ny >= 0 && nx < kSize.x && ny < kSize.y && on[static_cast<std::size_t>(ny * kSize.x + nx)]) return true;
        }
      return false;
    };
    int both = 0, astray = 0;
    for (int y = 0; y < kSize.y; ++y)
      for (int x = 0; x < kSize.x; ++x) {
        const auto i = static_cast<std::size_t>(y * kSize.x + x);
        both += built[i] && painted[i];
        // Looks in the image that lacks the pixel, so the test works both ways: missing paint and
        // surplus paint both count as astray.
        if (built[i] != painted[i] && !nearby(built[i] ? painted : built, x, y)) ++astray;
      }
    // Without this, two blank frames would agree perfectly and pass.
    EXPECT_GT(both, 300) << "the chevrons show";
    EXPECT_EQ(astray, 0) << "pixels covered by one more than a pixel away from the other";
  }
}

}  // namespace
}  // namespace engine
