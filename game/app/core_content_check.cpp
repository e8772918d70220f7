// Core content: the configuration assets, then the scene built where nothing wakes, and the
// values of the scene's Game that point into the level list.
#include "game/app/core_content_check.h"

#include <algorithm>
#include <map>

#include "engine/assets/asset_database.h"
#include "engine/assets/json_parse.h"
#include "engine/core/text_file.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/art/icons.h"
#include "game/config/content_validation.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/flow/game.h"

namespace {

// Checks the start-up files and collects their faults in one list. CheckCoreContent registers the
// component types, validates the two configuration assets, builds the scene in a scratch Scene
// through CheckScene, and stores the result in a map shared through Cache. Callers get a reference
// into that map, which stays valid until ForgetCoreContentCheck clears it.
std::map<std::string, engine::DataErrors>& Cache() {
  static std::map<std::string, engine::DataErrors> cache;
  return cache;
}

}  // namespace

void CheckScene(const std::string& sceneName, engine::DataErrors& errors) {
  auto& library = engine::TemplateLibrary::Get();
  const std::string file = library.contentRoot() + "/scenes/" + sceneName + ".json";
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) {
    errors.Add(file, "(file)", "the scene file is missing");
    return;
  }
  std::optional<nlohmann::json> root = engine::ParseJson(*text, file, errors);
  if (!root) return;
  // The key is tested with contains before it is indexed, because indexing a non-const JSON object
  // with a missing key would insert a null.
  if (!root->is_object() || !root->contains("objects") || !(*root)["objects"].is_array()) {
    errors.Add(file, "objects", "expected a list of the scene's root objects");
    return;
  }
  engine::Scene scratch("scene check");
  scratch.BeginConstruction();  // never ended: nothing wakes
  const auto& objects = (*root)["objects"];
  // Faults are gathered rather than stopping the loop, so one pass covers all the root objects.
  for (size_t i = 0; i < objects.size(); ++i) library.InstantiateJson(scratch, objects[i], file, nullptr, errors);
  if (sceneName != "Game") return;
  Game* game = scratch.FindObjectOfType<Game>(true);
  if (!game) {
    errors.Add(file, "objects", "the game scene needs an object with the Game component");
    return;
  }
  const std::string at = game->gameObject().name + ".Game";
  auto& db = engine::AssetDatabase::Get();
  engine::DataErrors ignored;  // the level list's own faults are reported by its own check
  auto levels = db.Exists(game->levelsAsset) ? db.Load<LevelsScriptableStrings>(game->levelsAsset, ignored) : nullptr;
  if (!levels) {
    errors.Add(file, at + ".levelsAsset", "no level list named '" + game->levelsAsset + "'");
    return;
  }
  const int count = static_cast<int>(levels->Levels.size());
  // An empty list skips this test, since no index could pass it. With 10 levels, 0 to 9 are
  // accepted and 10 is reported.
  if (count > 0 && (game->levelLoopStartIndex < 0 || game->levelLoopStartIndex >= count))
    errors.Add(file, at + ".levelLoopStartIndex",
               std::to_string(game->levelLoopStartIndex) + " is outside the level list (" + std::to_string(count) + " levels)");
  // An empty coin asset name is accepted; a name that is given must exist.
  if (!game->coinsAsset.empty() && !db.Exists(game->coinsAsset))
    errors.Add(file, at + ".coinsAsset", "no coin asset named '" + game->coinsAsset + "'");
}

const engine::DataErrors& CheckCoreContent(const std::string& sceneName) {
  auto& db = engine::AssetDatabase::Get();
  const std::string key = db.contentRoot() + "|" + sceneName;
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // This has to precede CheckScene: building the scene needs the component types, and the same
  // call installs the value check for template trees.
  RegisterGameComponents();
  engine::DataErrors errors;
  auto& library = engine::TemplateLibrary::Get();
  const auto& sprites = art::SpriteNames();
  const TemplateExists templateExists = [&](const std::string& name) { return library.Exists(name); };
  // Validation runs on an asset that loaded; a null result skips it, and the later checks still
  // run.
  if (auto properties = db.Load<Properties>("Properties", errors))
    ValidateCatalogue(*properties, errors, db.PathOf("Properties"), templateExists, [&](const std::string& name) {
      return std::find(sprites.begin(), sprites.end(), name) != sprites.end();
    });
  if (auto levels = db.Load<LevelsScriptableStrings>("Levels", errors))
    ValidateLevels(*levels, db.PathOf("Levels"), templateExists, errors);
  CheckScene(sceneName, errors);
  // A session opened on another scene still has the Game scene checked, while opening Game itself
  // checks it once.
  if (sceneName != "Game") CheckScene("Game", errors);
  return cache[key] = std::move(errors);
}

void ForgetCoreContentCheck() { Cache().clear(); }
