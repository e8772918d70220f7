// The small scene components: delayed destruction, self-removing particle effects, labels that
// face the camera, scrolling arrows and the editing aids that remove themselves.
#include <gtest/gtest.h>

#include <memory>

#include "engine/fx/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/world/camera_component.h"
#include "engine/world/spline_components.h"
#include "game/util/arrow_controller.h"
#include "game/util/destroy_game_object.h"
#include "game/util/disabler.h"
#include "game/util/look_at_camera.h"
#include "game/util/object_tester.h"
#include "game/util/particle_system_player.h"

namespace {

// Frame counts below are times at 60 frames a second: 30 frames are half a second, 60 a whole one.
constexpr float kFrame = 1.0f / 60.0f;

// Gives each test a fresh active scene and a reset clock, so a time scale set by one test does not
// reach the next.
class UtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::clock().Reset();
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
  }
  void TearDown() override { scene.reset(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Step(kFrame);
  }
  // A one-shot effect of a few short particles.
  engine::GameObject* MakeEffect(bool playOnAwake) {
    scene->BeginConstruction();
    engine::GameObject* o = scene->CreateObject("Effect");
    auto* system = o->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = playOnAwake;
    // With 0.1 s of emission and 0.2 s of particle life the effect is over by 0.3 s, or 18 frames;
    // the tests wait 30.
    system->duration = 0.1f;
    system->startLifetime = 0.2f;
    system->burstCount = 3;
    o->AddComponent<ParticleSystemPlayer>();
    scene->EndConstruction(o);
    return o;
  }

  std::unique_ptr<engine::Scene> scene;
};

TEST_F(UtilTest, DestroyGameObjectWithNoDelayGoesOnTheNextUpdate) {
  engine::GameObject* o = scene->CreateObject("Crumb");
  auto* destroyer = o->AddComponent<DestroyGameObject>();
  // The Ref turns false once the object is destroyed; the raw pointer could not be asked after
  // that.
  engine::Ref<engine::GameObject> ref(o);
  destroyer->Die();
  // Even a delay of 0 goes through a pending invoke, so code after Die in the same frame still
  // finds the object alive.
  EXPECT_TRUE(destroyer->IsInvoking(DestroyGameObject::kDestroySelf));
  EXPECT_TRUE(ref) << "never at once";
  Frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(UtilTest, DestroyGameObjectWaitsItsDelayInGameTime) {
  engine::GameObject* o = scene->CreateObject("Crumb");
  auto* destroyer = o->AddComponent<DestroyGameObject>();
  destroyer->delay = 0.5f;
  engine::Ref<engine::GameObject> ref(o);
  destroyer->Die();
  engine::clock().SetTimeScale(0.0f);
  // One second passes in frames, twice the delay, but none of it counts at time scale 0.
  Frames(60);
  EXPECT_TRUE(ref) << "paused game time holds it";
  engine::clock().SetTimeScale(1.0f);
  // 20 frames are 0.33 s, short of the 0.5 s delay; the 12 after them make 0.53 s, just past it.
  Frames(20);
  EXPECT_TRUE(ref);
  Frames(12);
  EXPECT_FALSE(ref);
}

TEST_F(UtilTest, EffectPlayingOnItsOwnDestroysItselfWhenItEndsAndCallsNothing) {
  engine::GameObject* o = MakeEffect(true);
  engine::Ref<engine::GameObject> ref(o);
  auto* player = o->GetComponent<ParticleSystemPlayer>();
  // After one frame the player has its lifeTime, which matches the system's startLifetime of 0.2
  // and not its duration of 0.1.
  Frames(1);
  EXPECT_FLOAT_EQ(player->lifeTime, 0.2f);
  EXPECT_FALSE(player->callback);
  Frames(30);
  EXPECT_FALSE(ref);
}

TEST_F(UtilTest, EffectStartedWithPlayRunsItsCallbackOnceThenGoes) {
  engine::GameObject* o = MakeEffect(false);
  engine::Ref<engine::GameObject> ref(o);
  auto* player = o->GetComponent<ParticleSystemPlayer>();
  // Without Play nothing counts down, so the effect outlasts the 30 frames that are enough to end
  // a playing one.
  Frames(30);
  ASSERT_TRUE(ref) << "an effect that never played stays";
  int calls = 0;
  player->Play([&calls] { ++calls; });
  Frames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ref);
}

TEST_F(UtilTest, EffectTakesTheColourAndTheCollisionPlane) {
  engine::GameObject* o = MakeEffect(false);
  auto* system = o->GetComponent<engine::ParticleSystem>();
  auto* player = o->GetComponent<ParticleSystemPlayer>();
  engine::GameObject* floor = scene->CreateObject("Floor");
  floor->transform().SetPosition({0.0f, 1.5f, 0.0f});

  // The colour is taken in both calls, the plane's height only when collideWithFloor is set: the
  // first call leaves floorHeight at 0, the second copies the floor's y of 1.5.
  player->SetProperties({1.0f, 0.0f, 0.0f, 1.0f}, &floor->transform());
  EXPECT_EQ(system->startColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FLOAT_EQ(system->floorHeight, 0.0f) << "collision is off";
  system->collideWithFloor = true;
  player->SetProperties({0.0f, 1.0f, 0.0f, 1.0f}, &floor->transform());
  EXPECT_FLOAT_EQ(system->floorHeight, 1.5f);

  engine::GameObject* bare = scene->CreateObject("Bare");
  auto* lone = bare->AddComponent<ParticleSystemPlayer>();
  lone->SetProperties({1.0f, 1.0f, 1.0f, 1.0f}, nullptr);  // no system: nothing happens
  lone->Play([] { FAIL() << "no system, no play"; });
  Frames(2);
}

TEST_F(UtilTest, LabelFacesTheCameraMirroredThroughTheOrigin) {
  engine::GameObject* cameraObject = scene->CreateObject("Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({0.0f, 10.0f, -10.0f});
  cameraObject->AddComponent<engine::CameraComponent>();
  engine::GameObject* label = scene->CreateObject("Label");
  label->AddComponent<LookAtCamera>();
  Frames(1);
  const glm::vec3 forward = label->transform().forward();
  // The label sits at the origin, so the camera at (0, 10, -10) mirrored through it lies at (0,
  // -10, 10): forward points straight away from the camera. A dot product of 1 means the
  // directions agree.
  const glm::vec3 expected = glm::normalize(glm::vec3(0.0f, -10.0f, 10.0f));
  EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-4f);
}

TEST_F(UtilTest, ArrowScrollsOneTextureLengthPerSecondAlongTheLine) {
  scene->BeginConstruction();
  engine::GameObject* o = scene->CreateObject("Line");
  auto* spline = o->AddComponent<engine::SplineComputer>();
  auto* ribbon = o->AddComponent<engine::PathGenerator>();
  o->AddComponent<ArrowController>();  // finds the ribbon on its own object
  scene->EndConstruction(o);
  spline->SetPoints({{0, 0, 0}, {0, 0, 10}});
  ribbon->arrowSpacing = 2.0f;
  ribbon->textureOffset = {0.25f, -0.1f};  // the first chevron 0.2 from the start
  auto firstChevron = [&] { return ribbon->arrowPattern().phase * ribbon->arrowPattern().spacing; };
  // Kept as a copy, so the later comparisons are with the strip as first built.
  const std::vector<glm::vec3> strip = ribbon->arrows().positions;
  ASSERT_FALSE(strip.empty());
  // The first chevron lies at the negated y offset, wrapped to one tile, times the spacing: 0.1 *
  // 2 = 0.2. After 0.25 s the offset is -0.35 and gives 0.7; after a full second -1.1 wraps to 0.1
  // and gives 0.2 again.
  EXPECT_NEAR(firstChevron(), 0.2f, 1e-4f);
  Frames(15);  // a quarter of a second: a quarter tile, half a unit towards the end
  EXPECT_FLOAT_EQ(ribbon->textureOffset.x, 0.25f);
  EXPECT_NEAR(ribbon->textureOffset.y, -0.35f, 1e-3f);
  EXPECT_NEAR(firstChevron(), 0.7f, 1e-2f);
  EXPECT_EQ(ribbon->arrows().positions, strip) << "the chevrons move on the strip, which stays as built";
  Frames(45);
  EXPECT_NEAR(ribbon->textureOffset.y, -1.1f, 1e-3f);
  EXPECT_NEAR(firstChevron(), 0.2f, 1e-2f) << "a whole tile later the pattern is where it began";
  spline->SetPoints({{0, 0, 0}, {0, 0, 6}});
  EXPECT_NE(ribbon->arrows().positions, strip) << "a new line gets a new strip";
}

TEST_F(UtilTest, EditingAidsRemoveThemselves) {
  engine::GameObject* hidden = scene->CreateObject("Guide");
  hidden->AddComponent<Disabler>();
  engine::GameObject* marker = scene->CreateObject("Marker");
  // ObjectTester destroys its object, so the marker needs a Ref; Disabler only deactivates its
  // own, so the plain pointer to hidden stays valid.
  engine::Ref<engine::GameObject> markerRef(marker);
  marker->AddComponent<ObjectTester>();
  EXPECT_TRUE(hidden->activeSelf());
  Frames(1);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(markerRef);
}

}  // namespace
