// Scene bindings: a finger's ray through the camera finds a collider, triggers tell both
// objects, agents walk round obstacles to arrival, followers run a spline, tweens die with
// their object.
#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "engine/ui/screen.h"
#include "engine/world/camera_component.h"
#include "engine/world/nav_components.h"
#include "engine/world/physics_scene.h"
#include "engine/world/spline_components.h"
#include "engine/world/tweens.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

// The scene is new for each test, but the clock and the screen are shared by the program, so SetUp
// resets the clock, and a test that depends on a screen size sets it itself.
class World : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::clock().Reset();
    InstallWorldServices(scene);
  }
  // t gathers float rounding, so the number of steps can differ by one from seconds / dt. A test
  // that needs an exact count loops over Step itself, as the follower test does.
  void Run(float seconds, float dt = 1.0f / 60.0f) {
    for (float t = 0; t < seconds; t += dt) scene.Step(dt);
  }
  Scene scene;
};

TEST_F(World, RayThroughTheCameraHitsTheColliderUnderThatPixelOnItsLayer) {
  screen().SetSize({1080, 1920});
  auto* cam = scene.CreateObject("Camera");
  cam->transform().SetPosition({0, 10, -10});
  cam->transform().LookAt({0, 0, 0});
  auto* camera = cam->AddComponent<CameraComponent>();
  auto* box = scene.CreateObject("Box");
  box->layer = 8;
  box->transform().SetPosition({2, 0, 1});
  box->AddComponent<BoxCollider>();
  // Projecting the box's position and casting back through the result avoids a hard-coded pixel.
  // From here on this local hides the screen() function.
  glm::vec3 screen = camera->WorldToScreenPoint({2, 0, 1});
  auto& physics = PhysicsScene::Of(scene);
  auto hit = physics.Raycast(camera->ScreenPointToRay(screen), 1000, LayerBit(8));
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->gameObject(), box);
  EXPECT_FALSE(physics.Raycast(camera->ScreenPointToRay(screen), 1000, LayerBit(9)));
  // No step is run before the next cast, so switching an object off has to take it out of queries
  // at once.
  box->SetActive(false);
  EXPECT_FALSE(physics.Raycast(camera->ScreenPointToRay(screen), 1000, LayerBit(8)));
}

struct Toucher : Component {
  int entered = 0;
  void OnTriggerEnter(Component&) override { ++entered; }
};

// The runner moves one unit a step from x 0 to 10, through the station at 5. Only the runner's
// collider is a trigger, yet both objects must hear of the contact, and not again on later steps
// of the same overlap.
TEST_F(World, TriggerTellsBothObjectsOncePerContact) {
  auto* runner = scene.CreateObject("Runner");
  auto* trigger = runner->AddComponent<SphereCollider>();
  trigger->isTrigger = true;
  auto* runnerEars = runner->AddComponent<Toucher>();
  auto* station = scene.CreateObject("Station");
  station->transform().SetPosition({5, 0, 0});
  station->AddComponent<BoxCollider>();
  auto* stationEars = station->AddComponent<Toucher>();
  for (int i = 0; i <= 10; ++i) {
    runner->transform().SetPosition({static_cast<float>(i), 0, 0});
    scene.Step(0.1f);
  }
  EXPECT_EQ(runnerEars->entered, 1);
  EXPECT_EQ(stationEars->entered, 1);
}

TEST_F(World, AgentWalksRoundAnObstacleAndReadsArrived) {
  auto* floor = scene.CreateObject("Floor");
  floor->AddComponent<NavMeshSurface>();
  auto* wall = scene.CreateObject("Wall", floor);
  auto* obstacle = wall->AddComponent<NavMeshObstacle>();
  // The wall stands at the origin, 8 wide in x, across the straight line from z -4 to 4; the way
  // round leads past x 4 or -4.
  obstacle->size = {8, 1, 1};
  auto* walker = scene.CreateObject("Walker", floor);
  walker->transform().SetPosition({0, 0, -4});
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->stoppingDistance = 0.1f;
  // Arrival needs a finished path search, a short enough distance and, while a path is still held,
  // a standstill.
  auto arrived = [&] {
    return !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance &&
           (!agent->hasPath() || glm::dot(agent->velocity(), agent->velocity()) == 0.0f);
  };
  agent->SetDestination({0, 0, 4});
  scene.Step(1.0f / 60);
  EXPECT_FALSE(arrived());
  Run(10);
  EXPECT_TRUE(arrived());
  EXPECT_NEAR(walker->transform().position().z, 4.0f, 0.2f);
}

TEST_F(World, FollowerReachesTheEndAfterLengthOverSpeedAndStandsAtScaleZero) {
  auto* line = scene.CreateObject("Line");
  auto* spline = line->AddComponent<SplineComputer>();
  spline->SetPoints({{0, 0, 0}, {6, 0, 0}});
  auto* runner = scene.CreateObject("Runner");
  auto* follower = runner->AddComponent<SplineFollower>();
  follower->followSpeed = 2;
  int ended = 0;
  follower->onEndReached = [&] { ++ended; };
  follower->SetSpline(spline);
  engine::clock().SetTimeScale(0);
  Run(1, 0.1f);
  EXPECT_FLOAT_EQ(follower->distance(), 0.0f);
  engine::clock().SetTimeScale(1);
  // 6 units at 2 a second take 3 seconds, or 30 steps. After 29 the runner is near 5.8; the 30th
  // may fall just short through rounding, so one more follows, and a count of 1 also shows that
  // the end was not reported twice.
  for (int i = 0; i < 29; ++i) scene.Step(0.1f);
  EXPECT_EQ(ended, 0);
  scene.Step(0.1f);
  scene.Step(0.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(runner->transform().position().x, 6.0f, 1e-4f);
}

TEST_F(World, ADashedRibbonDrawsDashesAndGapsOfItsDashLength) {
  auto* line = scene.CreateObject("Line");
  auto* spline = line->AddComponent<SplineComputer>();
  auto* ribbon = line->AddComponent<PathGenerator>();
  spline->SetPoints({{0, 0, 0}, {4, 0, 0}});
  const size_t solid = ribbon->mesh().indices.size();
  ribbon->dashed = true;
  const RibbonMesh& dashed = ribbon->mesh();
  ASSERT_GT(dashed.indices.size(), 0u);
  // Every triangle kept lies in a dash: [0, 0.4), [0.8, 1.2), ...
  for (size_t i = 0; i < dashed.indices.size(); i += 3) {
    // The centre is tested because corners can lie on the dash edges, where rounding could pick
    // either side. A centre at 0.9 gives 2, a dash; one at 0.5 would give 1, a gap.
    const float x = (dashed.positions[dashed.indices[i]].x + dashed.positions[dashed.indices[i + 1]].x +
                     dashed.positions[dashed.indices[i + 2]].x) / 3.0f;
    EXPECT_EQ(static_cast<int>(x / PathGenerator::kDashLength) % 2, 0) << "a triangle in a gap at x " << x;
  }
  // About half the length is drawn (the pieces are finer than the solid ribbon's).
  float drawn = 0.0f;
  // Six indices make one piece of two triangles, and the first two are taken to lie along its
  // length. On 4 units, five dashes of 0.4 add up to 2.
  for (size_t i = 0; i < dashed.indices.size(); i += 6) {
    drawn += std::abs(dashed.positions[dashed.indices[i + 1]].x - dashed.positions[dashed.indices[i]].x);
  }
  EXPECT_NEAR(drawn, 2.0f, 0.2f);
  ribbon->dashed = false;
  EXPECT_EQ(ribbon->mesh().indices.size(), solid) << "solid again, as before";
}

TEST_F(World, TweensOfAnObjectDieWithIt) {
  auto* o = scene.CreateObject("Pulse");
  bool completed = false;
  DOScale(o->transform(), 2.0f, 1.0f).OnComplete([&] { completed = true; });
  scene.Step(0.5f);
  EXPECT_GT(o->transform().localScale().x, 1.0f);
  EXPECT_TRUE(IsTweening(&o->transform()));
  Destroy(o);
  scene.Step(0.1f);
  // The tween had half a second left before its object was destroyed, so 2 seconds are ample for a
  // surviving one to complete.
  Run(2, 0.1f);
  EXPECT_FALSE(completed);
}

}  // namespace

namespace {

TEST(CameraFit, ATallScreenKeepsTheHorizontalViewOfANineBySixteenOne) {
  engine::Scene scene;
  auto* cam = scene.CreateObject("Camera")->AddComponent<engine::CameraComponent>();
  cam->fieldOfView = 50;
  auto halfWidth = [&](glm::vec2 size) {
    engine::screen().SetSize(size);
    engine::Camera c = cam->ToCamera();
    // Half the view's width at distance 1: the tangent of half the vertical angle, times the
    // aspect. On the tall phone the aspect falls from 0.5625 to about 0.462, so the vertical angle
    // has to open up to keep this the same.
    return std::tan(glm::radians(c.fieldOfView) * 0.5f) * size.x / size.y;
  };
  const float reference = halfWidth({1080, 1920});
  EXPECT_NEAR(halfWidth({1170, 2532}), reference, 1e-4f);  // a tall phone sees as wide
  EXPECT_GT(halfWidth({1080, 1440}), reference);           // a wider screen sees more
  // The screen size outlives this test, so the reference size is put back.
  engine::screen().SetSize({1080, 1920});
}

}  // namespace
