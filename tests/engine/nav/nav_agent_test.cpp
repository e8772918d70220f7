// NavAgent walking on a floor: arrival readings, detours, obstacles switched under a walk,
// unreachable destinations, Stop/Resume and disabled agents.
#include "engine/nav/nav_agent.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// How game code decides that an agent has arrived.
bool Arrived(const NavAgent& agent) {
  const glm::vec3 v = agent.velocity();
  return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance() &&
         (!agent.hasPath() || glm::dot(v, v) == 0.0f);
}

// Ticks until the agent reads as arrived; returns the ticks taken, or -1 after `seconds`.
int TickUntilArrived(NavAgent& agent, float seconds = 30.0f) {
  const int limit = static_cast<int>(seconds / kStep);
  for (int tick = 1; tick <= limit; ++tick) {
    agent.Tick(kStep);
    if (Arrived(agent)) return tick;
  }
  return -1;
}

// A floor with a wall between z = -5 and z = 5, open past x = 5.
class NavAgentTest : public ::testing::Test {
 protected:
  NavFloor floor{NavFloorSettings{}};
  NavObstacleId wall = floor.AddBox({0, 0, 0}, {5.0f, 0.5f});
};

TEST_F(NavAgentTest, WalksAroundTheWallAndReadsArrivedOnlyAtRest) {
  struct Case {
    std::string name;
    float speed, acceleration, stoppingDistance;
  };
  const Case cases[] = {
      {"exact stop", 3.5f, 8.0f, 0.0f},
      {"stops short", 3.5f, 8.0f, 1.0f},
      {"slow start", 2.0f, 1.5f, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 start{0, 0, -5}, target{0, 0, 5};
    NavAgent agent(floor, start);
    agent.SetSpeed(c.speed);
    agent.SetAcceleration(c.acceleration);
    agent.SetStoppingDistance(c.stoppingDistance);
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_FALSE(Arrived(agent));

    float topSpeed = 0.0f;
    bool facedTravel = true;
    bool touchedWall = false;
    int ticks = 0;
    while (ticks < 3000) {
      agent.Tick(kStep);
      ++ticks;
      if (Arrived(agent)) break;
      EXPECT_FALSE(agent.pathPending());
      EXPECT_TRUE(agent.hasPath());
      const glm::vec3 v = agent.velocity();
      topSpeed = std::max(topSpeed, glm::length(v));
      const float yaw = glm::radians(agent.yawDegrees());
      if (glm::length(v) > 0.0f && glm::dot(glm::normalize(v), glm::vec3(std::sin(yaw), 0, std::cos(yaw))) < 0.999f) {
        facedTravel = false;
      }
      const glm::vec3 p = agent.position();
      touchedWall = touchedWall || NavObstacleCovers(floor.obstacle(wall), {p.x, p.z}, 0.0f);
    }
    ASSERT_TRUE(Arrived(agent)) << "never arrived";
    EXPECT_FALSE(touchedWall);
    EXPECT_TRUE(facedTravel);
    EXPECT_LE(topSpeed, c.speed + 1e-4f);
    EXPECT_GT(topSpeed, 0.5f * c.speed);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(agent.hasPath());
    // It rests at its stopping distance along the path, past the wall's end.
    EXPECT_GT(agent.position().z, 0.5f);
    EXPECT_LE(glm::distance(agent.position(), target), c.stoppingDistance + 1e-3f);
    EXPECT_GT(glm::distance(agent.position(), target), c.stoppingDistance * 0.5f - 1e-3f);

    const glm::vec3 rest = agent.position();
    for (int i = 0; i < 30; ++i) agent.Tick(kStep);
    EXPECT_EQ(agent.position(), rest);
    EXPECT_TRUE(Arrived(agent));
  }
}

TEST_F(NavAgentTest, ADestinationWithinStoppingDistanceArrivesOnThePlanningTick) {
  NavAgent agent(floor, {0, 0, -5});
  agent.SetStoppingDistance(0.5f);
  agent.SetDestination({0.3f, 0, -5});
  EXPECT_FALSE(Arrived(agent));
  EXPECT_EQ(TickUntilArrived(agent), 1);
  EXPECT_EQ(agent.position(), glm::vec3(0, 0, -5));
}

TEST_F(NavAgentTest, ReplansWhenObstaclesChangeUnderItsWalk) {
  floor.SetObstacleEnabled(wall, false);
  NavAgent straight(floor, {0, 0, -5});
  straight.SetDestination({0, 0, 5});
  straight.Tick(kStep);
  EXPECT_NEAR(straight.remainingDistance(), 10.0f, 0.1f);

  // Switched on across the walk: the agent goes round instead of through.
  for (int i = 0; i < 30; ++i) straight.Tick(kStep);
  floor.SetObstacleEnabled(wall, true);
  bool touchedWall = false;
  for (int i = 0; i < 1800 && !Arrived(straight); ++i) {
    straight.Tick(kStep);
    const glm::vec3 p = straight.position();
    touchedWall = touchedWall || NavObstacleCovers(floor.obstacle(wall), {p.x, p.z}, 0.0f);
  }
  EXPECT_TRUE(Arrived(straight));
  EXPECT_FALSE(touchedWall);
  EXPECT_NEAR(glm::distance(straight.position(), glm::vec3(0, 0, 5)), 0.0f, 1e-3f);

  // Switched off mid-detour: the rest of the walk gets shorter at once.
  NavAgent detour(floor, {0, 0, -5});
  detour.SetDestination({0, 0, 5});
  for (int i = 0; i < 20; ++i) detour.Tick(kStep);
  const float before = detour.remainingDistance();
  floor.SetObstacleEnabled(wall, false);
  detour.Tick(kStep);
  EXPECT_LT(detour.remainingDistance(), before - 3.0f);
  EXPECT_GT(TickUntilArrived(detour), 0);
}

TEST_F(NavAgentTest, ABlockedDestinationEndsAtTheNearestReachablePoint) {
  NavAgent agent(floor, {0, 0, -5});
  agent.SetDestination({0, 0, -0.2f});  // inside the wall, nearer its face toward the agent
  EXPECT_GT(TickUntilArrived(agent), 0);
  EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
  // The near face of the wall, kept the agent radius away.
  EXPECT_NEAR(agent.position().x, 0.0f, 0.3f);
  EXPECT_NEAR(agent.position().z, -0.8f, 0.3f);
}

TEST_F(NavAgentTest, StopHaltsAtOnceAndResumeWalksOn) {
  NavAgent agent(floor, {0, 0, -5});
  agent.SetDestination({0, 0, 5});
  for (int i = 0; i < 30; ++i) agent.Tick(kStep);
  agent.Stop();
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  const glm::vec3 held = agent.position();
  for (int i = 0; i < 30; ++i) agent.Tick(kStep);
  EXPECT_EQ(agent.position(), held);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(Arrived(agent)) << "a stopped agent far from its end has not arrived";

  agent.Resume();
  EXPECT_GT(TickUntilArrived(agent), 0);
  EXPECT_NEAR(glm::distance(agent.position(), glm::vec3(0, 0, 5)), 0.0f, 1e-3f);
}

TEST_F(NavAgentTest, ADisabledAgentNeitherPlansNorMoves) {
  NavAgent agent(floor, {0, 0, -5});
  agent.SetDestination({0, 0, 5});
  for (int i = 0; i < 30; ++i) agent.Tick(kStep);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));

  const glm::vec3 held = agent.position();
  {
    LogCapture log;
    EXPECT_FALSE(agent.SetDestination({8, 0, 8}));
    EXPECT_TRUE(log.Contains("disabled agent", LogLevel::Warning));
  }
  for (int i = 0; i < 60; ++i) agent.Tick(kStep);
  EXPECT_EQ(agent.position(), held);
  EXPECT_FALSE(agent.pathPending());

  // Placed elsewhere while off, then switched on and sent out again.
  agent.Warp({-3, 0, 8});
  agent.SetEnabled(true);
  ASSERT_TRUE(agent.SetDestination({-3, 0, 12}));
  EXPECT_GT(TickUntilArrived(agent), 0);
  EXPECT_NEAR(glm::distance(agent.position(), glm::vec3(-3, 0, 12)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
