// Loading configuration from files: the shipped content is clean, and each malformed fixture
// gives exactly its one fault line (file and field path), never a crash.
#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "game/config/coins_stats_scriptable.h"
#include "game/config/content_validation.h"
#include "game/config/level_data.h"
#include "game/config/level_targets.h"
#include "game/config/levels_scriptable.h"
#include "game/config/product_info.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"

namespace {

// Runs asset loading and the content validators against small folders under this root, one folder
// for each kind of fault, and then against the real content folder. Loading and checking append to
// the same DataErrors list, so the tests judge a whole load by comparing the lines of that list.
// Read leaves the asset files out and hands JSON text straight to the VisitFields of a record. The
// paths are relative, so the outcome depends on the working directory.
const std::string kBad = "tests/fixtures/content_bad/";

// Loads one asset of a content folder the way the game does and checks it.
void LoadAndCheck(engine::AssetDatabase& db, const std::string& asset, engine::DataErrors& errors) {
  // The validator runs only when Load gives a record, so after a failed load the list holds just
  // what Load itself reported.
  if (asset == "Properties") {
    if (auto p = db.Load<Properties>(asset, errors)) ValidateCatalogue(*p, errors, db.PathOf(asset));
  } else if (asset == "Levels") {
    // The empty braces take the place of the template name hook that a later test passes, so no
    // hook is supplied for board names here.
    if (auto l = db.Load<LevelsScriptableStrings>(asset, errors)) ValidateLevels(*l, db.PathOf(asset), {}, errors);
  } else if (asset == "Sounds") {
    if (auto s = db.Load<SoundsScriptable>(asset, errors)) ValidateSounds(*s, db.PathOf(asset), errors);
  } else {
    // FAIL returns from this function only, which is why it has to be void; the calling test
    // carries on after it.
    FAIL() << "no check for " << asset;
  }
}

TEST(ConfigContent, MalformedFilesGiveOneLineWithFileAndField) {
  struct Case {
    const char* folder;
    const char* asset;
    // Holds the text after the folder; the test puts the root, the folder and a slash in front
    // before comparing.
    std::string line;
  };
  // The text must match in full, wording included. In form_chain_loop, form 1 enters from 2 and
  // form 2 from 1, so the message spells out 1 -> 2 -> 1. A missing asset still gets a path, with
  // (file) where a field path would be.
  const Case cases[] = {
      {"broken_json", "Levels",
       "Levels.json: line 3, column 41: syntax error while parsing object - unexpected string literal; expected '}'"},
      {"wrong_type", "Properties", "Properties.json: nodes.tools[1].productionSteps: expected a whole number"},
      {"unknown_field", "Sounds", "Sounds.json: maxAudioSource: unknown field"},
      {"index_out_of_range", "Properties",
       "Properties.json: nodes.foods[0].foodIngredients[0].ingredientIndex: 7 is outside ingredients (1 entry)"},
      {"form_chain_loop", "Properties",
       "Properties.json: nodes.ingredients[0].productForms[1].enteringIndex: the form chain loops: 1 -> 2 -> 1"},
      {"unknown_tool", "Properties",
       "Properties.json: nodes.ingredients[0].productForms[2].toolName: no tool named 'Grill' in tools"},
      {"type_mismatch", "Properties",
       "Properties.json: nodes.tools[1].type: Plate does not match the list tools (expected Tool)"},
      {"missing_asset", "Properties", "Properties.json: (file): no asset named 'Properties'"},
  };
  for (const Case& c : cases) {
    // A fresh database and error list for each case keep one folder's assets and lines out of the
    // next one's count.
    engine::AssetDatabase db;
    db.SetContentRoot(kBad + c.folder);
    engine::DataErrors errors;
    LoadAndCheck(db, c.asset, errors);
    const std::vector<std::string> lines = errors.lines();
    // Has to be an ASSERT, because lines[0] is read next and an empty list has no such element. It
    // also ends the test, leaving the remaining folders unchecked.
    ASSERT_EQ(lines.size(), 1u) << c.folder << (lines.empty() ? "" : ": " + lines[0]);
    EXPECT_EQ(lines[0], kBad + c.folder + "/" + c.line);
  }

  // The small catalogue the Properties cases start from is itself clean.
  engine::AssetDatabase db;
  db.SetContentRoot(kBad + "control");
  engine::DataErrors errors;
  LoadAndCheck(db, "Properties", errors);
  // The message after << is evaluated only when the expectation fails, so lines()[0] is not
  // reached on an empty list.
  EXPECT_TRUE(errors.ok()) << errors.lines()[0];
}

TEST(ConfigContent, TemplateNamesAreCheckedThroughTheHook) {
  engine::AssetDatabase db;
  db.SetContentRoot(kBad + "control");
  engine::DataErrors errors;
  auto p = db.Load<Properties>("Properties", errors);
  ASSERT_TRUE(p);
  // The hook answers false for one name only. Both tools use that name, so two lines are expected,
  // in list order. "P.json" is just the label that starts each line.
  ValidateCatalogue(*p, errors, "P.json", [](const std::string& name) { return name != "Towers/ToolTower"; });
  EXPECT_EQ(errors.lines(), (std::vector<std::string>{"P.json: nodes.tools[0].towerPrefab: no template named 'Towers/ToolTower'",
                                                      "P.json: nodes.tools[1].towerPrefab: no template named 'Towers/ToolTower'"}));

  LevelsScriptableStrings levels;
  // Two sub-levels share one reward, which gives the count fault. The hook accepts
  // "_Levels/Day1_1" while the record says "Day1_1", so the validator must add the prefix itself.
  // The empty second name is reported as missing, not as an unknown template.
  levels.Levels.push_back({{"Day1_1", ""}, {5}});
  engine::DataErrors levelErrors;
  ValidateLevels(levels, "L.json", [](const std::string& name) { return name == "_Levels/Day1_1"; }, levelErrors);
  EXPECT_EQ(levelErrors.lines(), (std::vector<std::string>{"L.json: Levels[0].rewards: 1 rewards for 2 sub-levels",
                                                           "L.json: Levels[0].subLevels[1]: missing: a sub-level needs a board name"}));
}

TEST(ConfigContent, ShippedContentLoadsWithoutFaults) {
  engine::AssetDatabase db;
  db.SetContentRoot("content");
  engine::DataErrors errors;
  CheckConfigContent(db, errors);
  EXPECT_TRUE(errors.ok()) << errors.lines()[0];

  auto p = db.Load<Properties>("Properties", errors);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->heartsCount, 3);
  // Both layer fields hold bit masks, not layer numbers: layer 8 is stored as 256 and layer 10 as
  // 1024.
  EXPECT_EQ(p->nodeLayerMask, 1u << 8);
  EXPECT_EQ(p->cutLayer, 1u << 10);
  EXPECT_GE(p->nodes.tools.size(), 2u);
  EXPECT_NE(p->nodes.cooks[0].speed, p->nodes.cooks[1].speed);
  // FindTool gives null for an unknown name, so this line relies on the shipped catalogue having a
  // Knife.
  EXPECT_EQ(p->nodes.FindTool("Knife")->type, NodeType::Tool);
  EXPECT_FLOAT_EQ(p->lineBlockedColor.a, 1.0f);

  auto levels = db.Load<LevelsScriptableStrings>("Levels", errors);
  ASSERT_TRUE(levels);
  ASSERT_GE(levels->Levels[0].subLevels.size(), 2u);
  EXPECT_EQ(levels->Levels[0].subLevels[0], "Day1_1");
  auto sounds = db.Load<SoundsScriptable>("Sounds", errors);
  // Checks the asset before asking it for a clip, and stops the test before the next line follows
  // a null clip.
  ASSERT_TRUE(sounds && sounds->ClipFor(SoundEffectsEnum::Lose));
  EXPECT_EQ(sounds->ClipFor(SoundEffectsEnum::Lose)->name, "sounds/Lose");
  EXPECT_TRUE(errors.ok());
}

// Reads fields of a record from JSON text the way the asset database does.
template <class T>
T Read(const std::string& text, engine::DataErrors& errors) {
  const nlohmann::json json = nlohmann::json::parse(text);
  engine::TemplateIds none;
  // "Dev.json" becomes the file part of each error line, and the empty string is the path prefix,
  // so a fault at the top level reads "Dev.json: type: ...".
  engine::JsonFieldReader reader(json, "Dev.json", "", none, errors);
  T record;
  record.VisitFields(reader);
  // Comes after VisitFields, since a field counts as unknown only once the record has named the
  // ones it reads.
  reader.ReportUnknown();
  return record;
}

TEST(ConfigContent, DevelopmentLevelDataReadsPairsEnumsAndReferences) {
  engine::DataErrors errors;
  LevelData level = Read<LevelData>(R"({ "gridSize": [3, 2], "flatGridElements": [ { "value": "m", "colorIndex": 1 } ] })", errors);
  EXPECT_EQ(level.gridSize, glm::ivec2(3, 2));
  ASSERT_EQ(level.flatGridElements.size(), 1u);
  EXPECT_EQ(level.flatGridElements[0].value, "m");
  // The JSON text does not mention this field, so it keeps the default of the record.
  EXPECT_EQ(level.elementStringValue, " ");

  const Target target = Read<Target>(R"({ "type": "blocker", "index": 2, "count": 5 })", errors);
  EXPECT_EQ(target.type, TargetType::blocker);
  const ForcedMoves moves = Read<ForcedMoves>(R"({ "clickPosition": [1, 2], "dragPosition": [3, 4] })", errors);
  EXPECT_EQ(moves.dragPosition, glm::ivec2(3, 4));
  const ProductInfo info = Read<ProductInfo>(R"({ "type": "Plate", "productIndex": 1 })", errors);
  EXPECT_EQ(info.type, NodeType::Plate);

  // Must come before the next Read, which looks up the asset "Levels" under this root.
  engine::AssetDatabase::Get().SetContentRoot("content");  // references resolve through the shared database
  const LevelsScriptable byTemplate = Read<LevelsScriptable>(
      R"({ "Levels": [ { "levelName": "Day1", "subLevels": ["_Levels/Day1_1"], "rewards": [10] } ],
           "TargetStringLevelsScriptable": "Levels" })", errors);
  EXPECT_EQ(byTemplate.Levels[0].subLevels[0], engine::TemplateRef{"_Levels/Day1_1"});
  ASSERT_TRUE(byTemplate.TargetStringLevelsScriptable);
  EXPECT_FALSE(byTemplate.TargetStringLevelsScriptable->Levels.empty());
  EXPECT_TRUE(errors.ok()) << errors.lines()[0];

  // The list was found empty just above, so the one bad enum name accounts for the whole of it.
  Read<Target>(R"({ "type": "mushrooms" })", errors);
  EXPECT_EQ(errors.lines(), std::vector<std::string>{"Dev.json: type: 'mushrooms' is not one of mushroom, blocker"});
}

}  // namespace
