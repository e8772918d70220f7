// CPU side of the frame: instance grouping, blob shadow placement, fill polygons and the sprite atlas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/instance_batcher.h"
#include "engine/render/primitives.h"
#include "engine/render/screen_batch.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

// Checks the work done before anything reaches the graphics card, on hand-made input and without a
// context. The batcher sorts instances into batches and derives their shadows, FillPolygon cuts a
// part out of the unit square, ScreenBatch turns quads into triangles, and the atlas packs bitmaps
// and returns their texture regions. UnitBounds gives each mesh a unit cube about the origin, so
// an instance's matrix alone decides its footprint and height.
std::vector<MeshBounds> UnitBounds(std::size_t count) {
  return std::vector<MeshBounds>(count, MeshBounds{glm::vec3(-0.5f), glm::vec3(0.5f)});
}

// An alpha below 1 is what makes an instance blended: the box with 0.5 in the grouping test gets a
// batch of its own.
MeshInstance At(PrimitiveMesh mesh, glm::vec3 position, float alpha = 1.0f, std::uint32_t flags = 0) {
  MeshInstance instance;
  instance.mesh = mesh;
  instance.model = glm::translate(glm::mat4(1.0f), position);
  instance.colour = {1, 0, 0, alpha};
  instance.flags = flags;
  return instance;
}

TEST(InstanceBatcher, GroupsByMeshOpaqueFirstAndKeepsOrderWithinAMesh) {
  const auto bounds = UnitBounds(static_cast<std::size_t>(PrimitiveMesh::Count));
  std::vector<MeshInstance> instances = {
      At(PrimitiveMesh::Sphere, {1, 0, 0}), At(PrimitiveMesh::Box, {2, 0, 0}, 0.5f),
      At(PrimitiveMesh::Box, {3, 0, 0}),    At(PrimitiveMesh::Sphere, {4, 0, 0}),
      At(PrimitiveMesh::Box, {5, 0, 0}),
  };
  MeshInstance unknown = At(PrimitiveMesh::Box, {9, 0, 0});
  // This handle has no entry in bounds, so the instance must be left out and counted in skipped.
  unknown.mesh = MeshHandle(500);
  instances.push_back(unknown);

  InstanceBatcher batcher;
  batcher.Build(instances, bounds, 0.0f, 0.3f);
  ASSERT_EQ(batcher.batches().size(), 3u);
  const auto& b = batcher.batches();
  // The spheres come first in the input, yet the boxes lead: batches follow the mesh, not first
  // appearance. The blended box comes after all opaque batches because blending needs what lies
  // behind it to be drawn already.
  EXPECT_TRUE(b[0].mesh == PrimitiveMesh::Box && !b[0].blended && b[0].count == 2);
  EXPECT_TRUE(b[1].mesh == PrimitiveMesh::Sphere && !b[1].blended && b[1].count == 2);
  EXPECT_TRUE(b[2].mesh == PrimitiveMesh::Box && b[2].blended && b[2].count == 1);
  EXPECT_EQ(batcher.skipped(), 1u);
  // Translation x of each packed instance, in batch order: boxes 3, 5; spheres 1, 4; blended box 2.
  std::vector<float> xs;
  // The packed matrix is column by column, so element 12 is the first of the fourth column, the x
  // translation.
  for (const InstanceData& d : batcher.instances()) xs.push_back(d.model[12]);
  EXPECT_EQ(xs, (std::vector<float>{3, 5, 1, 4, 2}));

  // Hundreds of one mesh stay one batch.
  std::vector<MeshInstance> many(300, At(PrimitiveMesh::Cylinder, {0, 0, 0}));
  // Building again with the same batcher must replace the three earlier batches, not add to them.
  batcher.Build(many, bounds, 0.0f, 0.3f);
  ASSERT_EQ(batcher.batches().size(), 1u);
  EXPECT_EQ(batcher.batches()[0].count, 300u);
}

TEST(InstanceBatcher, ShadowsOnlyForFlaggedInstancesSizedByFootprintAndFadingWithHeight) {
  const auto bounds = UnitBounds(static_cast<std::size_t>(PrimitiveMesh::Count));
  MeshInstance wide = At(PrimitiveMesh::Box, {2, 0.5f, -1}, 1.0f, MeshInstance::kCastShadow);
  // The scale is multiplied on the right, so it acts before the translation: the footprint doubles
  // while the centre stays at (2, 0.5, -1).
  wide.model = glm::scale(wide.model, glm::vec3(2.0f, 1.0f, 2.0f));
  const std::vector<MeshInstance> instances = {
      At(PrimitiveMesh::Box, {0, 0.5f, 0}),  // no flag
      At(PrimitiveMesh::Box, {0, 0.5f, 0}, 1.0f, MeshInstance::kCastShadow),
      wide,
      At(PrimitiveMesh::Box, {0, 3.5f, 0}, 1.0f, MeshInstance::kCastShadow),  // floating
  };
  InstanceBatcher batcher;
  batcher.Build(instances, bounds, 0.0f, 0.4f);
  ASSERT_EQ(batcher.shadows().size(), 3u);
  // Shadows keep the order of the instances, and the unflagged first one drops out, so shadows 0,
  // 1 and 2 belong to instances 1, 2 and 3.
  const ShadowPlacement grounded = batcher.shadows()[0], big = batcher.shadows()[1], high = batcher.shadows()[2];
  // A unit box centred at height 0.5 rests on the ground at 0 and gets the full strength of 0.4.
  // The box centred at 3.5 has its underside at 3, so its shadow must be weaker.
  EXPECT_FLOAT_EQ(grounded.w, 0.4f);
  EXPECT_FLOAT_EQ(big.x, 2.0f);
  // The placement's y holds the world z, here -1, since the shadow lies flat on the ground; its z
  // holds the size, which doubles with the footprint.
  EXPECT_FLOAT_EQ(big.y, -1.0f);
  EXPECT_NEAR(big.z, 2.0f * grounded.z, 1e-5f);
  EXPECT_LT(high.w, grounded.w);

  // The same batcher is used again, so this also shows that the three earlier shadows are cleared.
  batcher.Build(instances, bounds, 0.0f, 0.0f);  // shadows switched off
  EXPECT_TRUE(batcher.shadows().empty());
}

// Shoelace formula: the cross products of neighbouring corners add up to twice the area, and the
// modulo closes the outline. The unit square sums to 2 or -2 depending on its winding, and the
// absolute value makes both an area of 1.
float PolygonArea(const glm::vec2* p, int n) {
  float twice = 0.0f;
  for (int i = 0; i < n; ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

// The average of the corners, which is not the centroid of the area but is enough to tell on which
// side the polygon lies. It divides by n, so there must be at least one corner.
glm::vec2 PolygonMean(const glm::vec2* p, int n) {
  glm::vec2 sum(0.0f);
  for (int i = 0; i < n; ++i) sum += p[i];
  return sum / static_cast<float>(n);
}

TEST(FillPolygon, CoversTheFilledShareOnTheOriginSide) {
  const struct {
    FillMethod method;
    float amount;
    FillOrigin origin;
    bool clockwise;
    float area;
    glm::vec2 side;  // sign of the polygon's mean point relative to the centre (0: centred)
  } cases[] = {
      {FillMethod::None, 0.3f, FillOrigin::Left, true, 1.0f, {0, 0}},
      {FillMethod::Horizontal, 0.25f, FillOrigin::Left, true, 0.25f, {-1, 0}},
      {FillMethod::Horizontal, 0.25f, FillOrigin::Right, true, 0.25f, {1, 0}},
      {FillMethod::Vertical, 0.5f, FillOrigin::Bottom, true, 0.5f, {0, -1}},
      {FillMethod::Vertical, 0.5f, FillOrigin::Top, true, 0.5f, {0, 1}},
      {FillMethod::Vertical, 1.7f, FillOrigin::Top, true, 1.0f, {0, 0}},  // clamped
      {FillMethod::Radial, 1.0f, FillOrigin::Top, true, 1.0f, {0, 0}},
      {FillMethod::Radial, 0.125f, FillOrigin::Top, true, 0.125f, {1, 1}},
      {FillMethod::Radial, 0.125f, FillOrigin::Top, false, 0.125f, {-1, 1}},
      {FillMethod::Radial, 0.25f, FillOrigin::Bottom, true, 0.25f, {-1, -1}},
      {FillMethod::Radial, 0.5f, FillOrigin::Bottom, true, 0.5f, {-1, 0}},
      {FillMethod::Radial, 0.5f, FillOrigin::Right, false, 0.5f, {0, 1}},
      {FillMethod::Radial, 0.75f, FillOrigin::Left, true, 0.75f, {0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    // A radial sector of the square needs at most its centre, two cut points and four corners,
    // seven in all, so eight places are enough.
    glm::vec2 polygon[8];
    const int n = FillPolygon(c.method, c.amount, c.origin, c.clockwise, polygon);
    ASSERT_GE(n, 3);
    SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " amount " << c.amount << " origin "
                                    << int(c.origin) << " clockwise " << c.clockwise);
    EXPECT_NEAR(PolygonArea(polygon, n), c.area, 1e-4f);
    // An eighth from the top, clockwise, is the triangle (0.5, 0.5), (0.5, 1), (1, 1): its area is
    // 0.125 and its mean about (0.67, 0.83), right of the centre and above it, hence side {1, 1}.
    const glm::vec2 mean = PolygonMean(polygon, n) - glm::vec2(0.5f);
    // An axis whose side is 0 gets no check here; for those cases the area has to do.
    for (int axis = 0; axis < 2; ++axis) {
      if (c.side[axis] > 0) {
        EXPECT_GT(mean[axis], 0.01f);
      } else if (c.side[axis] < 0) {
        EXPECT_LT(mean[axis], -0.01f);
      }
    }
  }
  glm::vec2 polygon[8];
  EXPECT_EQ(FillPolygon(FillMethod::Radial, 0.0f, FillOrigin::Top, true, polygon), 0);
  // A negative amount is clamped to nothing, just as 1.7 above is clamped to the whole square, and
  // nothing filled means no corners.
  EXPECT_EQ(FillPolygon(FillMethod::Horizontal, -1.0f, FillOrigin::Left, true, polygon), 0);
}

TEST(ScreenBatch, RotationTurnsTheQuadRoundItsPivot) {
  ScreenBatch batch;
  ScreenQuad quad;
  quad.rect = {100, 100, 40, 20};
  quad.rotation = 90.0f;
  // The pivot is a fraction of the rect, so {0, 0} is the corner at (100, 100), which stays put. A
  // positive angle turns counter-clockwise: the width of 40 then runs up and the height of 20 runs
  // left.
  quad.pivot = {0.0f, 0.0f};
  batch.AddQuad(quad, UvRect{});
  // Two triangles with three vertices each, with no shared corners.
  ASSERT_EQ(batch.vertices().size(), 6u);
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const ScreenVertex& v : batch.vertices()) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // A 40 x 20 rect turned a quarter round its bottom-left corner spans x 80..100, y 100..140.
  EXPECT_NEAR(lo.x, 80.0f, 1e-3f);
  EXPECT_NEAR(hi.x, 100.0f, 1e-3f);
  EXPECT_NEAR(lo.y, 100.0f, 1e-3f);
  EXPECT_NEAR(hi.y, 140.0f, 1e-3f);
}

TEST(ScreenBatch, ClippedItemsKeepOnlyTheirPartInsideTheClipWithTheirTextureThere) {
  struct Case {
    const char* name;
    PixelRect clip;
    // The clip starting at x 120 leaves 120..140 over the full height, 20 x 20. The one starting
    // at (110, 110) leaves x 110..140 and y 110..120, 30 x 10.
    float area;  // of what is left, pixels
  };
  const Case cases[] = {
      {"no cut", {0, 0, 500, 500}, 40 * 20},
      {"right half", {120, 0, 500, 500}, 20 * 20},
      {"a corner", {110, 110, 100, 100}, 30 * 10},
      {"nothing left", {300, 300, 10, 10}, 0},
  };
  for (const Case& c : cases) {
    ScreenBatch batch;
    ScreenQuad quad;
    quad.rect = {100, 100, 40, 20};
    quad.clip = c.clip;
    batch.AddQuad(quad, UvRect{{0, 0}, {1, 1}});
    float area = 0;
    const auto& v = batch.vertices();
    // Writing the bound as i + 2 < size keeps the unsigned arithmetic from wrapping when the clip
    // leaves no vertices; the loop then does not run and the area stays 0.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
      const glm::vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
      area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    EXPECT_NEAR(area, c.area, 1e-2f) << c.name;
    for (const ScreenVertex& p : v) {
      EXPECT_GE(p.position.x, c.clip.x - 1e-3f) << c.name;
      EXPECT_LE(p.position.x, c.clip.x + c.clip.width + 1e-3f) << c.name;
      // The texture stays where it was: u runs with x over the uncut quad.
      EXPECT_NEAR(p.uv.x, (p.position.x - 100.0f) / 40.0f, 1e-4f) << c.name;
    }
  }
}

std::vector<std::uint8_t> Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, a});
  return pixels;
}

// The atlas texel under a texture coordinate.
const std::uint8_t* Texel(const SpriteAtlas& atlas, glm::vec2 uv) {
  // Truncating picks the texel that contains the coordinate. A coordinate of exactly 1 would land
  // one past the last column or row, so it must stay below 1.
  const int x = static_cast<int>(uv.x * static_cast<float>(atlas.width()));
  const int y = static_cast<int>(uv.y * static_cast<float>(atlas.height()));
  return &atlas.pixels()[static_cast<std::size_t>((y * atlas.width() + x) * 4)];
}

TEST(SpriteAtlas, PacksNamedBitmapsAndFindsTheirRegions) {
  SpriteAtlas atlas(256);
  ASSERT_TRUE(atlas.Add("coin", 16, 16, Solid(16, 16, 255, 200, 0, 255)));
  ASSERT_TRUE(atlas.Add("heart", 30, 10, Solid(30, 10, 200, 0, 0, 128)));
  std::vector<std::uint8_t> striped = Solid(8, 4, 0, 0, 255, 255);
  std::fill_n(striped.begin(), 8 * 4, 0);  // top row transparent black
  ASSERT_TRUE(atlas.Add("striped", 8, 4, striped));
  EXPECT_FALSE(atlas.Find("coin").has_value());  // not built yet
  ASSERT_TRUE(atlas.Build());

  const auto coin = atlas.Find("coin"), heart = atlas.Find("heart"), stripe = atlas.Find("striped");
  ASSERT_TRUE(coin && heart && stripe);
  EXPECT_FALSE(atlas.Find("missing").has_value());
  EXPECT_NEAR((coin->topRight.x - coin->bottomLeft.x) * atlas.width(), 16.0f, 1e-3f);
  // In the atlas v grows downwards, so the bottom edge has the larger value and the subtraction is
  // the other way round than for x.
  EXPECT_NEAR((coin->bottomLeft.y - coin->topRight.y) * atlas.height(), 16.0f, 1e-3f);

  const glm::vec2 coinMiddle = (coin->bottomLeft + coin->topRight) * 0.5f;
  const std::uint8_t* c = Texel(atlas, coinMiddle);
  EXPECT_EQ(c[0], 255);
  EXPECT_EQ(c[1], 200);
  const std::uint8_t* h = Texel(atlas, (heart->bottomLeft + heart->topRight) * 0.5f);
  // 200 * 128 / 255 is about 100.4, stored as 100; the alpha itself stays 128.
  EXPECT_EQ(h[0], 100);  // premultiplied by alpha 128
  EXPECT_EQ(h[3], 128);
  // The bitmap's first row is its top: it is at topRight.y, transparent; the bottom row is blue.
  const float texelV = 1.0f / static_cast<float>(atlas.height());
  // Half a texel moves the sample off the region's edge into the middle of its first row, and in
  // the next check into the middle of its last.
  EXPECT_EQ(Texel(atlas, {stripe->bottomLeft.x + 0.01f, stripe->topRight.y + 0.5f * texelV})[3], 0);
  EXPECT_EQ(Texel(atlas, {stripe->bottomLeft.x + 0.01f, stripe->bottomLeft.y - 0.5f * texelV})[2], 255);
  // None of the three added bitmaps is white, so the atlas supplies this region by itself.
  EXPECT_EQ(Texel(atlas, atlas.whiteRegion().bottomLeft)[0], 255);
  EXPECT_EQ(Texel(atlas, atlas.whiteRegion().bottomLeft)[3], 255);
}

TEST(SpriteAtlas, RejectsBadBitmapsAndReportsWhatDoesNotFit) {
  // Must be alive before the calls below, as it collects the errors they log.
  LogCapture capture;
  SpriteAtlas atlas(64);
  // Three rows give 48 bytes where 4 x 4 pixels need 64. The next two fail for an empty name and a
  // zero width, and no rejected bitmap may be counted.
  EXPECT_FALSE(atlas.Add("short", 4, 4, Solid(4, 3, 0, 0, 0, 255)));
  EXPECT_FALSE(atlas.Add("", 4, 4, Solid(4, 4, 0, 0, 0, 255)));
  EXPECT_FALSE(atlas.Add("empty", 0, 4, {}));
  EXPECT_TRUE(capture.Contains("short", LogLevel::Error));
  EXPECT_EQ(atlas.spriteCount(), 0u);

  ASSERT_TRUE(atlas.Add("small", 8, 8, Solid(8, 8, 9, 9, 9, 255)));
  // The pixel data matches the stated size, so Add accepts it; that 100 pixels cannot fit an atlas
  // of 64 only comes out in Build.
  ASSERT_TRUE(atlas.Add("huge", 100, 8, Solid(100, 8, 9, 9, 9, 255)));
  // A false result does not void the atlas: what did fit can still be found, and only the bitmap
  // named in the log is absent.
  EXPECT_FALSE(atlas.Build());
  EXPECT_TRUE(capture.Contains("'huge'", LogLevel::Error));
  EXPECT_TRUE(atlas.Find("small").has_value());
  EXPECT_FALSE(atlas.Find("huge").has_value());
}

}  // namespace
}  // namespace engine
