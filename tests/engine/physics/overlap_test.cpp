// Overlaps: shape-against-shape contact for every pair of shape kinds (what trigger contacts
// rest on), and OverlapSphere / CheckSphere against the world.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Two turns, because the axis decides where the sqrt(2) corners point: about y the diamond lies in
// the xz plane, about z in the xy plane. Both reach sqrt(2) along x.
const glm::quat kEighthTurnY = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
const glm::quat kEighthTurnZ = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));

// Touching includes exact contact: rows where the gap equals the sum of the radii, or where two
// faces coincide, expect true.
struct OverlapCase {
  const char* name;
  ColliderShape a;
  ColliderShape b;
  bool touching;
};

// Most near misses come in pairs just either side of contact. For the sphere by the box, centre
// (1.6, 1.6) is 0.6 * sqrt(2) = 0.85 from the edge, more than the radius 0.8, while (1.5, 1.5) is
// 0.71 away and touches. The capsule rows do the same with 0.42 and 0.35 against 0.4. The sphere
// inside the bend is about 1.41 from either link, against a combined 0.6, so a path is a thick
// line and does not fill the area it bends around.
TEST(PhysicsOverlap, ShapePairs) {
  const BoxShape unitBox{{0, 0, 0}, {1, 1, 1}, {}};
  const OverlapCase cases[] = {
      {"spheres apart", SphereShape{{0, 0, 0}, 1}, SphereShape{{2.01f, 0, 0}, 1}, false},
      {"spheres touching", SphereShape{{0, 0, 0}, 1}, SphereShape{{2, 0, 0}, 1}, true},
      {"sphere inside sphere", SphereShape{{0, 0, 0}, 3}, SphereShape{{0.5f, 0, 0}, 0.1f}, true},
      {"sphere near box corner, apart", SphereShape{{1.6f, 1.6f, 0}, 0.8f}, unitBox, false},
      {"sphere near box corner, touching", SphereShape{{1.5f, 1.5f, 0}, 0.8f}, unitBox, true},
      {"sphere near turned box", SphereShape{{1.6f, 0, 0}, 0.2f}, BoxShape{{0, 0, 0}, {1, 1, 1}, kEighthTurnY},
       true},
      {"capsules crossing", CapsuleShape{{-2, 0, 0}, {2, 0, 0}, 0.1f}, CapsuleShape{{0, 0.15f, -2}, {0, 0.15f, 2}, 0.1f},
       true},
      {"capsules parallel apart", CapsuleShape{{-2, 0, 0}, {2, 0, 0}, 0.1f},
       CapsuleShape{{-2, 0.25f, 0}, {2, 0.25f, 0}, 0.1f}, false},
      {"capsule through box", CapsuleShape{{-5, 0, 0}, {5, 0, 0}, 0.1f}, unitBox, true},
      {"capsule passing box edge", CapsuleShape{{-5, 1.3f, 1.3f}, {5, 1.3f, 1.3f}, 0.4f}, unitBox, false},
      {"capsule grazing box edge", CapsuleShape{{-5, 1.25f, 1.25f}, {5, 1.25f, 1.25f}, 0.4f}, unitBox, true},
      {"capsule end near box", CapsuleShape{{1.3f, 0, 0}, {5, 0, 0}, 0.25f}, unitBox, false},
      {"boxes apart", unitBox, BoxShape{{2.1f, 0, 0}, {1, 1, 1}, {}}, false},
      {"boxes face to face", unitBox, BoxShape{{2, 0, 0}, {1, 1, 1}, {}}, true},
      // A diamond's corner reaches sqrt(2) along x: apart at 2.5, touching at 2.3.
      {"turned box apart", unitBox, BoxShape{{2.5f, 0, 0}, {1, 1, 1}, kEighthTurnZ}, false},
      {"turned box touching", unitBox, BoxShape{{2.3f, 0, 0}, {1, 1, 1}, kEighthTurnZ}, true},
      {"path and sphere", PathShape{{{-3, 0, 0}, {0, 0, 3}, {3, 0, 0}}, 0.1f}, SphereShape{{1.5f, 0, 1.5f}, 0.2f},
       true},
      {"path and sphere inside the bend", PathShape{{{-3, 0, 0}, {0, 0, 3}, {3, 0, 0}}, 0.1f},
       SphereShape{{0, 0, 1}, 0.5f}, false},
      {"path and box", PathShape{{{-3, 0, 3}, {3, 0, 3}}, 0.5f}, BoxShape{{0, 0, 1}, {1, 1, 1.6f}, {}}, true},
      {"single-point path", PathShape{{{5, 0, 0}}, 1}, SphereShape{{6.5f, 0, 0}, 0.5f}, true},
      {"empty path", PathShape{{}, 1}, SphereShape{{0, 0, 0}, 5}, false},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shape_geometry::Overlap(c.a, c.b), c.touching);
    // Swapping the arguments must not change the answer, whichever pair of shape kinds is
    // compared.
    EXPECT_EQ(shape_geometry::Overlap(c.b, c.a), c.touching);
  }
}

TEST(PhysicsOverlap, OverlapSphereFindsTouchingAndContainedColliders) {
  PhysicsWorld world;
  auto add = [&](ColliderShape shape, int layer, uint64_t owner, bool trigger = false) {
    ColliderDesc desc;
    desc.shape = std::move(shape);
    desc.layer = layer;
    desc.owner = owner;
    desc.isTrigger = trigger;
    return world.Add(desc);
  };
  // The probe sphere lies wholly inside this box without crossing its surface, so finding it shows
  // that containment counts as overlap.
  const ColliderId around = add(BoxShape{{0, 0, 0}, {5, 5, 5}, {}}, 1, 10);  // holds the probe
  // Its surface begins 1.5 from the probe's centre, just within the 1.6 radius used below.
  const ColliderId near = add(SphereShape{{2, 0, 0}, 0.5f}, 2, 20);
  add(CapsuleShape{{0, 0, 4}, {0, 3, 4}, 0.5f}, 2, 30);  // 3.5 from the centre: outside
  // The only trigger, starting 1.4 from the centre. It shares layer 2 with the sphere above, so a
  // mask alone cannot separate the two.
  const ColliderId volume = add(SphereShape{{0, 1.5f, 0}, 0.1f}, 2, 40, true);

  // Keeps the order of the hits, so the comparisons below also check that order: here it is the
  // order in which the colliders were added.
  auto owners = [](const std::vector<OverlapHit>& hits) {
    std::vector<uint64_t> out;
    for (const OverlapHit& h : hits) out.push_back(h.owner);
    return out;
  };
  EXPECT_EQ(owners(world.OverlapSphere({0, 0, 0}, 1.6f)), (std::vector<uint64_t>{10, 20, 40}));
  EXPECT_EQ(owners(world.OverlapSphere({0, 0, 0}, 1.6f, LayerBit(2), TriggerQuery::Ignore)),
            (std::vector<uint64_t>{20}));
  EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, 1.6f, LayerBit(3)).empty());
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.6f)[0].collider, around);

  EXPECT_TRUE(world.CheckSphere({0, 0, 0}, 1.6f, LayerBit(2)));
  // Both have to go before the check turns false, since triggers count by default. What remains is
  // the capsule on layer 2, which is out of reach, and the enclosing box, which is on layer 1 and
  // masked out.
  world.SetEnabled(near, false);
  world.SetEnabled(volume, false);
  EXPECT_FALSE(world.CheckSphere({0, 0, 0}, 1.6f, LayerBit(2)));
}

}  // namespace
}  // namespace engine
