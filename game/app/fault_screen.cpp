// The start-up fault screen: a scene of its own holding the fault notice.
#include "game/app/fault_screen.h"

#include "engine/ui/ui_input.h"
#include "engine/world/world.h"
#include "game/flow/fault_notice.h"

std::unique_ptr<engine::Scene> BuildFaultScene(const engine::DataErrors& faults) {
  auto scene = std::make_unique<engine::Scene>("Fault");
  engine::Scene::SetActive(scene.get());
  engine::InstallWorldServices(*scene);
  engine::UiInput::Install(*scene, *scene->GetService<engine::Pointer>());
  ShowFaultNotice(*scene, kFaultScreenTitle, faults,
                  "Reinstall the game, or mend the file named above (brigade-sim validate lists every fault).", false);
  return scene;
}
