// The loading scene: waits for the start-up services and the logos, then opens the game scene.
#include "game/startup/custom_loading.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

// Holds back the game scene until a set of pending waits is empty. Awake drops the two service
// waits when the scene has no StartupSdk and otherwise subscribes to its events. Each report, and
// the end of the logos, erases one entry through Remove, which then lets TryLoadScene test the
// set. Start copies the splash settings and may begin a time-out and a background load. The
// time-out bypasses the set and goes straight to ActualLoadScene.
void CustomLoading::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, forcedTimeout);
  BRIGADE_FIELD(v, forvedTimeoutSeconds);
}

// StartupSdk raises each event once, in its first Update if there is no delay, so a listener added
// later would miss it and that wait would stay pending.
void CustomLoading::Awake() {
  sdk_ = scene().FindObjectOfType<StartupSdk>(true);
  if (StartupSdk* sdk = sdk_.get()) {
    sdk->onCoreInitialized.AddListener(engine::Callback<>::Bind(this, &CustomLoading::OnQuobeCoreInitialized));
    sdk->onAdsInitialized.AddListener(engine::Callback<>::Bind(this, &CustomLoading::OnMaxLoaded));
  } else {
    // No start-up services in this scene: nothing to wait for but the logos.
    _awaitables.erase(Awaitables::Max);
    _awaitables.erase(Awaitables::Quobe);
  }
}

void CustomLoading::OnDestroy() {
  if (StartupSdk* sdk = sdk_.get()) {
    sdk->onCoreInitialized.RemoveListener(engine::Callback<>::Bind(this, &CustomLoading::OnQuobeCoreInitialized));
    sdk->onAdsInitialized.RemoveListener(engine::Callback<>::Bind(this, &CustomLoading::OnMaxLoaded));
  }
}

void CustomLoading::Start() { StartRoutine(StartRoutineBody()); }

engine::Routine CustomLoading::StartRoutineBody() {
  if (StartupSdk* sdk = sdk_.get()) settings_ = sdk->settings;
  if (forcedTimeout) timeoutRoutine_ = StartRoutine(TimeoutRoutine());
  if (settings_.useAsyncLoading) {
    co_await engine::WaitSeconds(0.1f);
    StartLoadSceneAsync();
  }
}

engine::Routine CustomLoading::TimeoutRoutine() {
  co_await engine::WaitSeconds(forvedTimeoutSeconds);
  ActualLoadScene();
}

void CustomLoading::StartLoadSceneAsync() {
  if (asyncLoading) return;
  asyncLoading = SceneRequests::LoadSceneAsync(FirstSceneIndex);
}

void CustomLoading::Remove(Awaitables a) {
  _awaitables.erase(a);
  TryLoadScene();
}

void CustomLoading::OnMaxLoaded() {
  engine::log::Info("OnMaxSdkInitialized");
  if (StartupSdk* sdk = sdk_.get())
    sdk->onAdsInitialized.RemoveListener(engine::Callback<>::Bind(this, &CustomLoading::OnMaxLoaded));
  Remove(Awaitables::Max);
}

void CustomLoading::OnQuobeCoreInitialized() {
  if (StartupSdk* sdk = sdk_.get())
    sdk->onCoreInitialized.RemoveListener(engine::Callback<>::Bind(this, &CustomLoading::OnQuobeCoreInitialized));
  Remove(Awaitables::Quobe);
}

void CustomLoading::StartSecondLogo() {
  if (settings_.useSecondLogo)
    StartRoutine(SecondLogoRoutine());
  else
    Remove(Awaitables::Logos);
}

// Adds up scaled frame time, unlike the first logo's real-time wait. With a length of 1.5 and
// frames of 0.5 s, elapsed goes 0.5, 1.0, 1.5 and the wait ends.
engine::Routine CustomLoading::SecondLogoRoutine() {
  float elapsed = 0.0f;
  while (elapsed < settings_.secondLogoLength) {
    co_await engine::EndOfFrame();
    elapsed += engine::clock().deltaTime();
    // An end-of-frame wait resumes in the same frame it was asked in; move on a frame first.
    co_await engine::NextFrame();
  }
  Remove(Awaitables::Logos);
}

void CustomLoading::TryLoadScene() {
  if (!_awaitables.empty()) return;
  // A time-out left running could ask for the scene a second time.
  if (timeoutRoutine_.running()) StopRoutine(timeoutRoutine_);
  ActualLoadScene();
}

void CustomLoading::ActualLoadScene() {
  engine::log::Info("LOADING NEXT SCENE");
  ++loadCount_;
  // When the waits end before the background load has begun, asyncLoading is still null and the
  // scene is loaded directly.
  if (settings_.useAsyncLoading && asyncLoading) {
    asyncLoading->allowSceneActivation = true;
  } else {
    SceneRequests::LoadScene(FirstSceneIndex);
  }
}
