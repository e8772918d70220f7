// Configuration checks: catalogue indexes and names, level list, sound list.
#include "game/config/content_validation.h"

#include <filesystem>
#include <set>
#include <string_view>

#include "engine/audio/wav_reader.h"
#include "engine/core/number_text.h"
#include "engine/core/text_file.h"
#include "game/config/coins_stats_scriptable.h"

namespace {

// Checks loaded configuration records against fixed rules and adds what breaks them to the
// caller's engine::DataErrors, carrying on after a fault so that one run can report many. The
// Validate functions that look only at records each build a Checker tied to one file name, whose
// helpers turn a field path and a value into a fault or into nothing. InRange also returns its
// verdict, so a caller can stop before it uses a bad index. CheckConfigContent drives the whole
// pass: it loads one asset after another, hands each record to its Validate function and passes
// the lookup hooks along. Sound clips are also read from disk and decoded.
std::string Item(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

// 2.5 -> "2.5", 0 -> "0".
std::string Number(float value) { return engine::NumberText(value); }

// Agrees with the count: 1 gives "1 entry", while 0 and 2 give "0 entries" and "2 entries".
std::string Entries(size_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); }

std::string ListName(NodeType type) { return std::string(NodeListName(type)); }

// Lives for one Validate call. It holds the caller's error list by reference, so that list must
// outlive it, and it keeps no verdict of its own: whether anything failed can be read only from
// the list.
class Checker {
 public:
  // The hook is copied into the member, so the temporary {} that ValidateSounds and ValidateCoins
  // pass may end with this call. The sprite hook starts empty and is set separately by
  // SetSpriteHook.
  Checker(engine::DataErrors& errors, std::string file, const TemplateExists& templateExists)
      : errors_(errors), file_(std::move(file)), templateExists_(templateExists) {}

  // The other helpers report through here, which gives every fault of one Checker the same file
  // name.
  void Fault(const std::string& path, const std::string& message) { errors_.Add(file_, path, message); }

  // A template field: required ones must be named; named ones must exist when the hook can tell.
  void Template(const std::string& path, const engine::TemplateRef& ref, bool required) {
    // An empty name is settled before the hook is asked: it is a fault for a required field and
    // fine for an optional one, and the hook never sees it.
    if (ref.empty()) {
      if (required) Fault(path, "missing: a template name is required here");
      return;
    }
    // Calling an empty std::function throws, so the hook is tested before it is called.
    if (templateExists_ && !templateExists_(ref.name)) Fault(path, "no template named '" + ref.name + "'");
  }

  // A number of seconds, world units or the like within [low, high]; above 0 when low is 0 and
  // aboveLow is set.
  void Between(const std::string& path, float value, float low, float high, bool aboveLow = false) {
    // The test asks what is allowed rather than what is forbidden, so a NaN, which fails every
    // comparison, ends up as a fault. With aboveLow the low end itself is refused: a waitTime of 0
    // reports "0 must be above 0 and at most 600", while without it a value equal to low passes.
    const bool ok = (aboveLow ? value > low : value >= low) && value <= high;
    if (!ok)
      Fault(path, aboveLow ? Number(value) + " must be above " + Number(low) + " and at most " + Number(high)
                           : Number(value) + " is outside " + Number(low) + ".." + Number(high));
  }
  // A whole number within [low, high].
  void Count(const std::string& path, int value, int low, int high) {
    // Both ends are allowed: for 1..100, the values 1 and 100 pass, 0 and 101 are faults.
    if (value < low || value > high)
      Fault(path, std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
  }
  // A colour: every channel within 0..1.
  void Colour(const std::string& path, const glm::vec4& c) {
    // The negated range test also catches a NaN channel, which "c < 0 or c > 1" would let through.
    for (int i = 0; i < 4; ++i)
      if (!(c[i] >= 0.0f && c[i] <= 1.0f)) {
        // Stops at the first bad channel, so a colour yields at most one fault even when several
        // channels are off.
        Fault(path, "every channel of a colour is within 0..1 (" + Number(c[i]) + ")");
        return;
      }
  }
  // A sprite field: required ones must be named; named ones must be drawn by the game's art.
  void Sprite(const std::string& path, const engine::SpriteRef& ref, bool required) {
    if (ref.empty()) {
      if (required) Fault(path, "missing: a sprite name is required here");
      return;
    }
    // Without a hook the name is accepted unchecked; only ValidateCatalogue sets one, so a sprite
    // check added to another Validate function would look nothing up until it does the same.
    if (spriteExists_ && !spriteExists_(ref.name)) Fault(path, "no sprite named '" + ref.name + "'");
  }
  void SetSpriteHook(const SpriteExists& hook) { spriteExists_ = hook; }

  // Index into a list of size entries, named listName in messages.
  bool InRange(const std::string& path, int index, size_t size, const std::string& listName) {
    // The sign is tested before the cast, because a negative int turned into size_t becomes a huge
    // number. An empty list has no valid index, so even 0 is a fault there.
    if (index >= 0 && static_cast<size_t>(index) < size) return true;
    Fault(path, std::to_string(index) + " is outside " + listName + " (" + Entries(size) + ")");
    return false;
  }

 private:
  engine::DataErrors& errors_;
  std::string file_;
  TemplateExists templateExists_;  // may be empty: template names are then not looked up
  SpriteExists spriteExists_;      // may be empty: sprite names are then not looked up
};

// Two passes over the forms of one ingredient: the first checks each form's own fields, the second
// follows enteringIndex from form to form to find loops. The second tolerates bad indexes, since
// the first has already reported them.
void CheckForms(Checker& c, const NodesScriptable& nodes, const Node& ingredient, const std::string& path) {
  const auto& forms = ingredient.productForms;
  if (forms.empty()) {
    c.Fault(path + ".productForms", "an ingredient needs at least its raw form 0");
    return;
  }
  for (size_t f = 0; f < forms.size(); ++f) {
    const std::string at = Item(path + ".productForms", f);
    const ProductForms& form = forms[f];
    // Form 0 is the raw one and is exempt from the tool rule, so a tool name given there is not
    // looked up.
    if (f > 0) {
      if (form.toolName.empty())
        c.Fault(at + ".toolName", "missing: every form after the raw one is made by a tool");
      else if (!nodes.FindTool(form.toolName))
        c.Fault(at + ".toolName", "no tool named '" + form.toolName + "' in tools");
    }
    // -1 is let through as an index that leads nowhere; the walk below ends on it. Any other value
    // must be a position in this same list, so with 3 forms 0, 1 and 2 pass.
    if (form.enteringIndex != -1) c.InRange(at + ".enteringIndex", form.enteringIndex, forms.size(), "productForms");
    c.Template(at + ".formObject", form.formObject, false);
    c.Sprite(at + ".formSprite", form.formSprite, false);
  }
  // Walk each form's chain back to the raw form; revisiting a form means the chain loops. Each
  // loop is reported once, at the first form found on it.
  std::set<int> inReportedLoop;
  // Starts at 1 because reaching form 0 is how a sound chain ends.
  for (size_t f = 1; f < forms.size(); ++f) {
    std::vector<int> seen;
    int g = static_cast<int>(f);
    // The walk ends at form 0, at a negative or too large index, or on a form that belongs to a
    // walk already reported. The range tests come before the lookup further down and keep it
    // within the list.
    while (g > 0 && static_cast<size_t>(g) < forms.size() && !inReportedLoop.count(g)) {
      bool again = false;
      for (int s : seen) again = again || s == g;
      if (again) {
        // Spells out the route. If form 1 enters 2 and form 2 enters 1, the walk from 1 collects 1
        // and 2, meets 1 again and reports "1 -> 2 -> 1". The walk from 2 then stops at once,
        // since both are marked.
        std::string walk;
        for (int s : seen) walk += std::to_string(s) + " -> ";
        c.Fault(Item(path + ".productForms", f) + ".enteringIndex", "the form chain loops: " + walk + std::to_string(g));
        // Marks everything on this walk, including forms that merely lead into the loop, so later
        // walks that reach any of them stay silent.
        inReportedLoop.insert(seen.begin(), seen.end());
        break;
      }
      // Recorded before moving on, so a form that enters itself is caught on the next turn: form 2
      // entering 2 gives "2 -> 2". As no form is recorded twice, the walk takes at most as many
      // steps as there are forms.
      seen.push_back(g);
      g = forms[static_cast<size_t>(g)].enteringIndex;
    }
  }
}

// Station kinds first, then dishes. Recipe lines need the ingredient list only for its sizes and
// names, so they are checked even if the ingredients themselves have faults.
void CheckNodes(Checker& c, const NodesScriptable& nodes) {
  for (NodeType type : {NodeType::Cook, NodeType::Ingredient, NodeType::Tool, NodeType::Plate, NodeType::Table}) {
    const std::string list = "nodes." + ListName(type);
    const auto& records = nodes.List(type);
    // A fresh set for each list: two tools may not share a name, but a tool and a plate may.
    std::set<std::string> names;
    for (size_t i = 0; i < records.size(); ++i) {
      const Node& node = records[i];
      const std::string path = Item(list, i);
      // A mismatch does not end the checks of the record. The tests below go by the list it stands
      // in, not by its own type field, so a record in the cook list is held to the cook rules
      // whatever it says it is.
      if (node.type != type)
        c.Fault(path + ".type", std::string(NodeTypeName(node.type)) + " does not match the list " + ListName(type) +
                                    " (expected " + std::string(NodeTypeName(type)) + ")");
      if (node.name.empty())
        c.Fault(path + ".name", "missing: every station kind needs a name");
      else if (!names.insert(node.name).second)
        c.Fault(path + ".name", "'" + node.name + "' is used twice in " + ListName(type));
      c.Template(path + ".towerPrefab", node.towerPrefab, true);
      c.Colour(path + ".color", node.color);
      if (type == NodeType::Cook) {
        // Speed must be above 0, whereas spawnRate may equal its lower bound of 0.05 seconds.
        c.Between(path + ".speed", node.speed, 0.0f, bounds::kMaxSpeed, true);
        c.Between(path + ".spawnRate", node.spawnRate, bounds::kMinInterval, bounds::kMaxInterval);
        c.Count(path + ".maxPower", node.maxPower, 1, bounds::kMaxPower);
      }
      if (type == NodeType::Ingredient) {
        c.Between(path + ".spawnRate", node.spawnRate, bounds::kMinInterval, bounds::kMaxInterval);
        c.Count(path + ".maxPower", node.maxPower, 1, bounds::kMaxPower);
        c.Count(path + ".stockCapacity", node.stockCapacity, 1, bounds::kMaxCount);
        CheckForms(c, nodes, node, path);
      }
      if (type == NodeType::Tool) {
        c.Count(path + ".productionSteps", node.productionSteps, 1, bounds::kMaxCount);
        c.Sprite(path + ".toolSprite", node.toolSprite, false);
      }
    }
  }
  for (size_t d = 0; d < nodes.foods.size(); ++d) {
    const FoodData& food = nodes.foods[d];
    const std::string path = Item("nodes.foods", d);
    if (food.name.empty()) c.Fault(path + ".name", "missing: every dish needs a name");
    c.Template(path + ".prefab", food.prefab, true);
    c.Sprite(path + ".sprite", food.sprite, false);
    c.Count(path + ".price", food.price, 0, bounds::kMaxCoins);
    c.Between(path + ".waitTime", food.waitTime, 0.0f, bounds::kMaxWait, true);
    c.Colour(path + ".color", food.color);
    if (food.foodIngredients.empty()) c.Fault(path + ".foodIngredients", "a dish needs at least one recipe line");
    for (size_t l = 0; l < food.foodIngredients.size(); ++l) {
      const FoodIngredient& line = food.foodIngredients[l];
      const std::string at = Item(path + ".foodIngredients", l);
      // A bad ingredient index skips the rest of the line: the next statement indexes the list
      // with it, and without an ingredient there is no form list to compare formIndex with.
      if (!c.InRange(at + ".ingredientIndex", line.ingredientIndex, nodes.ingredients.size(), "ingredients")) continue;
      const Node& ingredient = nodes.ingredients[static_cast<size_t>(line.ingredientIndex)];
      // Unlike enteringIndex, -1 is not accepted here: a recipe line has to name an actual form,
      // so for an ingredient with two forms only 0 and 1 pass.
      c.InRange(at + ".formIndex", line.formIndex, ingredient.productForms.size(),
                "the productForms of '" + ingredient.name + "'");
    }
  }
}

}  // namespace

// The sprite hook has to be set before CheckNodes runs, or its sprite names would go unchecked.
void ValidateCatalogue(const NodesScriptable& nodes, const std::string& file, engine::DataErrors& errors,
                       const TemplateExists& templateExists, const SpriteExists& spriteExists) {
  Checker c(errors, file, templateExists);
  c.SetSpriteHook(spriteExists);
  CheckNodes(c, nodes);
  // CheckNodes simply loops over what is there and finds nothing wrong with an empty list, so
  // emptiness is tested separately, for cooks and dishes.
  if (nodes.cooks.empty()) c.Fault("nodes.cooks", "the catalogue needs at least one cook kind");
  if (nodes.foods.empty()) c.Fault("nodes.foods", "the catalogue needs at least one dish");
}

// Takes no sprite hook, as none of the fields checked here is a sprite.
void ValidateProperties(const Properties& properties, const std::string& file, const TemplateExists& templateExists,
                        engine::DataErrors& errors) {
  Checker c(errors, file, templateExists);
  if (properties.customerPrefabs.empty()) c.Fault("customerPrefabs", "at least one customer template is required");
  for (size_t i = 0; i < properties.customerPrefabs.size(); ++i)
    c.Template(Item("customerPrefabs", i), properties.customerPrefabs[i], true);
  c.Template("productPrefab", properties.productPrefab, true);
  c.Template("splinePrefab", properties.splinePrefab, true);
  // The two effect templates are optional: left empty they pass, but a name that is given must
  // exist.
  c.Template("fx_FoodServedCoins", properties.fx_FoodServedCoins, false);
  c.Template("fx_IngredientDestroy", properties.fx_IngredientDestroy, false);
  c.Count("heartsCount", properties.heartsCount, 1, bounds::kMaxHearts);
  c.Between("coinAutoCollectDuration", properties.coinAutoCollectDuration, 0.0f, bounds::kMaxWait, true);
  // The offset may be negative, so the queue can run to either side; the bound limits its size to
  // 10 units.
  c.Between("customerLineOffsetX", properties.customerLineOffsetX, -bounds::kMaxSpacing, bounds::kMaxSpacing);
  c.Between("durationBetweenCustomersToSeat", properties.durationBetweenCustomersToSeat, 0.0f, bounds::kMaxPause);
  c.Between("durationBetweenCustomersInLine", properties.durationBetweenCustomersInLine, 0.0f, bounds::kMaxPause);
  c.Between("customerAlarmStartSeconds", properties.customerAlarmStartSeconds, 0.0f, bounds::kMaxWait);
  // Zero is accepted here, unlike a dish's waitTime, which must be above 0.
  c.Between("customerWaitTime", properties.customerWaitTime, 0.0f, bounds::kMaxWait);
  c.Count("showCookBookHintUntilLevel", properties.showCookBookHintUntilLevel, 0, bounds::kMaxLevels);
  c.Count("constantReward", properties.constantReward, 0, bounds::kMaxCoins);
  c.Count("startingCoin", properties.startingCoin, 0, bounds::kMaxCoins);
  c.Colour("lineBlockedColor", properties.lineBlockedColor);
  c.Colour("lineUnblockedColor", properties.lineUnblockedColor);
  if (properties.nodeLayerMask == 0) c.Fault("nodeLayerMask", "no layer: the pointer could never pick a station");
  if (properties.cutLayer == 0) c.Fault("cutLayer", "no layer: a swipe could never cut a line");
  if (properties.coinLayer == 0) c.Fault("coinLayer", "no layer: a tap could never collect a coin");
  // A link for other people: a web address the board's fragment can follow.
  const std::string& address = properties.shareAddress;
  // rfind with position 0 can match only at the very start, so this is a prefix test; it is
  // case-sensitive, and capitals in the scheme do not match. An empty address passes the condition
  // below, which makes the setting optional.
  const bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
  if (!address.empty() && (!web || address.find_first_of("#? \t\n") != std::string::npos))
    c.Fault("shareAddress", "\"" + address + "\" is no web address a board link can follow (http:// or https://, no '#', '?' or spaces)");
}

// Same name as the catalogue-only check, told apart by its first argument; the order of errors and
// file differs between the two. Passing properties.nodes picks the other overload, so this does
// not call itself.
void ValidateCatalogue(const Properties& properties, engine::DataErrors& errors, const std::string& file,
                       const TemplateExists& templateExists, const SpriteExists& spriteExists) {
  ValidateCatalogue(properties.nodes, file, errors, templateExists, spriteExists);
  ValidateProperties(properties, file, templateExists, errors);
}

void ValidateLevels(const LevelsScriptableStrings& levels, const std::string& file, const TemplateExists& templateExists,
                    engine::DataErrors& errors) {
  Checker c(errors, file, templateExists);
  if (levels.Levels.empty()) c.Fault("Levels", "the level list needs at least one level");
  for (size_t i = 0; i < levels.Levels.size(); ++i) {
    const auto& level = levels.Levels[i];
    // Paths grow from the outside in and count from 0: a fault in the first reward of the third
    // level reads "Levels[2].rewards[0]".
    const std::string path = Item("Levels", i);
    if (level.subLevels.empty()) c.Fault(path + ".subLevels", "a level needs at least one sub-level");
    // Only the lengths are compared, as one fault per level. The two loops below each run over
    // their own list, so unequal lengths cannot lead them past an end.
    if (level.rewards.size() != level.subLevels.size())
      c.Fault(path + ".rewards", std::to_string(level.rewards.size()) + " rewards for " +
                                     std::to_string(level.subLevels.size()) + " sub-levels");
    for (size_t r = 0; r < level.rewards.size(); ++r)
      c.Count(Item(path + ".rewards", r), level.rewards[r], 0, bounds::kMaxCoins);
    for (size_t s = 0; s < level.subLevels.size(); ++s) {
      const std::string& name = level.subLevels[s];
      // The empty name is caught before the prefix is added: "_Levels/" alone is not empty, so
      // Template would not see it as missing.
      if (name.empty())
        c.Fault(Item(path + ".subLevels", s), "missing: a sub-level needs a board name");
      else
        c.Template(Item(path + ".subLevels", s), engine::TemplateRef{"_Levels/" + name}, true);
    }
  }
}

void ValidateSounds(const SoundsScriptable& sounds, const std::string& file, engine::DataErrors& errors) {
  // A sound list holds no template fields, so the template hook stays empty.
  Checker c(errors, file, {});
  c.Count("maxAudioSources", sounds.maxAudioSources, 1, bounds::kMaxVoices);
  std::set<SoundEffectsEnum> seen;
  for (size_t i = 0; i < sounds.soundEffects.size(); ++i) {
    const SoundEffect& e = sounds.soundEffects[i];
    const std::string path = Item("soundEffects", i);
    if (e.clip.empty()) c.Fault(path + ".clip", "missing: an effect entry needs a clip");
    // The first entry of an effect goes into the set unreported; each further one fails to insert
    // and is reported at its own index. With entries A, B, A the fault is on soundEffects[2].
    if (!seen.insert(e.soundEffect).second)
      c.Fault(path + ".soundEffect", "this effect has an earlier entry, which is the one played");
  }
}

// Zero is allowed for every field, so a booster can be free and the free hints can be switched
// off.
void ValidateCoins(const CoinsStatsScriptable& coins, const std::string& file, engine::DataErrors& errors) {
  Checker c(errors, file, {});
  c.Count("rewindCost", coins.rewindCost, 0, bounds::kMaxCoins);
  c.Count("extra3Cost", coins.extra3Cost, 0, bounds::kMaxCoins);
  c.Count("levelReward", coins.levelReward, 0, bounds::kMaxCoins);
  c.Count("hintCost", coins.hintCost, 0, bounds::kMaxCoins);
  c.Count("freeHintsPerBoard", coins.freeHintsPerBoard, 0, bounds::kMaxCount);
  c.Count("freeHintDays", coins.freeHintDays, 0, bounds::kMaxLevels);
}

void ValidateSoundFiles(const SoundsScriptable& sounds, const std::string& contentRoot, const std::string& file,
                        engine::DataErrors& errors) {
  // One clip at a time, ending at its first fault. A missing file is reported against the sound
  // list, where the name is written; an unreadable or undecodable one against the wav itself, with
  // the list's field in brackets.
  auto check = [&](const std::string& path, const engine::ClipRef& clip) {
    std::error_code ec;
    const std::string wav = contentRoot + "/" + clip.name + ".wav";
    // An empty clip is passed over: ValidateSounds reports it for effect entries, and an empty
    // progressSound is accepted.
    if (clip.empty()) return;
    // A name containing ".." is refused before the disk is asked. The error_code form of exists
    // does not throw on a file system error but returns false, so such a file counts as missing.
    if (clip.name.find("..") != std::string::npos || !std::filesystem::exists(wav, ec)) {
      errors.Add(file, path, "no sound file " + wav);
      return;
    }
    // Has to come before the read, since reading a device or pipe could block or never end.
    if (!std::filesystem::is_regular_file(wav, ec)) {  // a device, a folder: never read
      errors.Add(wav, "sound", "is not a plain file (" + path + " of " + file + ")");
      return;
    }
    // Read as the game reads it (with the size cap of every file read), and decoded.
    std::vector<uint8_t> bytes;
    // An empty reason means the clip passed; each step below runs only if it has not failed yet.
    std::string reason;
    if (engine::ReadFileInto(wav, bytes) != engine::FileFault::None) reason = "it cannot be read whole";
    else if (engine::DecodeWav(bytes, wav, &reason).empty() && reason.empty()) reason = "it holds no sound";
    if (!reason.empty()) errors.Add(wav, "sound", "does not decode: " + reason + " (" + path + " of " + file + ")");
  };
  check("progressSound", sounds.progressSound);
  for (size_t i = 0; i < sounds.soundEffects.size(); ++i) check(Item("soundEffects", i) + ".clip", sounds.soundEffects[i].clip);
}

// The assets are independent: when one does not load, its checks are skipped and the next is still
// tried. Each load is given errors as well, so load faults and content faults end up in one list.
void CheckConfigContent(engine::AssetDatabase& database, engine::DataErrors& errors,
                        const TemplateExists& templateExists, const SpriteExists& spriteExists) {
  if (auto properties = database.Load<Properties>("Properties", errors))
    ValidateCatalogue(*properties, errors, database.PathOf("Properties"), templateExists, spriteExists);
  if (auto levels = database.Load<LevelsScriptableStrings>("Levels", errors))
    ValidateLevels(*levels, database.PathOf("Levels"), templateExists, errors);
  if (auto coins = database.Load<CoinsStatsScriptable>("Coins", errors)) ValidateCoins(*coins, database.PathOf("Coins"), errors);
  // Entries are checked before files, so the list's own faults come ahead of those of the wav
  // files.
  if (auto sounds = database.Load<SoundsScriptable>("Sounds", errors)) {
    ValidateSounds(*sounds, database.PathOf("Sounds"), errors);
    ValidateSoundFiles(*sounds, database.contentRoot(), database.PathOf("Sounds"), errors);
  }
  // The test-device list: {"IDs": ["device id", ...]}.
  if (const nlohmann::json* devices = database.Json("TestDevices", errors)) {
    const std::string file = database.PathOf("TestDevices");
    const auto ids = devices->is_object() ? devices->find("IDs") : devices->end();
    // The order matters: ids may be dereferenced only after it is known not to be end(). An empty
    // list of identifiers passes.
    if (!devices->is_object() || ids == devices->end() || !ids->is_array()) {
      errors.Add(file, "IDs", "expected a list of device identifiers");
    } else {
      for (size_t i = 0; i < ids->size(); ++i)
        if (!(*ids)[i].is_string()) errors.Add(file, Item("IDs", i), "expected a string");
    }
  }
}
