// A small restaurant for the service tests: a scene with a walkable floor, a board (Level with
// its holders and queue points), tables built in code, a catalogue of three dishes and fast test
// customers from tests/game/service/fixtures/templates. Game runs with the scene's own board.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/ui/register_ui.h"
#include "engine/world/nav_components.h"
#include "engine/world/world.h"
#include "game/board/elements.h"
#include "game/board/level.h"
#include "game/board/mechanics.h"
#include "game/board/register.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/service/customer.h"
#include "game/service/service_components.h"
#include "game/stations/table_tower.h"

namespace service_test {

// Builds a small playable restaurant in code and steps it by hand. Options carries the numbers a
// test cares about; MakeBoard turns them into tuning, a dish catalogue, a floor and a board, and
// AddTable then hangs tables on that board. The order matters: MakeBoard first, then AddTable, and
// both before the first Step, which starts the level. The clock, the template library and Game's
// static members are shared by the whole process, so each test sets them up and puts them back.
struct Options {
  int customerCount = 0;
  // Dish indexes given to customers in spawn order; once they are used up, dishes are drawn from
  // the possible ones.
  std::vector<int> forced;
  std::vector<int> possible{0};
  // The length also sets the size of the catalogue: one dish is made per entry, so the dish
  // indexes above must stay below it.
  std::vector<float> waitTimes{30.0f, 30.0f, 30.0f};  // per dish
  int hearts = 3;
  float seatGap = 0.5f;
  float lineGap = 0.25f;
  float alarmSeconds = 5.0f;
};

// A derived fixture that overrides SetUp must call this one first, since making a board needs the
// scene and the registered components.
class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an earlier test may have left, such as a time scale of 0.
    engine::clock().Reset();
    engine::RegisterWorldComponents();
    engine::RegisterUiComponents();
    RegisterBoardComponents();
    RegisterServiceComponents();
    // A relative path, so the tests must run from the folder that contains "tests". The cache is
    // cleared with each change of root, so that templates loaded from the other root are not
    // reused.
    engine::TemplateLibrary::Get().SetContentRoot("tests/game/service/fixtures");
    engine::TemplateLibrary::Get().ClearCache();
    scene = std::make_unique<engine::Scene>();
    engine::Scene::SetActive(scene.get());
    engine::InstallWorldServices(*scene);
    // A fixed seed makes the random draws the same in each run.
    Game::SetSeed(7);
  }
  void TearDown() override {
    // The scene goes first, while the properties its components work with still exist.
    scene.reset();
    Game::properties.reset();
    Game::useSceneLevel = false;
    Game::state = GameState::pause;
    engine::TemplateLibrary::Get().SetContentRoot("content");
    engine::TemplateLibrary::Get().ClearCache();
  }

  // Tuning and a catalogue of three dishes (one ingredient each, so waiters carry them).
  void MakeProperties(const Options& o) {
    auto p = std::make_shared<Properties>();
    NodesScriptable* nodes = &p->nodes;
    nodes->tables.resize(1);
    nodes->ingredients.resize(1);
    nodes->ingredients[0].productForms.resize(1);
    for (size_t i = 0; i < o.waitTimes.size(); ++i) {
      FoodData dish;
      dish.name = "Dish" + std::to_string(i);
      dish.price = static_cast<int>(i) + 5;
      dish.waitTime = o.waitTimes[i];
      dish.foodIngredients.push_back({0, 0});
      // The position in this list is the dish index used by orders: wait times {30, 0.3, 30} make
      // dish 1 the impatient one.
      nodes->foods.push_back(dish);
    }
    p->customerPrefabs = {engine::TemplateRef{"Customers/Guest"}};
    p->customerLineOffsetX = 1.0f;
    p->durationBetweenCustomersToSeat = o.seatGap;
    p->durationBetweenCustomersInLine = o.lineGap;
    p->customerAlarmStartSeconds = o.alarmSeconds;
    p->heartsCount = o.hearts;
    p->coinAutoCollectDuration = 10.0f;
    Game::properties = p;
  }

  // Game (using the scene's board), floor and a board whose Level starts on the next Step.
  void MakeBoard(const Options& o) {
    // Tuning and the scene-board switch are set before the Game component is created.
    MakeProperties(o);
    Game::useSceneLevel = true;
    scene->BeginConstruction();
    engine::GameObject* gameObject = scene->CreateObject("Game");
    game = gameObject->AddComponent<Game>();
    game->levelsAsset.clear();
    game->coinsAsset.clear();
    scene->EndConstruction(gameObject);

    engine::GameObject* floor = scene->CreateObject("Floor");
    auto* surface = floor->AddComponent<engine::NavMeshSurface>();
    // The walkable square must contain the line start at (10, -10), the exit at (-20, -20) and the
    // tables near the origin; a point moved beyond 30 would be off the floor.
    surface->min = {-30.0f, -30.0f};
    surface->max = {30.0f, 30.0f};

    // The board stays under construction until its fields, holders and queue points are all
    // linked, so the level does not start half wired.
    scene->BeginConstruction();
    board = scene->CreateObject("Board");
    level = board->AddComponent<Level>();
    level->customerCount = o.customerCount;
    level->forcedOrderIndexes = o.forced;
    level->possibleOrderIndexes = o.possible;
    engine::GameObject* parts = scene->CreateObject("Parts", board);
    auto* elements = parts->AddComponent<Elements>();
    auto* mechanics = parts->AddComponent<Mechanics>();
    elements->customersHolder = scene->CreateObject("Customers", board);
    elements->waitersHolder = scene->CreateObject("Waiters", board);
    engine::GameObject* start = scene->CreateObject("LineStart", board);
    start->transform().SetPosition({10.0f, 0.0f, -10.0f});
    engine::GameObject* exit = scene->CreateObject("Exit", board);
    exit->transform().SetPosition({-20.0f, 0.0f, -20.0f});
    mechanics->customerLineStartPosition = start;
    mechanics->customerLineLeavePosition = exit;
    scene->EndConstruction(board);
  }

  // A table of `seats` seats near the origin, listed by the level (before its first Step).
  TableTower* AddTable(int seats, glm::vec3 at = {0.0f, 0.0f, 0.0f}) {
    // The table becomes a child of the board, so calling this before MakeBoard would use null
    // pointers.
    engine::GameObject* object = scene->CreateObject("Table", board);
    object->transform().SetPosition(at);
    auto* table = object->AddComponent<TableTower>();
    engine::GameObject* holder = scene->CreateObject("Seats", object);
    for (int i = 0; i < seats; ++i) {
      engine::GameObject* marker = scene->CreateObject("Seat", holder);
      // Seats stand 1.5 apart along x, starting at -1: three seats are at -1, 0.5 and 2 from the
      // table's centre.
      marker->transform().SetLocalPosition({static_cast<float>(i) * 1.5f - 1.0f, 0.0f, 0.0f});
    }
    engine::GameObject* serve = scene->CreateObject("Serve", object);
    serve->transform().SetLocalPosition({0.0f, 0.0f, 1.5f});
    table->seatPositionsHolder = holder;
    table->waiterServePosition = serve;
    // Called once the seat markers and the serving spot are attached.
    table->Set(NodeType::Table, 0, false);
    level->tableTowers.push_back(table);
    return table;
  }

  void Step(float dt = 0.05f) { scene->Step(dt); }
  void Run(float seconds, float dt = 0.05f) {
    // The small slack absorbs rounding in the summed time, so 0.25 s gives five frames and not a
    // sixth. A time that is not a multiple of dt is rounded up to a whole frame.
    for (float t = 0; t < seconds - 1e-4f; t += dt) Step(dt);
  }
  // Steps until at least `count` customers sent to seats all sit (at most `limit` seconds).
  void RunUntilSeated(size_t count = 1, float limit = 5.0f) {
    for (float t = 0; t < limit; t += 0.05f) {
      size_t sitting = 0;
      for (auto& c : level->customersAtTable)
        if (c && c->stage == CustomerStages::sitting) ++sitting;
      // The list also holds customers still walking to their seats, so both conditions are needed:
      // enough are sitting, and nobody is on the way. The check comes before the Step, so a board
      // already settled does not move on.
      if (sitting >= count && sitting == level->customersAtTable.size()) return;
      Step();
    }
    // This marks the test as failed but does not end it, so tests check the list's size before
    // indexing into it.
    ADD_FAILURE() << "customers did not sit within " << limit << " s";
  }
  // Empty references are skipped, so the result can be shorter than the list.
  static std::vector<int> Dishes(const std::vector<engine::Ref<Customer>>& list) {
    std::vector<int> out;
    for (auto& c : list)
      if (c) out.push_back(c->foodIndex);
    return out;
  }

  // Owns the objects behind the raw pointers below, which are invalid once TearDown resets it.
  std::unique_ptr<engine::Scene> scene;
  Game* game = nullptr;
  engine::GameObject* board = nullptr;
  Level* level = nullptr;
};

}  // namespace service_test
