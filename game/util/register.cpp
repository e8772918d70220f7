// Registration of the small scene components (see register.h).
#include "game/util/register.h"

#include "engine/templates/component_registry.h"
#include "game/util/arrow_controller.h"
#include "game/util/destroy_game_object.h"
#include "game/util/disabler.h"
#include "game/util/look_at_camera.h"
#include "game/util/object_tester.h"
#include "game/util/particle_system_player.h"

// Registers the utility component types with the shared registry, each under a string equal to its
// class name. A new utility component needs its header included above and its own line here to be
// registered with them.
void RegisterUtilComponents() {
  auto& registry = engine::ComponentRegistry::Get();
  registry.Register<LookAtCamera>("LookAtCamera");
  registry.Register<ArrowController>("ArrowController");
  registry.Register<Disabler>("Disabler");
  registry.Register<ObjectTester>("ObjectTester");
  registry.Register<DestroyGameObject>("DestroyGameObject");
  registry.Register<ParticleSystemPlayer>("ParticleSystemPlayer");
}
