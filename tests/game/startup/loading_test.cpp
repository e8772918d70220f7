// The loading scene: waits for both services and the logos, the time-out, and one load only; the
// title card holds for its pop and while the app's start-up work is pending.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/flow/scene_loader.h"
#include "game/startup/custom_loading.h"
#include "game/startup/logo_sequence.h"
#include "game/startup/startup_sdk.h"
#include "game/startup/startup_work.h"

namespace {

// Builds a loading scene by hand from a StartupSdk and a CustomLoading controller and steps it in
// frames of 0.1 s. Loading ends when the controller's set of awaitables is empty or its time-out
// runs out, and the result is read as a scene request in SceneRequests. In most tests no logo
// object exists, so they call StartSecondLogo themselves at the moment the first logo would end.
// The last test uses a real LogoSequence, which reports to the controller on its own.
class Loading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock and the pending scene request are shared by all tests in the process, so both are
    // cleared before a new scene is made.
    engine::clock().Reset();
    SceneRequests::Clear();
    scene = std::make_unique<engine::Scene>("Loading");
  }
  void TearDown() override {
    // The scene goes first, so that a request made up to its very end is cleared as well.
    scene.reset();
    SceneRequests::Clear();
  }
  // The services report after delay seconds (never when silent); the controller waits.
  void Make(float delay, bool silent, bool secondLogo, float secondLogoLength = 0.5f, bool timeout = false,
            float timeoutSeconds = 3.0f) {
    engine::GameObject* s = scene->CreateObject("Sdk");
    s->SetActive(false);
    sdk = s->AddComponent<StartupSdk>();
    s->SetActive(true);
    sdk->reportDelay = delay;  // after Awake, which reads the environment
    sdk->silent = silent;
    sdk->settings.useSecondLogo = secondLogo;
    sdk->settings.secondLogoLength = secondLogoLength;
    engine::GameObject* l = scene->CreateObject("Loading");
    // Kept inactive until the time-out fields are filled in, so that the controller wakes with
    // them already set. The service object above needs the opposite order for its delay and
    // silence.
    l->SetActive(false);
    loading = l->AddComponent<CustomLoading>();
    loading->forcedTimeout = timeout;
    loading->forvedTimeoutSeconds = timeoutSeconds;
    l->SetActive(true);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene->Step(0.1f);
  }
  // Whether the game scene (build index 1) was asked for since the last call.
  bool GameSceneRequested() {
    // Take also removes the request, so a second load would show up as a new one in a later call.
    auto r = SceneRequests::Take();
    return r && *r == CustomLoading::FirstSceneIndex;
  }

  std::unique_ptr<engine::Scene> scene;
  StartupSdk* sdk = nullptr;
  CustomLoading* loading = nullptr;
};

TEST_F(Loading, ServicesReportingFirstStillWaitForTheLogos) {
  Make(0.0f, false, /*secondLogo=*/true, 0.5f);
  engine::LogCapture log;
  Step(3);
  EXPECT_TRUE(sdk->reported());
  EXPECT_TRUE(log.Contains("OnMaxSdkInitialized"));
  // Just the logo wait is left, which shows that the services' report has already been counted.
  EXPECT_EQ(loading->awaitables(), std::set<Awaitables>{Awaitables::Logos});
  EXPECT_FALSE(GameSceneRequested());
  loading->StartSecondLogo();
  Step(3);  // 0.3 s of the 0.5 s second logo
  EXPECT_FALSE(GameSceneRequested());
  Step(3);
  EXPECT_TRUE(GameSceneRequested());
  EXPECT_TRUE(log.Contains("LOADING NEXT SCENE"));
  EXPECT_EQ(loading->loadCount(), 1);
}

TEST_F(Loading, NoSecondLogoEndsTheLogoWaitAtOnce) {
  Make(0.0f, false, /*secondLogo=*/false);
  Step();
  loading->StartSecondLogo();
  // No frame is stepped after the call: with the second logo switched off, the wait ends and the
  // load is requested inside StartSecondLogo itself.
  EXPECT_TRUE(loading->awaitables().empty());
  EXPECT_TRUE(GameSceneRequested());
}

TEST_F(Loading, LogosFirstThenDelayedServices) {
  Make(/*delay=*/1.0f, false, false);
  Step();
  loading->StartSecondLogo();
  // 0.6 s in total, short of the services' 1.0 s delay; the six frames after it reach 1.2 s.
  Step(5);
  EXPECT_FALSE(GameSceneRequested());
  Step(6);
  EXPECT_TRUE(GameSceneRequested());
}

TEST_F(Loading, TimeOutLoadsTheGameWhenTheServicesStaySilent) {
  Make(0.0f, /*silent=*/true, false, 0.0f, /*timeout=*/true, 3.0f);
  Step();
  loading->StartSecondLogo();
  // 26 frames make 2.6 s, under the 3.0 s time-out; ten more reach 3.6 s.
  Step(25);
  EXPECT_FALSE(GameSceneRequested());
  Step(10);
  EXPECT_TRUE(GameSceneRequested());
  EXPECT_EQ(loading->loadCount(), 1);
}

TEST_F(Loading, EndingEveryWaitStopsTheTimeOutSoTheGameLoadsOnce) {
  Make(0.0f, false, false, 0.0f, /*timeout=*/true, 3.0f);
  Step();
  EXPECT_TRUE(loading->timeoutRunning());
  loading->StartSecondLogo();
  EXPECT_TRUE(GameSceneRequested());
  EXPECT_FALSE(loading->timeoutRunning());
  // Five more seconds, well past the 3.0 s time-out. A timer still running would ask for the scene
  // again here.
  Step(50);
  EXPECT_FALSE(GameSceneRequested());
  EXPECT_EQ(loading->loadCount(), 1);
}

TEST_F(Loading, AsyncLoadingActivatesTheBackgroundLoad) {
  Make(0.0f, false, false);
  sdk->settings.useAsyncLoading = true;
  Step(3);  // the background load begins after 0.1 s
  // The background load already exists, but the scene must not be requested until the logo wait
  // ends.
  ASSERT_NE(loading->asyncLoading, nullptr);
  EXPECT_FALSE(GameSceneRequested());
  loading->StartSecondLogo();
  EXPECT_TRUE(GameSceneRequested());
}

TEST_F(Loading, TheTitleCardPopsAndGoesOrStandsStillWhileTheStartUpWorkIsPending) {
  const auto showCard = [&](bool workPending) {
    // The helper runs twice in one test, so it sets up again to give the second card a new scene,
    // clock and controller.
    SetUp();
    Make(0.0f, false, false);
    engine::GameObject* card = scene->CreateObject("Card");
    card->SetActive(false);
    LogoSequence* logo = card->AddComponent<LogoSequence>();
    logo->firstLogoLength = 0.3f;
    logo->loading = loading;
    // Set before the card becomes active, so the card meets the right state from its first frame.
    startup_work::SetPending(workPending);
    card->SetActive(true);
    return logo;
  };
  LogoSequence* logo = showCard(false);
  // 0.2 s, inside the card's 0.3 s.
  Step(2);
  EXPECT_FALSE(logo->finished()) << "the pop plays";
  EXPECT_FALSE(startup_work::ScreenStill());
  Step(3);  // 0.5 s: the pop is over and nothing is pending
  EXPECT_TRUE(logo->finished());
  EXPECT_TRUE(loading->awaitables().empty());

  logo = showCard(true);
  // 2.0 s, far beyond the card's 0.3 s, so the pending work is what holds it.
  Step(20);
  EXPECT_FALSE(logo->finished()) << "the card went before the work behind it was done";
  EXPECT_TRUE(startup_work::ScreenStill()) << "nothing moves while it waits";
  EXPECT_EQ(loading->awaitables(), std::set<Awaitables>{Awaitables::Logos});
  // Lets the card go within one frame and also leaves the shared flag cleared for the tests that
  // follow.
  startup_work::SetPending(false);
  Step(1);
  EXPECT_TRUE(logo->finished()) << "no longer than the work";
  EXPECT_FALSE(startup_work::ScreenStill());
  EXPECT_TRUE(loading->awaitables().empty());
}

}  // namespace
