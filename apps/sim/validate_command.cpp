// Checks every data asset and template of a content folder: syntax and types through the
// loaders, then the indexes and names the game trusts at run time. Prints one line per fault
// and a last line "content ok: N templates, M boards" or "content: K faults"; exit 0 or 2.
#include "apps/sim/validate_command.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/board/level.h"
#include "game/board/node_controller.h"
#include "game/config/coins_stats_scriptable.h"
#include "game/config/content_validation.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_step.h"

namespace {

// The catalogue list that holds each station type's records.
const char* const kListNames[] = {"cooks", "ingredients", "tools", "plates", "tables"};

std::string PathOf(engine::GameObject& o) {
  std::string path = o.name;
  for (auto* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

// Every station node of a board names a record that exists.
void CheckBoard(engine::GameObject& root, const NodesScriptable* nodes, const std::string& file,
                engine::DataErrors& errors) {
  if (!nodes) return;
  for (auto* node : root.GetComponentsInChildren<NodeController>(true)) {
    const auto& list = nodes->List(node->type);
    if (node->productIndex < 0 || static_cast<size_t>(node->productIndex) >= list.size()) {
      errors.Add(file, PathOf(node->gameObject()) + ".NodeController.productIndex",
                 std::to_string(node->productIndex) + " is outside " + kListNames[static_cast<int>(node->type)] + " (" +
                     std::to_string(list.size()) + " entries)");
      continue;
    }
    const Node& record = list[static_cast<size_t>(node->productIndex)];
    if (record.towerPrefab.empty() || !engine::TemplateLibrary::Get().Exists(record.towerPrefab.name))
      errors.Add(file, PathOf(node->gameObject()) + ".NodeController.productIndex",
                 "the record " + record.name + " has no station template '" + record.towerPrefab.name + "'");
  }
}

// A tutorial's steps that wait for the board stand for its tutorial pairs one by one: the two
// counts must agree, or a pair would never be asked for (or a step never be performed).
void CheckTutorial(engine::GameObject& root, const std::string& file, engine::DataErrors& errors) {
  const Level* level = root.GetComponent<Level>();
  if (!level) return;
  const size_t pairs = level->tutorialNodes.size();
  const TutorialHandler* handler = root.GetComponentInChildren<TutorialHandler>(true);
  if (!handler) {
    if (pairs > 0)
      errors.Add(file, "Level.tutorialNodes",
                 std::to_string(pairs) + " pairs, but the board has no tutorial (TutorialHandler) to ask for them");
    return;
  }
  // Counted from the steps holder: a checked tree never awakes, so the handler has not collected.
  size_t waiting = 0;
  if (const engine::GameObject* holder = handler->stepsHolder.get())
    for (engine::Transform* child : holder->transform().children())
      if (const auto* step = child->gameObject().GetComponent<TutorialStep>(); step && step->WaitsForBoard()) ++waiting;
  if (waiting != pairs)
    errors.Add(file, "Level.tutorialNodes",
               std::to_string(pairs) + " pairs, but the tutorial has " + std::to_string(waiting) +
                   " steps that wait for the board (dontPause without dontForce); they go one for one");
}

}  // namespace

int ValidateCommand(int argc, char** argv) {
  std::string root = "content";
  for (int i = 0; i < argc; ++i)
    if (!std::strcmp(argv[i], "--content") && i + 1 < argc) root = argv[++i];
  engine::log::SetEcho(false);
  auto& db = engine::AssetDatabase::Get();
  auto& templates = engine::TemplateLibrary::Get();
  db.SetContentRoot(root);
  templates.SetContentRoot(root);
  RegisterGameComponents();

  engine::DataErrors errors;
  auto exists = [&](const std::string& name) { return templates.Exists(name); };
  auto properties = db.Load<Properties>("Properties", errors);
  const NodesScriptable* nodes = nullptr;
  if (properties) {
    ValidateProperties(*properties, db.PathOf("Properties"), exists, errors);
    nodes = &properties->nodes;
    ValidateCatalogue(*nodes, db.PathOf("Properties"), errors);
  }
  if (auto levels = db.Load<LevelsScriptableStrings>("Levels", errors))
    ValidateLevels(*levels, db.PathOf("Levels"), exists, errors);
  db.Load<SoundsScriptable>("Sounds", errors);
  db.Load<CoinsStatsScriptable>("Coins", errors);

  int boards = 0;
  const auto names = templates.List();
  for (const auto& name : names) {
    engine::Scene scratch("validate");
    engine::GameObject* root = templates.Check(scratch, name, errors);
    if (name.rfind("_Levels/", 0) == 0) {
      ++boards;
      if (root) {
        CheckBoard(*root, nodes, templates.PathOf(name), errors);
        CheckTutorial(*root, templates.PathOf(name), errors);
      }
    }
  }
  for (const auto& line : errors.lines()) std::printf("%s\n", line.c_str());
  if (errors.ok()) {
    std::printf("content ok: %zu templates, %d boards\n", names.size(), boards);
    return 0;
  }
  std::printf("content: %zu faults\n", errors.count());
  return 2;
}
