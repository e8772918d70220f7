// A small kitchen for station and worker tests: a scene with the world services, a hand-made
// catalogue, the cook pool from the shipped cook template, and helpers that build nodes with
// their stations, lay lines between them and step frames until cooks arrive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/templates/template_library.h"
#include "engine/world/colliders.h"
#include "engine/world/spline_components.h"
#include "engine/world/world.h"
#include "game/board/line.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/stations/register.h"
#include "game/stations/station_calls.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"
#include "game/workers/product.h"
#include "game/workers/register.h"

namespace kitchen {

// Catalogue: cook 0 (fast); ingredients Tomato (raw, Sliced by Knife from raw, Fried by Pan from
// Sliced) and Onion (raw only); tools Knife, Pan; dishes Salad (sliced tomato), Soup (raw onion,
// raw onion), TomatoOnion (sliced tomato, raw onion).
inline std::shared_ptr<NodesScriptable> MakeCatalogue() {
  auto c = std::make_shared<NodesScriptable>();
  Node cook;
  cook.name = "Chef";
  cook.type = NodeType::Cook;
  cook.speed = 30.0f;
  cook.maxPower = 6;
  c->cooks = {cook};
  auto form = [](std::string name, std::string tool, int entering) {
    ProductForms f;
    f.formName = name;
    f.toolName = tool;
    f.enteringIndex = entering;
    f.formSprite.name = "icons/" + name;
    return f;
  };
  Node tomato;
  tomato.name = "Tomato";
  tomato.type = NodeType::Ingredient;
  tomato.maxPower = 6;
  tomato.productForms = {form("tomato", "", -1), form("tomato_sliced", "Knife", 0), form("tomato_fried", "Pan", 1)};
  Node onion;
  onion.name = "Onion";
  onion.type = NodeType::Ingredient;
  onion.maxPower = 6;
  onion.productForms = {form("onion", "", -1)};
  c->ingredients = {tomato, onion};
  Node knife;
  knife.name = "Knife";
  knife.type = NodeType::Tool;
  Node pan;
  pan.name = "Pan";
  pan.type = NodeType::Tool;
  c->tools = {knife, pan};
  Node plate;
  plate.name = "Plate";
  plate.type = NodeType::Plate;
  c->plates = {plate};
  auto dish = [](std::string name, std::vector<FoodIngredient> lines) {
    FoodData d;
    d.name = name;
    d.foodIngredients = lines;
    return d;
  };
  c->foods = {dish("Salad", {{0, 1}}), dish("Soup", {{1, 0}, {1, 0}}), dish("TomatoOnion", {{0, 1}, {1, 0}})};
  return c;
}

class Kitchen : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::RegisterWorldComponents();
    RegisterStationsComponents();
    RegisterWorkersComponents();
    scene = std::make_unique<engine::Scene>("kitchen");
    engine::Scene::SetActive(scene.get());
    engine::InstallWorldServices(*scene);
    auto props = std::make_shared<Properties>();
    props->nodes = *MakeCatalogue();
    catalogue = &props->nodes;
    props->productPrefab.name = "Objects/Product";
    props->fx_IngredientDestroy.name = "Towers/IngredientDestroyFx";
    properties = props;
    Game::properties = props;
    hints = 0;
    station_calls::bounceCookBook = [this] { ++hints; };
    engine::GameObject* poolObject = scene->CreateObject("CookPool");
    pool = poolObject->AddComponent<CookPool>();
    Step();  // the pool makes its cooks
  }

  void TearDown() override {
    station_calls::bounceCookBook = nullptr;
    scene.reset();
    Game::properties.reset();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) scene->Step(kFrame);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A node at x with its station of type T below it; power is written before Set as the board does.
  template <class T>
  T* MakeStation(float x, NodeType type, int index, bool startActive = false, int power = -1, int stageCount = 1) {
    engine::GameObject* node = scene->CreateObject("Node" + std::to_string(nodes++));
    node->transform().SetPosition(glm::vec3(x, 0, 0));
    node->layer = 8;
    node->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    engine::GameObject* station = scene->CreateObject("Station", node);
    T* tower = station->AddComponent<T>();
    if constexpr (requires { tower->power; })
      if (power >= 0) tower->power = power;
    if constexpr (requires { tower->stages; })
      for (int k = 0; k < stageCount; ++k) tower->stages.push_back(scene->CreateObject("Stage", station));
    if constexpr (requires { tower->powerText; }) tower->powerText = Label(station, "Power");
    if constexpr (requires { tower->capacityText; }) {
      tower->capacityHolder = scene->CreateObject("Capacity", station);
      tower->capacityText = Label(tower->capacityHolder.get(), "CapacityText");
    }
    tower->Set(type, index, startActive);
    return tower;
  }

  engine::Text* Label(engine::GameObject* parent, const std::string& name) {
    return scene->CreateObject(name, parent)->AddComponent<engine::Text>();
  }

  Line* Connect(Tower* from, Tower* to) {
    engine::GameObject* obj = scene->CreateObject("Line");
    auto* spline = obj->AddComponent<engine::SplineComputer>();
    spline->SetPoints({from->transform().position(), to->transform().position()});
    Line* line = obj->AddComponent<Line>();
    line->splineComputer = spline;
    line->Connect(from, to);
    return line;
  }

  // A product of ingredient i in form f, not yet carried.
  Product* MakeProduct(int ingredient, int form) {
    engine::GameObject* obj = engine::TemplateLibrary::Get().Instantiate(*scene, "Objects/Product", nullptr);
    Product* p = obj->GetComponent<Product>();
    p->Init(&catalogue->ingredients[static_cast<size_t>(ingredient)], form);
    return p;
  }

  // Sends one cook of kind 0 down line (with product, if given) and steps until it is back in the pool.
  void Deliver(Line* line, Product* product = nullptr) {
    Cook* cook = pool->GetCook();
    ASSERT_NE(cook, nullptr);
    cook->Init(0, line, product);
    engine::Ref<Cook> ref(cook);
    for (int i = 0; i < 120 && ref->gameObject().activeSelf(); ++i) Step();
    ASSERT_FALSE(ref->gameObject().activeSelf()) << "the cook never arrived";
  }

  int Travelling() const {
    int n = 0;
    for (Cook* c : pool->cooks()) n += c->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  int Effects() const {
    int n = 0;
    for (engine::Transform* t : scene->rootTransforms())
      n += (t->gameObject().name == "fx_IngredientDestroy" && !t->gameObject().destroyed()) ? 1 : 0;
    return n;
  }
  // Cooks travelling on a line, with their products.
  static std::vector<Cook*> CooksOn(Line* line) { return line->gameObject().GetComponentsInChildren<Cook>(false); }

  std::unique_ptr<engine::Scene> scene;
  NodesScriptable* catalogue = nullptr;  // inside properties
  std::shared_ptr<Properties> properties;
  CookPool* pool = nullptr;
  int hints = 0;
  int nodes = 0;
};

}  // namespace kitchen
