// World services and registration.
#include "engine/world/world.h"

#include "engine/fx/particle_system.h"
#include "engine/input/pointer.h"
#include "engine/ui/register_ui.h"
#include "engine/world/camera_component.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/nav_components.h"
#include "engine/world/physics_scene.h"
#include "engine/world/spline_components.h"
#include "engine/world/tweens.h"

namespace engine {

// Equips a scene with its shared services and fills the component registry with the engine's
// types. Installing comes before anything that fetches the Pointer service, as the fault screen
// does straight afterwards; registering comes before scene files are built from type names.
void InstallWorldServices(Scene& scene) {
  if (!scene.GetService<Pointer>()) {
    // The presence test guards the hook as well as the service: calling this again on the same
    // scene does not run BeginFrame twice a frame. The lambda refers to the service itself, not to
    // a local copy.
    Pointer& p = scene.AddService(std::make_unique<Pointer>());
    scene.AddHook(Scene::Phase::Input, [&p] { p.BeginFrame(); });
  }
  PhysicsScene::Of(scene);
  Tweens(scene);
}

void RegisterWorldComponents() {
  auto& r = ComponentRegistry::Get();
  r.Register<SphereCollider>("SphereCollider");
  r.Register<BoxCollider>("BoxCollider");
  r.Register<CapsuleCollider>("CapsuleCollider");
  r.Register<PathCollider>("PathCollider");
  r.Register<NavMeshSurface>("NavMeshSurface");
  r.Register<NavMeshObstacle>("NavMeshObstacle");
  r.Register<NavMeshAgent>("NavMeshAgent");
  r.Register<SplineComputer>("SplineComputer");
  r.Register<SplineFollower>("SplineFollower");
  r.Register<PathGenerator>("PathGenerator");
  r.Register<CameraComponent>("CameraComponent");
  r.Register<ParticleSystem>("ParticleSystem");
  r.Register<MeshRenderer>("MeshRenderer");
  RegisterUiComponents();
}

}  // namespace engine
