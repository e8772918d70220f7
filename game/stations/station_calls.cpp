// Outside links of the producing stations (see station_calls.h).
#include "game/stations/station_calls.h"

#include "game/workers/product.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/flow/catalogue_lookup.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/service/hud_calls.h"

namespace station_calls {

// Answers the stations' questions by reading the static Game::properties and Game::Instance afresh
// on each call, so nothing is cached here and the only state is this replaceable hook. Catalogue
// and MakeProduct both start from Tuning and give null when it does, while PlayerLevelIndex goes
// through the controller instead.
std::function<void()> bounceCookBook = [] { service_hud::BounceCookBook(); };

const Properties* Tuning() { return Game::properties.get(); }

// The result points into the Properties record itself, so it must not be kept longer than that
// record lives.
const NodesScriptable* Catalogue() {
  const Properties* p = Tuning();
  return p ? &p->nodes : nullptr;
}

const Node* CookKind(int index) { return catalogue::StationRecord(NodeType::Cook, index, "cook"); }

int PlayerLevelIndex() {
  Game* game = Game::Instance.get();
  return game ? game->playerConfiguration.levelIndex : 0;
}

engine::GameObject* SpawnEffect(engine::Scene& scene, const std::string& name, const glm::vec3& position) {
  if (name.empty()) return nullptr;
  engine::GameObject* fx = engine::TemplateLibrary::Get().Instantiate(scene, name, nullptr);
  if (fx) {
    fx->transform().SetPosition(position);
    // glm's quaternion constructor takes w first, so these numbers are the identity rotation.
    fx->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  return fx;
}

Product* MakeProduct(engine::Scene& scene, const Node* kind, int formIndex, const std::string& who) {
  const Properties* tuning = Tuning();
  if (!tuning) return nullptr;
  engine::GameObject* obj = engine::TemplateLibrary::Get().Instantiate(scene, tuning->productPrefab.name, nullptr);
  Product* product = obj ? obj->GetComponent<Product>() : nullptr;
  if (!product) {
    engine::log::Warning(who + ": productPrefab '" + tuning->productPrefab.name + "' makes no Product");
    // The object was already instantiated into the scene, so it has to be destroyed here or it
    // would stay there with no owner.
    if (obj) engine::Destroy(obj);
    return nullptr;
  }
  product->Init(kind, formIndex);
  return product;
}

}  // namespace station_calls
