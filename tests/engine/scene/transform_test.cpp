// Transforms: world placement through parents, reparenting with and without keeping it, Euler.
#include "tests/engine/scene/scene_fixture.h"

#include <glm/gtc/epsilon.hpp>

using namespace testing_scene;

namespace {

using Transforms = SceneTest;

// Checks transform results against positions worked out by hand, comparing each coordinate within
// 1e-4 because rotations leave rounding errors. Tests build small hierarchies, change a link or an
// ancestor, and read the child's placement again.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

TEST_F(Transforms, WorldPlacementThroughParentAndReparenting) {
  auto* parent = scene->CreateObject("p");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale(glm::vec3(2));
  auto* child = scene->CreateObject("c", parent);
  child->transform().SetLocalPosition({0, 0, 1});
  // Scale, then rotation, then translation: (0,0,1) doubles to (0,0,2), turns to (2,0,0) and moves
  // by (10,0,0) to (12,0,0).
  EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));  // +Z turned by yaw 90 is +X

  child->transform().SetParent(nullptr, true);
  EXPECT_TRUE(Near(child->transform().position(), {12, 0, 0}));
  // With false the local values stay and the world placement changes; with true, above, it was the
  // other way round.
  child->transform().SetParent(&parent->transform(), false);
  EXPECT_TRUE(Near(child->transform().localPosition(), {12, 0, 0}));
  EXPECT_EQ(parent->transform().childCount(), 1);
  EXPECT_EQ(&parent->transform().GetChild(0), &child->transform());
}

TEST_F(Transforms, SiblingOrder) {
  auto* p = scene->CreateObject("p");
  auto* a = scene->CreateObject("a", p);
  auto* b = scene->CreateObject("b", p);
  auto* c = scene->CreateObject("c", p);
  // The order goes from a, b, c to c, a, b, and moving a last then gives c, b, a, with b at index
  // 1.
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(c->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  a->transform().SetAsLastSibling();
  EXPECT_EQ(&p->transform().GetChild(1), &b->transform());
  EXPECT_EQ(p->transform().Find("a"), &a->transform());
}

TEST_F(Transforms, EulerRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 270, 5}, {0, 180, 0}, {350, 10, 90}};
  for (auto e : cases) {
    glm::vec3 back = engine::Transform::EulerFromQuat(engine::Transform::QuatFromEuler(e));
    glm::quat q1 = engine::Transform::QuatFromEuler(e), q2 = engine::Transform::QuatFromEuler(back);
    // Different Euler angles can describe one rotation, so the quaternions are compared instead.
    // The absolute value is needed because q and -q are the same rotation.
    EXPECT_NEAR(std::fabs(glm::dot(q1, q2)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
  }
}

}  // namespace

namespace {

using CachedPlacement = testing_scene::SceneTest;

// World placement is cached; every way an ancestor or the hierarchy changes must show at once.
TEST_F(CachedPlacement, FollowsAncestorMovesAndReparenting) {
  auto* grand = scene->CreateObject("grand");
  auto* parent = scene->CreateObject("parent", grand);
  auto* child = scene->CreateObject("child", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  // Reading between changes fills the cache, so a missed invalidation would show as a stale
  // position in the next check.
  EXPECT_TRUE(Near(child->transform().position(), {1, 0, 0}));
  grand->transform().SetLocalPosition({0, 5, 0});
  EXPECT_TRUE(Near(child->transform().position(), {1, 5, 0}));
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_TRUE(Near(child->transform().position(), {0, 5, -1}));
  // The grandparent's scale doubles the offset (0,0,-1) to (0,0,-2) but not its own translation of
  // 5.
  grand->transform().SetLocalScale(glm::vec3(2));
  EXPECT_TRUE(Near(child->transform().position(), {0, 5, -2}));
  auto* other = scene->CreateObject("other");
  other->transform().SetLocalPosition({-3, 0, 0});
  // The local (1,0,0) is kept, so the new parent at -3 puts the child at -2.
  child->transform().SetParent(&other->transform(), false);
  EXPECT_TRUE(Near(child->transform().position(), {-2, 0, 0}));
  other->transform().SetPosition({0, 0, 0});
  EXPECT_TRUE(Near(child->transform().position(), {1, 0, 0}));
}

}  // namespace
