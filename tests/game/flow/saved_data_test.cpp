// Saved keys: first open, tutorial markers, records as JSON text, and the four configuration
// keys written together.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/save/memory_store.h"
#include "game/flow/data_manager.h"
#include "game/flow/game_services.h"
#include "game/flow/player_configuration.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

// Checks what DataManager and PlayerConfiguration leave in the key-value store and what they read
// back when a key is missing or broken. The plain tests use the store that the headless reset
// provides, while Record is a sample type for saving structured data as JSON text. The
// configuration tests run on the game fixture, because the defaults come from its properties; one
// of them swaps in a store that logs integer writes, to see their order.
struct Record {
  int level = 0;
  std::string name;
  std::vector<int> stars;
  bool operator==(const Record&) const = default;
};
void to_json(nlohmann::json& j, const Record& r) { j = {{"level", r.level}, {"name", r.name}, {"stars", r.stars}}; }
// Strict on purpose: at() throws when a field is missing and get_to throws on a wrong type, so a
// damaged record is reported and not half filled.
void from_json(const nlohmann::json& j, Record& r) {
  j.at("level").get_to(r.level);
  j.at("name").get_to(r.name);
  j.at("stars").get_to(r.stars);
}

// A memory store that remembers the order of integer writes.
class RecordingStore final : public engine::KeyValueStore {
 public:
  int32_t GetInt(const std::string& k, int32_t f) const override { return inner.GetInt(k, f); }
  void SetInt(const std::string& k, int32_t v) override {
    // Logs the key and then forwards the value, so the game runs as on a plain memory store. Only
    // integer writes are logged.
    writes.push_back(k);
    inner.SetInt(k, v);
  }
  std::string GetString(const std::string& k, const std::string& f) const override { return inner.GetString(k, f); }
  void SetString(const std::string& k, const std::string& v) override { inner.SetString(k, v); }
  bool HasKey(const std::string& k) const override { return inner.HasKey(k); }
  void DeleteKey(const std::string& k) override { inner.DeleteKey(k); }
  void DeleteAll() override { inner.DeleteAll(); }
  engine::MemoryStore inner;
  std::vector<std::string> writes;
};

// Reset on both sides, so no test sees keys left by an earlier one or leaves its own behind.
class SavedData : public ::testing::Test {
 protected:
  void SetUp() override { GameServices::Get().ResetToHeadless(); }
  void TearDown() override { GameServices::Get().ResetToHeadless(); }
};

TEST_F(SavedData, IsFirstOpenOnlyOnTheFirstCall) {
  EXPECT_TRUE(DataManager::IsFirstOpen());
  EXPECT_FALSE(DataManager::IsFirstOpen());
  // The first call itself writes the marker, which is why the second call answers false.
  EXPECT_EQ(DataManager::LoadInt("first_open", -1), 1);
}

TEST_F(SavedData, TutorialMarkersUseTheDecimalIndex) {
  DataManager::SetTutorialIndexComplate(5);
  DataManager::SetTutorialIndexComplate(12);
  // The sign is part of the key, giving tutorialComplate_-3, so marking 5 does not mark -5.
  DataManager::SetTutorialIndexComplate(-3);
  EXPECT_TRUE(DataManager::GetTutorialIndexComplate(5));
  EXPECT_FALSE(DataManager::GetTutorialIndexComplate(4));
  EXPECT_FALSE(DataManager::GetTutorialIndexComplate(-5));
  EXPECT_EQ(DataManager::LoadInt("tutorialComplate_12", 0), 1);
  EXPECT_EQ(DataManager::LoadInt("tutorialComplate_-3", 0), 1);
}

TEST_F(SavedData, RecordsRoundTripAndMissingOrBrokenOnesGiveTheDefault) {
  EXPECT_EQ(DataManager::Load<Record>("never"), Record{});
  const Record r{7, "Day 7", {1, 0, 3}};
  DataManager::Save("progress", r);
  EXPECT_EQ(DataManager::Load<Record>("progress"), r);

  // JSON cut off in the middle of an object. Loading it must give a default Record and a warning
  // that names the key, not an exception.
  DataManager::store().SetString("broken", "{\"level\": ");
  engine::LogCapture log;
  EXPECT_EQ(DataManager::Load<Record>("broken"), Record{});
  EXPECT_TRUE(log.Contains("\"broken\"", engine::LogLevel::Warning));
}

TEST_F(SavedData, UiLevelTextDefaultsToZero) {
  EXPECT_EQ(DataManager::GetUILevelText(), 0);
  DataManager::SetUILevelText(4);
  EXPECT_EQ(DataManager::GetUILevelText(), 4);
}

class ConfigurationWrites : public flow_test::GameTest {};

TEST_F(ConfigurationWrites, ChangingOneSwitchRewritesAllFourKeysInOrder) {
  RecordingStore store;
  // Installed before the game is made, so that loading and saving both go through it.
  GameServices::Get().SetStore(&store);
  MakeGame();
  Step();
  // Drops the writes made during start-up; what remains comes from the single switch change.
  store.writes.clear();
  game->SetEnableSound(0);
  EXPECT_EQ(store.writes, (std::vector<std::string>{"coins", "levelIndex", "enableSound", "enableHaptics"}));
  EXPECT_EQ(store.GetInt("enableSound", 1), 0);
  EXPECT_EQ(store.GetInt("coins", 0), 25);
  // The store is a local variable, so it is taken out of the services before it is destroyed; the
  // fixture's teardown still runs after that.
  GameServices::Get().SetStore(nullptr);
}

TEST_F(ConfigurationWrites, FreshLoadGivesStartingCoinsAndSwitchesOn) {
  // Loaded directly, with no Game in the scene. The 25 coins come from startingCoin in the
  // properties the fixture set.
  PlayerConfiguration config;
  config.Load();
  EXPECT_EQ(config.coins, 25);
  EXPECT_EQ(config.levelIndex, 0);
  EXPECT_EQ(config.enableSound, 1);
  EXPECT_EQ(config.enableHaptics, 1);
}

}  // namespace
