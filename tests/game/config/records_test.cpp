// Construction defaults of the records and the catalogue lookups the other systems rely on.
#include <gtest/gtest.h>

#include "game/config/coins_stats_scriptable.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"

namespace {

// Builds a small catalogue in memory and asks it for records, tools and product forms, without
// loading files. Ingredient, Form and Tool make the entries, and Catalogue joins them so that a
// form's enteringIndex points at another form of the same ingredient and its toolName at an entry
// in tools. The lookups answer with pointers into the catalogue or with form indexes; null, -1 or
// an empty list means nothing was found.
Node Ingredient(const std::string& name, std::vector<ProductForms> forms) {
  Node n;
  n.name = name;
  n.type = NodeType::Ingredient;
  n.productForms = std::move(forms);
  return n;
}

// enteringIndex is the form the tool takes in, and the position in the list is the form it makes.
// Form("Pan", 1) at position 2 turns form 1 into form 2.
ProductForms Form(const std::string& toolName, int enteringIndex) {
  ProductForms f;
  f.toolName = toolName;
  f.enteringIndex = enteringIndex;
  return f;
}

Node Tool(const std::string& name, int steps) {
  Node n;
  n.name = name;
  n.type = NodeType::Tool;
  n.productionSteps = steps;
  return n;
}

// Tomato: raw, sliced. Meat: raw, grilled. Potato: raw, sliced, fried (from sliced), and a
// "mashed" form nothing makes (enteringIndex -1).
NodesScriptable Catalogue() {
  NodesScriptable c;
  // Two default cooks are enough for the index checks; foods stay empty, so Food(0) has nothing to
  // return.
  c.cooks.resize(2);
  c.ingredients.push_back(Ingredient("Tomato", {Form("", -1), Form("Knife", 0)}));
  c.ingredients.push_back(Ingredient("Meat", {Form("", -1), Form("Pan", 0)}));
  c.ingredients.push_back(
      Ingredient("Potato", {Form("", -1), Form("Knife", 0), Form("Pan", 1), Form("Masher", -1)}));
  // The second Knife is a duplicate on purpose, to show which of the two FindTool picks.
  c.tools = {Tool("Knife", 3), Tool("Pan", 4), Tool("Masher", 2), Tool("Knife", 9)};
  return c;
}

TEST(ConfigDefaults, RecordsStartWithTheirTuningDefaults) {
  const Node node;
  EXPECT_FLOAT_EQ(node.spawnRate, 2.0f);
  EXPECT_EQ(node.productionSteps, 3);
  EXPECT_EQ(node.stockCapacity, 3);
  EXPECT_EQ(node.type, NodeType::Cook);
  EXPECT_EQ(ProductForms{}.enteringIndex, -1);

  const Properties p;
  EXPECT_EQ(p.heartsCount, 3);
  EXPECT_EQ(p.showCookBookHintUntilLevel, 6);
  EXPECT_FLOAT_EQ(p.customerAlarmStartSeconds, 15.0f);
  EXPECT_FLOAT_EQ(p.coinAutoCollectDuration, 10.0f);
  EXPECT_FLOAT_EQ(p.durationBetweenCustomersToSeat, 0.1f);
  EXPECT_EQ(p.maxFastForwardMultiplier, 8);

  const CoinsStatsScriptable coins;
  // The costs and the reward come from a default record, with no asset loaded.
  EXPECT_EQ(coins.RewindCost(), 5);
  EXPECT_EQ(coins.Extra3Cost(), 10);
  EXPECT_EQ(coins.LevelReward(), 5);

  const SoundsScriptable sounds;
  EXPECT_EQ(sounds.maxAudioSources, 20);
  EXPECT_FLOAT_EQ(sounds.progressPitchStep, 0.5f);
}

TEST(CatalogueLookups, RecordsByKindAndIndexAreNullOutsideTheList) {
  const NodesScriptable c = Catalogue();
  // Compares addresses: Get points at the entry itself, so the pointer is good only while the
  // catalogue lives and its list is not resized.
  EXPECT_EQ(c.Get(NodeType::Ingredient, 2), &c.ingredients[2]);
  EXPECT_EQ(c.Get(NodeType::Cook, 1), &c.cooks[1]);
  EXPECT_EQ(c.Get(NodeType::Cook, 2), nullptr);
  EXPECT_EQ(c.Get(NodeType::Tool, -1), nullptr);
  EXPECT_EQ(c.Get(NodeType::Plate, 0), nullptr);
  // A value outside the enum must fall through to null as well.
  EXPECT_EQ(c.Get(static_cast<NodeType>(9), 0), nullptr);
  EXPECT_EQ(c.Food(0), nullptr);
}

TEST(CatalogueLookups, ToolsFormsAndRecipeLines) {
  const NodesScriptable c = Catalogue();
  EXPECT_EQ(c.FindTool("Pan"), &c.tools[1]);
  EXPECT_EQ(c.FindTool("Knife"), &c.tools[0]);  // the first of two with the name
  EXPECT_EQ(c.FindTool("Grill"), nullptr);

  const Node& potato = c.ingredients[2];
  EXPECT_EQ(FormMadeByTool(potato, "Pan"), 2);
  EXPECT_EQ(FormMadeByTool(potato, "Grill"), -1);

  // Recipe line (2, 0) is the raw product of the third ingredient kind.
  EXPECT_EQ(c.Form(FoodIngredient{2, 0}), &potato.productForms[0]);
  // There are three ingredients, so index 3 is one past the end; on the next line Tomato has only
  // forms 0 and 1.
  EXPECT_EQ(c.Form(FoodIngredient{3, 0}), nullptr);
  EXPECT_EQ(c.Form(FoodIngredient{0, 2}), nullptr);
}

// FormAfterTool needs both the tool name and the entering form to match. The loop starts at form
// -1 because that equals the enteringIndex of the mashed form, and a bare comparison would let it
// through.
TEST(CatalogueLookups, AToolTakesOnlyTheFormItsOutputEntersFrom) {
  const NodesScriptable c = Catalogue();
  const Node& potato = c.ingredients[2];
  EXPECT_EQ(FormAfterTool(potato, "Knife", 0), 1);
  EXPECT_EQ(FormAfterTool(potato, "Pan", 0), -1);  // raw potatoes are sliced first
  EXPECT_EQ(FormAfterTool(potato, "Pan", 1), 2);
  // The mashed form enters from -1: no tool reaches it from any form.
  for (const Node& tool : c.tools)
    for (int form = -1; form < static_cast<int>(potato.productForms.size()); ++form)
      EXPECT_NE(FormAfterTool(potato, tool.name, form), 3) << tool.name << " from " << form;
}

TEST(CatalogueLookups, FormChainWalksBackToTheRawForm) {
  const NodesScriptable c = Catalogue();
  const Node& potato = c.ingredients[2];
  // Form 2 enters from 1 and form 1 from 0, the raw form, where the walk ends.
  EXPECT_EQ(FormChain(potato, 2), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(FormChain(potato, 0), (std::vector<int>{0}));
  EXPECT_TRUE(FormChain(potato, 3).empty());  // enters from -1
  // Potato has forms 0 to 3, so 4 is outside the list.
  EXPECT_TRUE(FormChain(potato, 4).empty());
  // Tools come in the order of use, the reverse of the chain, and the raw form adds none.
  EXPECT_EQ(ToolsOnTheWay(potato, 2), (std::vector<std::string>{"Knife", "Pan"}));
  EXPECT_TRUE(ToolsOnTheWay(potato, 0).empty());

  // Forms 1 and 2 enter from each other, so the walk never meets form 0; it must still stop and
  // give an empty list.
  Node looping = Ingredient("Loop", {Form("", -1), Form("Knife", 2), Form("Pan", 1)});
  EXPECT_TRUE(FormChain(looping, 1).empty());
  EXPECT_TRUE(ToolsOnTheWay(looping, 2).empty());
}

TEST(SoundLookups, TheFirstEntryOfAnEffectGivesItsClip) {
  SoundsScriptable sounds;
  sounds.soundEffects = {{SoundEffectsEnum::Win, {"sounds/Win"}},
                         {SoundEffectsEnum::Lose, {"sounds/Lose"}},
                         {SoundEffectsEnum::Win, {"sounds/Other"}}};
  ASSERT_NE(sounds.ClipFor(SoundEffectsEnum::Win), nullptr);
  EXPECT_EQ(sounds.ClipFor(SoundEffectsEnum::Win)->name, "sounds/Win");
  EXPECT_EQ(sounds.ClipFor(SoundEffectsEnum::WinCoinsCollect), nullptr);  // no entry, no clip
}

}  // namespace
