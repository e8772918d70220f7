// Component types of the feedback services, registered by name for templates and scenes.
#include "game/feedback/register.h"

#include "engine/templates/component_registry.h"
#include "engine/ui/selectable.h"
#include "game/feedback/analytics_manager.h"
#include "game/feedback/haptic_controller.h"
#include "game/feedback/sound_manager.h"

void RegisterFeedbackComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<SoundManager>("SoundManager");
  registry.Register<HapticController>("HapticController");
  registry.Register<Tarvo::AnalyticsManager>("AnalyticsManager");
  // Every button of the interface clicks audibly.
  engine::Selectable::SetClickFeedback([] { SoundManager::Play(SoundEffectsEnum::Press); });
}
