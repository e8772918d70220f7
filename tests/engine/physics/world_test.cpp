// Collider bookkeeping: generational ids go stale on removal and stay harmless after their
// slot is reused; shape changes move what queries see.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

TEST(PhysicsWorld, StaleIdsAreHarmlessAfterSlotReuse) {
  PhysicsWorld world;
  ColliderDesc desc;
  desc.owner = 7;
  const ColliderId old = world.Add(desc);
  EXPECT_TRUE(old.valid());
  EXPECT_TRUE(world.Remove(old));
  EXPECT_FALSE(world.Remove(old));

  desc.owner = 8;
  const ColliderId reused = world.Add(desc);
  EXPECT_EQ(reused.index, old.index);
  EXPECT_NE(reused, old);
  EXPECT_FALSE(world.Contains(old));
  EXPECT_EQ(world.Find(old), nullptr);
  EXPECT_EQ(world.OwnerOf(old), 0u);
  EXPECT_FALSE(world.SetShape(old, SphereShape{{9, 9, 9}, 1}));
  EXPECT_FALSE(world.SetEnabled(old, false));
  EXPECT_FALSE(world.Remove(old));
  // The live collider in that slot is untouched.
  EXPECT_EQ(world.OwnerOf(reused), 8u);
  EXPECT_TRUE(world.Find(reused)->enabled);
  EXPECT_EQ(world.size(), 1u);
  EXPECT_FALSE(world.Contains(ColliderId{}));
}

TEST(PhysicsWorld, ShapeChangesMoveWhatQueriesSee) {
  PhysicsWorld world;
  ColliderDesc desc;
  desc.shape = SphereShape{{0, 0, 10}, 1};
  const ColliderId id = world.Add(desc);
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100));
  // Becoming a box elsewhere: the old place is empty, the new one is hit.
  world.SetShape(id, BoxShape{{20, 0, 0}, {1, 1, 1}, {}});
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100));
  const auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 19.0f, 1e-5f);
  world.SetLayer(id, 6);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, LayerBit(0)));
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, 100, LayerBit(6)));
}

}  // namespace
}  // namespace engine
