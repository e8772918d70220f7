// The loading scene's controller: opens the game scene (build index 1) once the ads service and
// the publisher core have reported and the logo sequence is over, or when the optional
// time-out runs out. Relies on StartupSdk (in the same scene) and SceneRequests.
#pragma once

#include <set>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/templates/component_registry.h"
#include "game/flow/scene_loader.h"
#include "game/startup/awaitables.h"
#include "game/startup/startup_sdk.h"

class CustomLoading : public engine::Component {
 public:
  BRIGADE_COMPONENT(CustomLoading)

  static constexpr int FirstSceneIndex = 1;

  bool forcedTimeout = false;
  float forvedTimeoutSeconds = 10.0f;
  AsyncSceneLoad* asyncLoading = nullptr;  // empty until a background load begins

  // The first logo is done: run the second one, or end the logo wait.
  void StartSecondLogo();
  void TryLoadScene();
  void ActualLoadScene();
  void StartLoadSceneAsync();

  // Waits still pending.
  [[nodiscard]] const std::set<Awaitables>& awaitables() const { return _awaitables; }
  // Times the game scene was asked for (1 at most, unless something is wrong).
  [[nodiscard]] int loadCount() const { return loadCount_; }
  [[nodiscard]] bool timeoutRunning() const { return timeoutRoutine_.running(); }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnQuobeCoreInitialized();
  void OnMaxLoaded();
  void Remove(Awaitables a);
  engine::Routine StartRoutineBody();
  engine::Routine TimeoutRoutine();
  engine::Routine SecondLogoRoutine();

  engine::Ref<StartupSdk> sdk_;
  SplashSettings settings_;
  engine::RoutineHandle timeoutRoutine_;
  std::set<Awaitables> _awaitables{Awaitables::Max, Awaitables::Quobe, Awaitables::Logos};
  int loadCount_ = 0;
};
