// Checks every data asset and template of a content folder: syntax and types through the
// loaders, then the indexes and names the game trusts at run time. Prints one line per fault
// and a last line "content ok: N templates, M boards" or "content: K faults"; exit 0 or 2.
#include "apps/sim/validate_command.h"

#include <algorithm>
#include <set>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>
#include <string>

#include "game/config/levels_scriptable_strings.h"
#include "game/model/star_rules.h"
#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/app/core_content_check.h"
#include "game/app/register_game_components.h"
#include "game/art/icons.h"
#include "game/board/board_check.h"
#include "game/config/coins_stats_scriptable.h"
#include "game/config/content_validation.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"
#include "game/model/star_rules.h"
#include "game/service/input_script.h"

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
  const auto& spriteNames = art::SpriteNames();
  auto sprite = [&](const std::string& name) {
    return std::find(spriteNames.begin(), spriteNames.end(), name) != spriteNames.end();
  };
  CheckConfigContent(db, errors, exists, sprite);
  // The stars' thresholds (a board named in them must be in the level list).
  if (auto stars = db.Load<StarRules>("Stars", errors)) {
    ValidateStarRules(*stars, db.PathOf("Stars"), errors);
    auto levels = db.Load<LevelsScriptableStrings>("Levels", errors);
    for (size_t i = 0; levels && i < stars->boards.size(); ++i) {
      bool listed = false;
      for (const auto& level : levels->Levels)
        for (const std::string& board : level.subLevels) listed = listed || board == stars->boards[i].board;
      if (!listed)
        errors.Add(db.PathOf("Stars"), "boards[" + std::to_string(i) + "].board",
                   "\"" + stars->boards[i].board + "\" is not a board of the level list");
    }
  }
  auto properties = db.Load<Properties>("Properties", errors);

  // The player's boards (those of the level list) must also show every station on a phone.
  std::set<std::string> listed;
  if (auto levels = db.Load<LevelsScriptableStrings>("Levels", errors))
    for (const auto& level : levels->Levels) listed.insert(level.subLevels.begin(), level.subLevels.end());
  int boards = 0;
  const auto names = templates.List();
  for (const auto& name : names) {
    engine::Scene scratch("validate");
    engine::GameObject* root = templates.Check(scratch, name, errors);
    if (name.rfind("_Levels/", 0) == 0) {
      ++boards;
      if (root) board::CheckBoard(*root, properties.get(), templates.PathOf(name), errors);
      if (root && listed.count(name.substr(8))) board::CheckStationsInView(*root, templates.PathOf(name), errors);
    }
  }
  // The scenes, and the input scripts shipped with the content (content/scripts/*.txt).
  std::error_code ec;
  std::vector<std::string> scenes;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/scenes", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  for (const std::string& scene : scenes) CheckScene(scene, errors);
  std::vector<std::string> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(root + "/scripts", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") scripts.push_back(entry.path().string());
  std::sort(scripts.begin(), scripts.end());
  for (const std::string& script : scripts) InputScript::Load(script, errors);

  for (const auto& line : errors.lines()) std::printf("%s\n", line.c_str());
  if (errors.ok()) {
    std::printf("content ok: %zu templates, %d boards\n", names.size(), boards);
    return 0;
  }
  std::printf("content: %zu faults\n", errors.count());
  return 2;
}
