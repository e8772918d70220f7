// Ray and sphere casts: exact contact distances and normals on every shape, nearest-first
// ordering, layer masks, triggers, and casts that start inside a collider.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Compares component by component, so the tolerance bounds each axis and not the length of the
// difference. A failure is reported at these lines rather than at the caller's, which is why the
// table loop below sets a SCOPED_TRACE first.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Builds the description without touching isTrigger, so a test that wants a trigger sets that flag
// on the result before adding it. The shape is taken by value and moved in, so table entries can
// be passed repeatedly.
ColliderDesc Solid(ColliderShape shape, int layer = 0, uint64_t owner = 0) {
  ColliderDesc desc;
  desc.shape = std::move(shape);
  desc.layer = layer;
  desc.owner = owner;
  return desc;
}

// Turns a unit box so that its cross-section in the xz plane is a diamond, with vertical edges
// sqrt(2) from the centre along x and z.
const glm::quat kEighthTurnY = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));

// One collider and one cast against it. When hits is false, distance and normal are not read, so
// those rows leave them zero. The normal may be given at any length, because the check normalises
// it.
struct CastCase {
  const char* name;
  ColliderShape shape;
  glm::vec3 origin;
  glm::vec3 direction;
  float radius;  // 0: a ray
  bool hits;
  float distance;
  glm::vec3 normal;
};

// The expected values are worked out by hand. Off-centre sphere: at height 0.6 the unit sphere's
// surface is at x = -0.8, so a ray from -5 travels 4.2. Sphere cast on the box edge: the centre
// passes 0.3 above the edge, stops sqrt(0.25 - 0.09) = 0.4 short of it at x = 1.4, and has
// travelled 3.6. The corner case does the same with an offset of 0.2 on two axes, hence 0.25 -
// 0.08.
TEST(PhysicsCasts, ContactDistanceAndNormalOnEachShape) {
  // Component of a unit normal at 45 degrees, for the turned box. Its outline is |x| + |z| =
  // sqrt(2), so at z = 0.1 the ray from x = -5 meets it after 5.1 - sqrt(2). The small z offset
  // keeps the ray off the edge where two faces meet and the normal would be ambiguous.
  const float s = std::sqrt(0.5f);
  const CastCase cases[] = {
      {"ray sphere", SphereShape{{0, 0, 0}, 1}, {-5, 0, 0}, {1, 0, 0}, 0, true, 4, {-1, 0, 0}},
      {"ray sphere off-centre", SphereShape{{0, 0, 0}, 1}, {-5, 0.6f, 0}, {1, 0, 0}, 0, true, 4.2f, {-0.8f, 0.6f, 0}},
      {"ray sphere miss", SphereShape{{0, 0, 0}, 1}, {-5, 1.01f, 0}, {1, 0, 0}, 0, false, 0, {}},
      {"ray pointing away", SphereShape{{0, 0, 0}, 1}, {-5, 0, 0}, {-1, 0, 0}, 0, false, 0, {}},
      {"ray box face", BoxShape{{0, 0, 0}, {1, 2, 3}, {}}, {0, 10, 0}, {0, -1, 0}, 0, true, 8, {0, 1, 0}},
      {"ray turned box face", BoxShape{{0, 0, 0}, {1, 1, 1}, kEighthTurnY}, {-5, 0, 0.1f}, {1, 0, 0}, 0, true,
       5.1f - std::sqrt(2.0f), {-s, 0, s}},
      {"ray capsule side", CapsuleShape{{0, 0, -2}, {0, 0, 2}, 0.5f}, {-5, 0, 1}, {1, 0, 0}, 0, true, 4.5f, {-1, 0, 0}},
      {"ray capsule end", CapsuleShape{{0, 0, -2}, {0, 0, 2}, 0.5f}, {0, 0, 9}, {0, 0, -1}, 0, true, 6.5f, {0, 0, 1}},
      {"ray capsule past the end", CapsuleShape{{0, 0, -2}, {0, 0, 2}, 0.5f}, {-5, 0, 2.6f}, {1, 0, 0}, 0, false, 0, {}},
      {"ray path bend", PathShape{{{-2, 0, 0}, {0, 0, 2}, {2, 0, 0}}, 0.25f}, {0, 0, 10}, {0, 0, -1}, 0, true, 7.75f,
       {0, 0, 1}},
      {"ray single-point path", PathShape{{{3, 0, 0}}, 1}, {3, 5, 0}, {0, -1, 0}, 0, true, 4, {0, 1, 0}},
      {"ray empty path", PathShape{{}, 1}, {0, 5, 0}, {0, -1, 0}, 0, false, 0, {}},
      {"sphere cast sphere", SphereShape{{0, 0, 0}, 1}, {0, 0, -6}, {0, 0, 1}, 0.5f, true, 4.5f, {0, 0, -1}},
      {"sphere cast box face", BoxShape{{0, 0, 0}, {1, 1, 1}, {}}, {5, 0, 0}, {-1, 0, 0}, 0.5f, true, 3.5f, {1, 0, 0}},
      // Grazing the top edge: the sphere's centre stops 0.5 from the edge at (1, 1).
      {"sphere cast box edge", BoxShape{{0, 0, 0}, {1, 1, 1}, {}}, {5, 1.3f, 0}, {-1, 0, 0}, 0.5f, true, 3.6f,
       {0.8f, 0.6f, 0}},
      {"sphere cast box corner", BoxShape{{0, 0, 0}, {1, 1, 1}, {}}, {1.2f, 1.2f, 5}, {0, 0, -1}, 0.5f, true,
       4 - std::sqrt(0.25f - 0.08f), {0.4f, 0.4f, std::sqrt(0.17f) / 0.5f}},
      {"sphere cast passes box", BoxShape{{0, 0, 0}, {1, 1, 1}, {}}, {5, 1.51f, 0}, {-1, 0, 0}, 0.5f, false, 0, {}},
      {"sphere cast capsule", CapsuleShape{{-3, 0, 0}, {3, 0, 0}, 0.1f}, {0, 10, 0}, {0, -1, 0}, 1, true, 8.9f,
       {0, 1, 0}},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each row, so that a hit can only come from that row's shape.
    PhysicsWorld world;
    const ColliderId id = world.Add(Solid(c.shape, 0, 42));
    const auto hit = c.radius > 0 ? world.SphereCast(c.origin, c.radius, c.direction, 100)
                                  : world.Raycast(c.origin, c.direction, 100);
    // A mismatch here ends the whole test, not just this row, so later rows go unchecked until it
    // is resolved.
    ASSERT_EQ(hit.has_value(), c.hits);
    // Expected misses stop here. Their zero normal must not reach the normalize call below, which
    // would divide by zero.
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    ExpectNear(hit->normal, glm::normalize(c.normal), 1e-4f);
    const glm::vec3 dir = glm::normalize(c.direction);
    // The hit distance is how far the sphere's centre travels, while the point lies on the
    // collider's surface, one radius back along the normal. In the box edge row the centre stops
    // at (1.4, 1.3, 0), and subtracting 0.5 * (0.8, 0.6, 0) gives the edge point (1, 1, 0). For a
    // ray the last term vanishes.
    ExpectNear(hit->point, c.origin + dir * hit->distance - hit->normal * c.radius, 1e-4f);
    EXPECT_EQ(hit->collider, id);
    EXPECT_EQ(hit->owner, 42u);
  }
}

// Along the z axis the surfaces are met at 9 (capsule), 19 (box) and 29 (sphere), and each of
// these is 0.5 less for the sphere cast.
TEST(PhysicsCasts, NearestHitWinsAndAllAreSortedNearestFirst) {
  PhysicsWorld world;
  // Added far-to-near so that insertion order cannot pass for distance order.
  const ColliderId far = world.Add(Solid(SphereShape{{0, 0, 30}, 1}, 0, 3));
  const ColliderId middle = world.Add(Solid(BoxShape{{0, 0, 20}, {1, 1, 1}, {}}, 0, 2));
  const ColliderId nearest = world.Add(Solid(CapsuleShape{{-1, 0, 10}, {1, 0, 10}, 1}, 0, 1));
  // Its centre is 5 from the ray's line, while even the swept sphere needs 1.5 or less to touch
  // it, so the lists below hold three hits and not four.
  world.Add(Solid(SphereShape{{5, 0, 5}, 1}));  // beside the ray

  for (float radius : {0.0f, 0.5f}) {
    SCOPED_TRACE(radius);
    const auto hit = radius > 0 ? world.SphereCast({0, 0, 0}, radius, {0, 0, 2}, 1000)
                                : world.Raycast({0, 0, 0}, {0, 0, 2}, 1000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nearest);
    const auto all = radius > 0 ? world.SphereCastAll({0, 0, 0}, radius, {0, 0, 1}, 1000)
                                : world.RaycastAll({0, 0, 0}, {0, 0, 1}, 1000);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, nearest);
    EXPECT_EQ(all[1].collider, middle);
    EXPECT_EQ(all[2].collider, far);
  }
  // maxDistance cuts the list; the far sphere's surface is at 29.
  EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 28.9f).size(), 2u);
  // The limit is inclusive: a surface exactly at maxDistance still counts.
  EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 1}, 29.0f).size(), 3u);
}

// The ray meets the trigger at 1.5, the layer 3 sphere at 4 and the layer 8 sphere at 9, so
// whichever collider is returned shows exactly which nearer ones were filtered out.
TEST(PhysicsCasts, MaskTriggersAndEnabledFilterHits) {
  PhysicsWorld world;
  const ColliderId onLayer3 = world.Add(Solid(SphereShape{{0, 0, 5}, 1}, 3));
  const ColliderId onLayer8 = world.Add(Solid(SphereShape{{0, 0, 10}, 1}, 8));
  // Shares layer 3 with a solid, so the row that masks layers 3 and 8 but ignores triggers shows
  // that the trigger filter works separately from the mask.
  ColliderDesc trigger = Solid(SphereShape{{0, 0, 2}, 0.5f}, 3);
  trigger.isTrigger = true;
  const ColliderId volume = world.Add(trigger);

  struct Case {
    const char* name;
    uint32_t mask;
    TriggerQuery triggers;
    // A default ColliderId stands for no hit, which lets the single comparison below cover hits
    // and misses alike.
    ColliderId expected;
  };
  const Case cases[] = {
      {"all layers, triggers hit by default", kAllLayers, TriggerQuery::Hit, volume},
      {"triggers ignored", kAllLayers, TriggerQuery::Ignore, onLayer3},
      {"only layer 8", LayerBit(8), TriggerQuery::Hit, onLayer8},
      {"layers 3 and 8 without triggers", LayerBit(3) | LayerBit(8), TriggerQuery::Ignore, onLayer3},
      {"no layer", 0, TriggerQuery::Hit, ColliderId{}},
      {"an empty layer", LayerBit(0), TriggerQuery::Hit, ColliderId{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers);
    EXPECT_EQ(hit ? hit->collider : ColliderId{}, c.expected);
  }

  // With both nearer colliders disabled, the default mask and trigger setting must reach the layer
  // 8 sphere.
  world.SetEnabled(volume, false);
  world.SetEnabled(onLayer3, false);
  const auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, onLayer8);
}

TEST(PhysicsCasts, CastStartingInsideAColliderSeesOnlyWhatLiesBeyond) {
  // A ray leaving a station's own collider must still find the obstacle behind it.
  PhysicsWorld world;
  const ColliderId start = world.Add(Solid(BoxShape{{0, 0, 0}, {1, 1, 1}, {}}));
  const ColliderId obstacle = world.Add(Solid(CapsuleShape{{-1, 0, 5}, {1, 0, 5}, 0.5f}));
  for (float radius : {0.0f, 0.3f}) {
    // Radius 0 goes through the sphere cast here, so it has to behave like a ray. The ray does
    // cross the box's face at z = 1 on its way out, yet that exit must not be listed.
    const auto hits = world.SphereCastAll({0, 0, 0}, radius, {0, 0, 1}, 10);
    ASSERT_EQ(hits.size(), 1u) << radius;
    EXPECT_EQ(hits[0].collider, obstacle);
  }
  // Being skipped belongs to the query only; the collider stays in the world. In the check that
  // follows, the sphere spans z = 3.7 to 4.7 and the capsule begins at 4.5, so they overlap from
  // the start.
  EXPECT_TRUE(world.Contains(start));
  // A sphere cast that already overlaps a collider at its start skips it too.
  EXPECT_FALSE(world.SphereCast({0, 0, 4.2f}, 0.5f, {0, 0, 1}, 10));
}

TEST(PhysicsCasts, SphereCastCatchesThinPathThatRayMisses) {
  PhysicsWorld world;
  // A thin line on the floor bending through three points, as a drawn line's collider.
  const ColliderId line = world.Add(Solid(PathShape{{{-4, 0, 0}, {0, 0, 2}, {4, 0, 0}}, 0.05f}, 5));
  // Seen from above, the nearest link is about 0.45 away: too far for a ray against a line of
  // radius 0.05, but well within the combined radius of 1.05 for the cast below. Contact then
  // comes with the centre about 0.95 above the floor, after about 19.05 units, which the loose
  // bounds of 18.5 and 20 enclose.
  const glm::vec3 eye(0.6f, 20, 1.2f);  // between the links, a little off the path
  EXPECT_FALSE(world.Raycast(eye, {0, -1, 0}, 1000, LayerBit(5)));
  const auto hit = world.SphereCast(eye, 1, {0, -1, 0}, 1000, LayerBit(5));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, line);
  EXPECT_LT(hit->distance, 20.0f);
  EXPECT_GT(hit->distance, 18.5f);
}

TEST(PhysicsCasts, DegenerateQueriesFindNothing) {
  PhysicsWorld world;
  world.Add(Solid(SphereShape{{0, 0, 0}, 1}));
  // A zero direction cannot be normalised, so it has to yield no hit rather than a NaN distance.
  EXPECT_FALSE(world.Raycast({0, 0, -5}, {0, 0, 0}, 100));
  EXPECT_FALSE(world.Raycast({0, 0, -5}, {0, 0, 1}, -1));
  // The sphere's surface is 4 away, just beyond this limit.
  EXPECT_FALSE(world.Raycast({0, 0, -5}, {0, 0, 1}, 3.9f));
  // An unnormalised direction still measures distance in world units.
  const auto hit = world.Raycast({0, 0, -5}, {0, 0, 7}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
