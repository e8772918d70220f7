// CookPool: pre-created cooks, hand-out in list order, growth by one, return.
#include "game/workers/cook_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/workers/cook.h"

// Lends cooks from one list, with each cook's active flag as the only mark of whether it is busy.
// Start fills the list with inactive cooks, GetCook activates one and ReturnCook deactivates it.
// CreateCook adds to the same list, so a cook made on demand is reused like the first ones.
engine::Ref<CookPool> CookPool::Instance;

void CookPool::Awake() { Instance = this; }

void CookPool::OnDestroy() {
  // A newer pool may have taken Instance over in Awake; an older one going away must leave it
  // alone.
  if (Instance.get() == this) Instance.reset();
}

void CookPool::Start() {
  for (int i = 0; i < initialPoolSize; ++i) {
    Cook* cook = CreateCook();
    // A template that fails once is not tried again here, so one warning is logged instead of one
    // per cook.
    if (!cook) return;
    cook->gameObject().SetActive(false);
  }
}

Cook* CookPool::CreateCook() {
  engine::GameObject* obj = engine::TemplateLibrary::Get().Instantiate(scene(), cookPrefab, &gameObject());
  Cook* cook = obj ? obj->GetComponent<Cook>() : nullptr;
  if (!cook) {
    engine::log::Warning("CookPool: template '" + cookPrefab + "' does not make a Cook");
    if (obj) engine::Destroy(obj);
    return nullptr;
  }
  pool.push_back(cook);
  return cook;
}

Cook* CookPool::GetCook() {
  // The loop below dereferences each entry unchecked, so dead references must go first.
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [](const engine::Ref<Cook>& c) { return !c || c->gameObject().destroyed(); }),
             pool.end());
  for (auto& ref : pool) {
    Cook* cook = ref.get();
    if (!cook->gameObject().activeSelf()) {  // idle cooks are switched off themselves
      cook->gameObject().SetActive(true);
      return cook;
    }
  }
  return CreateCook();
}

void CookPool::ReturnCook(Cook& cook) {
  cook.ResetForPool();
  cook.transform().SetParent(&transform(), false);
  cook.transform().SetLocalPosition(glm::vec3(0.0f));
  cook.gameObject().SetActive(false);
}

std::vector<Cook*> CookPool::cooks() const {
  std::vector<Cook*> out;
  for (auto& ref : pool)
    if (Cook* c = ref.get()) out.push_back(c);
  return out;
}
