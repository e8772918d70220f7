// Start-up services of a build without platform SDKs: both report after an optional delay.
#include "game/startup/startup_sdk.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/time/clock.h"

// Raises two start-up events from a timer. Awake lets environment variables override the
// reportDelay and silent fields; Update then adds up real time until the delay has passed and
// raises both events once, ads first.
void StartupSdk::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, settings);
  BRIGADE_FIELD(v, reportDelay);
  BRIGADE_FIELD(v, silent);
}

void StartupSdk::Awake() {
  if (const char* delay = std::getenv("BRIGADE_SDK_DELAY"); delay && *delay) {
    char* end = nullptr;
    const float seconds = std::strtof(delay, &end);
    // When strtof reads no number it leaves end at delay, so "abc" is refused, and so is "-1".
    if (end != delay && seconds >= 0.0f)
      reportDelay = seconds;
    else
      engine::log::Warning(std::string("startup: BRIGADE_SDK_DELAY \"") + delay + "\" is not a number of seconds; ignored");
  }
  if (const char* quiet = std::getenv("BRIGADE_SDK_SILENT"); quiet && std::strcmp(quiet, "1") == 0) silent = true;
}

void StartupSdk::Update() {
  if (reported_ || silent) return;
  elapsed_ += engine::clock().unscaledDeltaTime();
  if (elapsed_ < reportDelay) return;
  reported_ = true;
  onAdsInitialized.Invoke();
  onCoreInitialized.Invoke();
}
