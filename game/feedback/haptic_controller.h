// Haptic feedback for the board: requests that may come in quick succession go through
// PlayHapticFeedback and its cooldown on the game clock; one-off requests use PlayDirect.
// Both stay silent while the player has switched haptics off. Relies on engine/device/haptics.h
// through GameServices and on engine::clock().
#pragma once

#include "engine/device/haptics.h"
#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"

class HapticController : public engine::Component {
 public:
  BRIGADE_COMPONENT(HapticController)

  float hapticCooldown = 0.1f;  // least game time (s) between two presets played through here
  float lastHapticTime = 0.0f;  // game clock of the last one

  // Plays preset unless the last one played here is less than hapticCooldown ago.
  void PlayHapticFeedback(engine::HapticPreset preset);
  // A one-off preset: no cooldown, and it does not move lastHapticTime.
  static void PlayDirect(engine::HapticPreset preset = engine::HapticPreset::LightImpact);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};
