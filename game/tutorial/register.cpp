// Registration of the tutorial's component types (see register.h).
#include "game/tutorial/register.h"

#include "engine/templates/component_registry.h"
#include "game/tutorial/speech_bubble.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"
#include "game/tutorial/world_point_to_screen_point_handler.h"

// Enters the tutorial's component types in the engine's shared registry, each under a string equal
// to its class name. The registry is held by reference, so the entries land in the shared instance
// and not in a copy.
void RegisterTutorialComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<TutorialHandler>("TutorialHandler");
  registry.Register<TutorialStep>("TutorialStep");
  registry.Register<TutorialHand>("TutorialHand");
  registry.Register<SpeechBubble>("SpeechBubble");
  registry.Register<WorldPointToScreenPointHandler>("WorldPointToScreenPointHandler");
}
