// Trigger contacts: a pair is reported when it starts touching, not while it stays touching,
// and again only after it separated; removed, disabled and masked colliders; changes made from
// inside the callback.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// A world with one trigger volume and a recorder of what it reports.
class Contacts : public ::testing::Test {
 protected:
  using Report = std::pair<ColliderId, ColliderId>;

  ColliderId AddSphere(glm::vec3 centre, float radius, bool trigger = false, int layer = 0) {
    ColliderDesc desc;
    desc.shape = SphereShape{centre, radius};
    desc.isTrigger = trigger;
    desc.layer = layer;
    return world.Add(desc);
  }
  void MoveSphere(ColliderId id, glm::vec3 centre) { world.SetShape(id, SphereShape{centre, 0.5f}); }
  std::vector<Report> Step() {
    std::vector<Report> reports;
    world.UpdateContacts([&](ColliderId t, ColliderId o) { reports.emplace_back(t, o); });
    return reports;
  }

  PhysicsWorld world;
};

TEST_F(Contacts, ReportsOncePerContactAndAgainAfterSeparation) {
  const ColliderId volume = AddSphere({0, 0, 0}, 0.5f, true);
  const ColliderId node = AddSphere({5, 0, 0}, 1.0f);
  const std::vector<Report> none;
  const std::vector<Report> enter{{volume, node}};

  EXPECT_EQ(Step(), none);
  MoveSphere(volume, {3.6f, 0, 0});  // 1.4 apart: touching
  EXPECT_EQ(Step(), enter);
  MoveSphere(volume, {4.0f, 0, 0});  // still touching
  EXPECT_EQ(Step(), none);
  EXPECT_EQ(Step(), none);
  MoveSphere(volume, {0, 0, 0});
  EXPECT_EQ(Step(), none);
  MoveSphere(volume, {5, 0, 0});
  EXPECT_EQ(Step(), enter);
}

TEST_F(Contacts, SolidsDoNotReportAndTwoTriggersReportBothWays) {
  const ColliderId a = AddSphere({0, 0, 0}, 1, true);
  const ColliderId b = AddSphere({1, 0, 0}, 1, true);
  AddSphere({0, 1, 0}, 1);
  AddSphere({1, 1, 0}, 1);  // two solids touching each other: no report
  const std::vector<Report> reports = Step();
  ASSERT_EQ(reports.size(), 6u);  // each trigger: the other trigger and both solids
  EXPECT_EQ(reports[0], Report(a, b));
  EXPECT_EQ(reports[3], Report(b, a));
}

TEST_F(Contacts, RemovedOrDisabledColliderEndsThePair) {
  const ColliderId volume = AddSphere({0, 0, 0}, 1, true);
  const ColliderId node = AddSphere({1, 0, 0}, 1);
  ASSERT_EQ(Step().size(), 1u);

  world.SetEnabled(node, false);
  EXPECT_TRUE(Step().empty());
  world.SetEnabled(node, true);  // touching again after being apart
  EXPECT_EQ(Step(), (std::vector<Report>{{volume, node}}));

  // A new collider in the removed one's slot is a new pair.
  world.Remove(node);
  const ColliderId replacement = AddSphere({1, 0, 0}, 1);
  ASSERT_EQ(replacement.index, node.index);
  EXPECT_EQ(Step(), (std::vector<Report>{{volume, replacement}}));

  world.SetEnabled(volume, false);
  EXPECT_TRUE(Step().empty());
}

TEST_F(Contacts, ContactMaskChoosesWhichLayersReport) {
  const ColliderId volume = AddSphere({0, 0, 0}, 1, true, 4);
  AddSphere({1, 0, 0}, 1, false, 2);
  const ColliderId node = AddSphere({-1, 0, 0}, 1, false, 7);
  world.SetContactMask(volume, LayerBit(7));
  EXPECT_EQ(Step(), (std::vector<Report>{{volume, node}}));
}

TEST_F(Contacts, CallbackMayRemoveAndAddColliders) {
  const ColliderId volume = AddSphere({0, 0, 0}, 1, true);
  const ColliderId first = AddSphere({1, 0, 0}, 1);
  const ColliderId second = AddSphere({-1, 0, 0}, 1);
  std::vector<ColliderId> seen;
  world.UpdateContacts([&](ColliderId trigger, ColliderId other) {
    EXPECT_EQ(trigger, volume);
    seen.push_back(other);
    // Arriving at the first one removes the second and adds another touching collider.
    world.Remove(second);
    AddSphere({0, 1, 0}, 1);
  });
  EXPECT_EQ(seen, (std::vector<ColliderId>{first}));
  EXPECT_EQ(Step().size(), 1u);  // the collider added last frame starts touching now
}

}  // namespace
}  // namespace engine
