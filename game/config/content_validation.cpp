// Configuration checks: catalogue indexes and names, level list, sound list.
#include "game/config/content_validation.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <string_view>

#include "game/config/coins_stats_scriptable.h"

namespace {

std::string Item(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

// 2.5 -> "2.5", 0 -> "0".
std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string Entries(size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

std::string ListName(NodeType type) {
  switch (type) {
    case NodeType::Cook: return "cooks";
    case NodeType::Ingredient: return "ingredients";
    case NodeType::Tool: return "tools";
    case NodeType::Plate: return "plates";
    case NodeType::Table: return "tables";
  }
  return "?";
}

class Checker {
 public:
  Checker(engine::DataErrors& errors, std::string file, const TemplateExists& templateExists)
      : errors_(errors), file_(std::move(file)), templateExists_(templateExists) {}

  void Fault(const std::string& path, const std::string& message) { errors_.Add(file_, path, message); }

  // A template field: required ones must be named; named ones must exist when the hook can tell.
  void Template(const std::string& path, const engine::TemplateRef& ref, bool required) {
    if (ref.empty()) {
      if (required) Fault(path, "missing: a template name is required here");
      return;
    }
    if (templateExists_ && !templateExists_(ref.name)) Fault(path, "no template named '" + ref.name + "'");
  }

  void Positive(const std::string& path, float value) {
    if (!(value > 0.0f)) Fault(path, Number(value) + " must be above 0");
  }

  // Index into a list of size entries, named listName in messages.
  bool InRange(const std::string& path, int index, size_t size, const std::string& listName) {
    if (index >= 0 && static_cast<size_t>(index) < size) return true;
    Fault(path, std::to_string(index) + " is outside " + listName + " (" + Entries(size) + ")");
    return false;
  }

 private:
  engine::DataErrors& errors_;
  std::string file_;
  TemplateExists templateExists_;  // may be empty: template names are then not looked up
};

void CheckForms(Checker& c, const NodesScriptable& nodes, const Node& ingredient, const std::string& path) {
  const auto& forms = ingredient.productForms;
  if (forms.empty()) {
    c.Fault(path + ".productForms", "an ingredient needs at least its raw form 0");
    return;
  }
  for (size_t f = 0; f < forms.size(); ++f) {
    const std::string at = Item(path + ".productForms", f);
    const ProductForms& form = forms[f];
    if (f > 0) {
      if (form.toolName.empty())
        c.Fault(at + ".toolName", "missing: every form after the raw one is made by a tool");
      else if (!nodes.FindTool(form.toolName))
        c.Fault(at + ".toolName", "no tool named '" + form.toolName + "' in tools");
    }
    if (form.enteringIndex != -1) c.InRange(at + ".enteringIndex", form.enteringIndex, forms.size(), "productForms");
    c.Template(at + ".formObject", form.formObject, false);
  }
  // Walk each form's chain back to the raw form; revisiting a form means the chain loops. Each
  // loop is reported once, at the first form found on it.
  std::set<int> inReportedLoop;
  for (size_t f = 1; f < forms.size(); ++f) {
    std::vector<int> seen;
    int g = static_cast<int>(f);
    while (g > 0 && static_cast<size_t>(g) < forms.size() && !inReportedLoop.count(g)) {
      bool again = false;
      for (int s : seen) again = again || s == g;
      if (again) {
        std::string walk;
        for (int s : seen) walk += std::to_string(s) + " -> ";
        c.Fault(Item(path + ".productForms", f) + ".enteringIndex", "the form chain loops: " + walk + std::to_string(g));
        inReportedLoop.insert(seen.begin(), seen.end());
        break;
      }
      seen.push_back(g);
      g = forms[static_cast<size_t>(g)].enteringIndex;
    }
  }
}

void CheckNodes(Checker& c, const NodesScriptable& nodes) {
  for (NodeType type : {NodeType::Cook, NodeType::Ingredient, NodeType::Tool, NodeType::Plate, NodeType::Table}) {
    const std::string list = "nodes." + ListName(type);
    const auto& records = nodes.List(type);
    std::set<std::string> names;
    for (size_t i = 0; i < records.size(); ++i) {
      const Node& node = records[i];
      const std::string path = Item(list, i);
      if (node.type != type)
        c.Fault(path + ".type", std::string(NodeTypeName(node.type)) + " does not match the list " + ListName(type) +
                                    " (expected " + std::string(NodeTypeName(type)) + ")");
      if (node.name.empty())
        c.Fault(path + ".name", "missing: every station kind needs a name");
      else if (!names.insert(node.name).second)
        c.Fault(path + ".name", "'" + node.name + "' is used twice in " + ListName(type));
      c.Template(path + ".towerPrefab", node.towerPrefab, true);
      if (type == NodeType::Cook) {
        c.Positive(path + ".speed", node.speed);
        c.Positive(path + ".spawnRate", node.spawnRate);
      }
      if (type == NodeType::Ingredient) {
        c.Positive(path + ".spawnRate", node.spawnRate);
        if (node.stockCapacity < 1) c.Fault(path + ".stockCapacity", std::to_string(node.stockCapacity) + " must be at least 1");
        CheckForms(c, nodes, node, path);
      }
      if (type == NodeType::Tool && node.productionSteps < 1)
        c.Fault(path + ".productionSteps", std::to_string(node.productionSteps) + " must be at least 1");
    }
  }
  for (size_t d = 0; d < nodes.foods.size(); ++d) {
    const FoodData& food = nodes.foods[d];
    const std::string path = Item("nodes.foods", d);
    if (food.name.empty()) c.Fault(path + ".name", "missing: every dish needs a name");
    c.Template(path + ".prefab", food.prefab, true);
    c.Positive(path + ".waitTime", food.waitTime);
    if (food.foodIngredients.empty()) c.Fault(path + ".foodIngredients", "a dish needs at least one recipe line");
    for (size_t l = 0; l < food.foodIngredients.size(); ++l) {
      const FoodIngredient& line = food.foodIngredients[l];
      const std::string at = Item(path + ".foodIngredients", l);
      if (!c.InRange(at + ".ingredientIndex", line.ingredientIndex, nodes.ingredients.size(), "ingredients")) continue;
      const Node& ingredient = nodes.ingredients[static_cast<size_t>(line.ingredientIndex)];
      c.InRange(at + ".formIndex", line.formIndex, ingredient.productForms.size(),
                "the productForms of '" + ingredient.name + "'");
    }
  }
}

}  // namespace

void ValidateCatalogue(const NodesScriptable& nodes, const std::string& file, engine::DataErrors& errors,
                       const TemplateExists& templateExists) {
  Checker c(errors, file, templateExists);
  CheckNodes(c, nodes);
  if (nodes.cooks.empty()) c.Fault("nodes.cooks", "the catalogue needs at least one cook kind");
  if (nodes.foods.empty()) c.Fault("nodes.foods", "the catalogue needs at least one dish");
}

void ValidateProperties(const Properties& properties, const std::string& file, const TemplateExists& templateExists,
                        engine::DataErrors& errors) {
  Checker c(errors, file, templateExists);
  if (properties.customerPrefabs.empty()) c.Fault("customerPrefabs", "at least one customer template is required");
  for (size_t i = 0; i < properties.customerPrefabs.size(); ++i)
    c.Template(Item("customerPrefabs", i), properties.customerPrefabs[i], true);
  c.Template("productPrefab", properties.productPrefab, true);
  c.Template("splinePrefab", properties.splinePrefab, true);
  c.Template("fx_FoodServedCoins", properties.fx_FoodServedCoins, false);
  c.Template("fx_IngredientDestroy", properties.fx_IngredientDestroy, false);
  if (properties.heartsCount < 1) c.Fault("heartsCount", std::to_string(properties.heartsCount) + " must be at least 1");
  c.Positive("coinAutoCollectDuration", properties.coinAutoCollectDuration);
  if (properties.nodeLayerMask == 0) c.Fault("nodeLayerMask", "no layer: the pointer could never pick a station");
}

void ValidateCatalogue(const Properties& properties, engine::DataErrors& errors, const std::string& file,
                       const TemplateExists& templateExists) {
  ValidateCatalogue(properties.nodes, file, errors, templateExists);
  ValidateProperties(properties, file, templateExists, errors);
}

void ValidateLevels(const LevelsScriptableStrings& levels, const std::string& file, const TemplateExists& templateExists,
                    engine::DataErrors& errors) {
  Checker c(errors, file, templateExists);
  if (levels.Levels.empty()) c.Fault("Levels", "the level list needs at least one level");
  for (size_t i = 0; i < levels.Levels.size(); ++i) {
    const auto& level = levels.Levels[i];
    const std::string path = Item("Levels", i);
    if (level.subLevels.empty()) c.Fault(path + ".subLevels", "a level needs at least one sub-level");
    if (level.rewards.size() != level.subLevels.size())
      c.Fault(path + ".rewards", std::to_string(level.rewards.size()) + " rewards for " +
                                     std::to_string(level.subLevels.size()) + " sub-levels");
    for (size_t s = 0; s < level.subLevels.size(); ++s) {
      const std::string& name = level.subLevels[s];
      if (name.empty())
        c.Fault(Item(path + ".subLevels", s), "missing: a sub-level needs a board name");
      else
        c.Template(Item(path + ".subLevels", s), engine::TemplateRef{"_Levels/" + name}, true);
    }
  }
}

void ValidateSounds(const SoundsScriptable& sounds, const std::string& file, engine::DataErrors& errors) {
  Checker c(errors, file, {});
  if (sounds.maxAudioSources < 1) c.Fault("maxAudioSources", std::to_string(sounds.maxAudioSources) + " must be at least 1");
  std::set<SoundEffectsEnum> seen;
  for (size_t i = 0; i < sounds.soundEffects.size(); ++i) {
    const SoundEffect& e = sounds.soundEffects[i];
    const std::string path = Item("soundEffects", i);
    if (e.clip.empty()) c.Fault(path + ".clip", "missing: an effect entry needs a clip");
    if (!seen.insert(e.soundEffect).second)
      c.Fault(path + ".soundEffect", "this effect has an earlier entry, which is the one played");
  }
}

void CheckConfigContent(engine::AssetDatabase& database, engine::DataErrors& errors,
                        const TemplateExists& templateExists) {
  if (auto properties = database.Load<Properties>("Properties", errors))
    ValidateCatalogue(*properties, errors, database.PathOf("Properties"), templateExists);
  if (auto levels = database.Load<LevelsScriptableStrings>("Levels", errors))
    ValidateLevels(*levels, database.PathOf("Levels"), templateExists, errors);
  if (auto coins = database.Load<CoinsStatsScriptable>("Coins", errors)) {
    const std::string file = database.PathOf("Coins");
    if (coins->rewindCost < 0) errors.Add(file, "rewindCost", "a price cannot be below 0");
    if (coins->extra3Cost < 0) errors.Add(file, "extra3Cost", "a price cannot be below 0");
    if (coins->hintCost < 0) errors.Add(file, "hintCost", "a price cannot be below 0");
    if (coins->freeHintsPerBoard < 0) errors.Add(file, "freeHintsPerBoard", "a count cannot be below 0");
    if (coins->freeHintDays < 0) errors.Add(file, "freeHintDays", "a count of days cannot be below 0");
  }
  if (auto sounds = database.Load<SoundsScriptable>("Sounds", errors)) {
    const std::string file = database.PathOf("Sounds");
    ValidateSounds(*sounds, file, errors);
    for (size_t i = 0; i < sounds->soundEffects.size(); ++i) {
      const engine::ClipRef& clip = sounds->soundEffects[i].clip;
      std::error_code ec;
      if (!clip.empty() && !std::filesystem::is_regular_file(database.contentRoot() + "/" + clip.name + ".wav", ec))
        errors.Add(file, Item("soundEffects", i) + ".clip", "no sound file " + database.contentRoot() + "/" + clip.name + ".wav");
    }
  }
  // The test-device list: {"IDs": ["device id", ...]}.
  if (const nlohmann::json* devices = database.Json("TestDevices", errors)) {
    const std::string file = database.PathOf("TestDevices");
    const auto ids = devices->is_object() ? devices->find("IDs") : devices->end();
    if (!devices->is_object() || ids == devices->end() || !ids->is_array()) {
      errors.Add(file, "IDs", "expected a list of device identifiers");
    } else {
      for (size_t i = 0; i < ids->size(); ++i)
        if (!(*ids)[i].is_string()) errors.Add(file, Item("IDs", i), "expected a string");
    }
  }
}
