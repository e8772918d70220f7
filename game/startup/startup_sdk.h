// The start-up services of the platform (the publisher core and the ads service) and the
// publisher's splash settings. This build has no such services, so they report started on the
// first frame; BRIGADE_SDK_DELAY=<seconds> delays both reports (real time) and
// BRIGADE_SDK_SILENT=1 keeps them from ever reporting, to exercise the loading time-out.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"

// The publisher's splash settings, read once by the loading scene.
struct SplashSettings {
  bool useAsyncLoading = false;
  bool useSecondLogo = true;
  float secondLogoLength = 1.5f;  // seconds

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, useAsyncLoading);
    BRIGADE_FIELD(v, useSecondLogo);
    BRIGADE_FIELD(v, secondLogoLength);
  }
};

class StartupSdk : public engine::Component {
 public:
  BRIGADE_COMPONENT(StartupSdk)

  SplashSettings settings;
  float reportDelay = 0.0f;  // seconds of real time before both services report
  bool silent = false;       // never report

  engine::Event<> onCoreInitialized;  // the publisher core has started
  engine::Event<> onAdsInitialized;   // the ads service has started

  [[nodiscard]] bool reported() const { return reported_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;  // reads the environment settings
  void Update() override;

 private:
  float elapsed_ = 0.0f;
  bool reported_ = false;
};
