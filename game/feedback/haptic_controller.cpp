// Haptic presets with a cooldown on the game clock, honouring the player's haptics switch.
#include "game/feedback/haptic_controller.h"

#include "engine/time/clock.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"

namespace {

constexpr float kClockTolerance = 1e-5f;  // seconds

bool HapticsSwitchedOff() {
  Game* game = Game::Instance.get();
  return game && game->playerConfiguration.enableHaptics == 0;
}

}  // namespace

void HapticController::VisitFields(engine::FieldVisitor& v) { BRIGADE_FIELD(v, hapticCooldown); }

void HapticController::Start() { lastHapticTime = engine::clock().time() - hapticCooldown; }

void HapticController::PlayHapticFeedback(engine::HapticPreset preset) {
  if (HapticsSwitchedOff()) return;
  const float now = engine::clock().time();
  // A request exactly one cooldown later plays; the tolerance absorbs float rounding of the clock.
  if (now - lastHapticTime < hapticCooldown - kClockTolerance) return;
  GameServices::Get().haptics().Play(preset);
  lastHapticTime = engine::clock().time();
}

void HapticController::PlayDirect(engine::HapticPreset preset) {
  if (HapticsSwitchedOff()) return;
  GameServices::Get().haptics().Play(preset);
}
