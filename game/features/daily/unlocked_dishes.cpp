// Reads the Level fields of the campaign's board templates up to the reached level.
#include "game/features/daily/unlocked_dishes.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/templates/template_library.h"
#include "game/config/levels_scriptable_strings.h"

// Loads each board's template up to the reached level and gathers the integers of its Level
// components' two order lists into a set, which gives the ascending order and drops repeats. A
// list that is absent or not an array adds nothing.
std::vector<int> UnlockedDishes(const LevelsScriptableStrings& levels, int levelIndex, engine::DataErrors& errors) {
  std::set<int> dishes;
  // With 5 levels, index 9 stops at 4. An empty list or a negative index makes last negative, so
  // the loop never runs and the result is empty.
  const int last = std::min(levelIndex, static_cast<int>(levels.Levels.size()) - 1);
  for (int l = 0; l <= last; ++l) {
    for (const std::string& board : levels.Levels[static_cast<size_t>(l)].subLevels) {
      const nlohmann::json* root = engine::TemplateLibrary::Get().Load("_Levels/" + board, errors);
      if (!root || !root->contains("components") || !(*root)["components"].is_array()) continue;
      for (const nlohmann::json& component : (*root)["components"]) {
        if (component.value("type", "") != "Level" || !component.contains("fields")) continue;
        for (const char* list : {"forcedOrderIndexes", "possibleOrderIndexes"}) {
          const nlohmann::json& fields = component["fields"];
          if (!fields.contains(list) || !fields[list].is_array()) continue;
          for (const nlohmann::json& dish : fields[list])
            if (dish.is_number_integer()) dishes.insert(dish.get<int>());
        }
      }
    }
  }
  return {dishes.begin(), dishes.end()};
}
