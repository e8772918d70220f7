// Analytics lines and events: texts, order, and the abandonment sent on quit.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/feedback/analytics_manager.h"
#include "game/flow/game_event.h"
#include "game/flow/game_services.h"

namespace {

// Wires a real manager to three local events and reads its reports back from a temporary file, so
// the tests judge what was actually written.
class Analytics : public ::testing::Test {
 protected:
  void SetUp() override {
    GameServices::Get().ResetToHeadless();
    // One file per test process: ctest runs the cases of this suite side by side.
    path = ::testing::TempDir() + "brigade_analytics_" + std::to_string(::getpid()) + ".jsonl";
    // A file left by an earlier process with the same id would otherwise add its lines to this
    // test's results.
    std::remove(path.c_str());
    Tarvo::AnalyticsManager::SetReportPath(path);
    scene = std::make_unique<engine::Scene>("Analytics");
    engine::GameObject* o = scene->CreateObject("AnalyticsManager");
    // The manager listens to its events only while active, so the object stays off until all three
    // are wired. Switching it on then subscribes it to them.
    o->SetActive(false);
    analytics = o->AddComponent<Tarvo::AnalyticsManager>();
    analytics->onLevelStart.gameEvent = &started;
    analytics->onLevelComplete.gameEvent = &completed;
    analytics->onLevelFailed.gameEvent = &failed;
    o->SetActive(true);
  }
  void TearDown() override {
    // The scene goes first, while the events and the report path are still in place, and the file
    // is removed last.
    scene.reset();
    Tarvo::AnalyticsManager::SetReportPath("");
    std::remove(path.c_str());
  }
  // Named events written to the file, in order.
  std::vector<std::string> Events() {
    // Reads the whole file anew on each call and keeps the names from the "events" service in
    // written order. A malformed line makes the parser throw, which fails the test.
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      if (j["service"] == "events") out.push_back(j["event"]);
    }
    return out;
  }
  // Returns the "publisher" records whole, because the tests look at their fields as well as their
  // order.
  std::vector<nlohmann::json> Missions() {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      if (j["service"] == "publisher") out.push_back(j);
    }
    return out;
  }

  std::string path;
  // Declared before the scene and so destroyed after it, which keeps the manager's pointers to
  // these events valid for its whole life.
  GameEvent started, completed, failed;
  std::unique_ptr<engine::Scene> scene;
  Tarvo::AnalyticsManager* analytics = nullptr;
};

TEST_F(Analytics, LevelStartedOnTheSecondAttempt) {
  analytics->levelID = 7;
  analytics->attemptOnLevel = 2;
  // The capture has to exist before the event fires, or the line it should hold would be missed.
  engine::LogCapture log;
  started.TriggerEvent();
  EXPECT_TRUE(log.Contains("level_07_started, attempt: 2, move_count: 0"));
  // A start sends the numbered name first and the general one second. Event names pad the level to
  // two digits, so 7 becomes "07", while the mission record below keeps a plain "7".
  EXPECT_EQ(Events(), (std::vector<std::string>{"level_07_started", "level_started"}));
  auto missions = Missions();
  ASSERT_EQ(missions.size(), 1u);
  EXPECT_EQ(missions[0]["report"], "mission_started");
  EXPECT_EQ(missions[0]["mission_name"], "level_7");
  EXPECT_EQ(missions[0]["mission_id"], "7");
  EXPECT_EQ(missions[0]["mission_attempt"], 2);
  EXPECT_EQ(missions[0]["mission_type"], "level");
  EXPECT_EQ(missions[0]["tutorial"], false);
}

TEST_F(Analytics, CompletionSendsOnlyTheNumberedEventAndTheReward) {
  // Three digits show that the padding is a minimum width: 123 is neither cut nor widened.
  analytics->levelID = 123;
  analytics->SendGameStartEvent(5);
  completed.TriggerEvent();
  // Unlike a start or a failure, a completion has no general event beside the numbered one.
  EXPECT_EQ(Events(), std::vector<std::string>{"level_123_completed"});
  auto missions = Missions();
  // The game start writes a publisher record but no named event, so the completion's record is the
  // second one here.
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0]["report"], "game_started");
  const auto& currency = missions[1]["reward"]["products"][0]["virtual_currencies"][0];
  EXPECT_EQ(currency["name"], "coin");
  EXPECT_EQ(currency["type"], "soft");
  EXPECT_EQ(currency["amount"], 5);
}

TEST_F(Analytics, QuittingAfterACompletionStillReportsTheAbandonment) {
  analytics->levelID = 3;
  completed.TriggerEvent();
  // Reports the quit through the service, with no direct call to the manager, so this also proves
  // that the manager listens for it.
  GameServices::Get().quit().NotifyQuit();
  EXPECT_EQ(Events(), (std::vector<std::string>{"level_03_completed", "level_03_abandoned", "level_abandoned"}));
  EXPECT_EQ(Missions().back()["report"], "mission_abandoned");
}

TEST_F(Analytics, FailureAndCustomEvents) {
  analytics->levelID = 12;
  failed.TriggerEvent();
  // The flag decides whether a name numbered with the level goes out ahead of the plain one:
  // "shop_opened" is sent once, while "hint" is sent as "level_12_hint" and then "hint". A booster
  // sends both without being asked.
  analytics->SendCustomEvent("shop_opened", false);
  analytics->SendCustomEvent("hint", true);
  analytics->SendBoosterUsed("extra3");
  EXPECT_EQ(Events(), (std::vector<std::string>{"level_12_failed", "level_failed", "shop_opened", "level_12_hint", "hint",
                                                "level_12_booster_extra3_used", "booster_extra3_used"}));
}

TEST_F(Analytics, DisabledManagerHearsNothingAndResetRestartsTheAttempt) {
  analytics->gameObject().SetActive(false);
  started.TriggerEvent();
  EXPECT_TRUE(Events().empty());
  // Checks the subscription itself as well as the silence: switching the object off must take the
  // manager off the event's list.
  EXPECT_TRUE(started.listeners.empty());
  analytics->attemptOnLevel = 4;
  // With false the attempt count survives the reset, and with true it goes back to 1.
  analytics->ResetVariables(false);
  EXPECT_EQ(analytics->attemptOnLevel, 4);
  analytics->ResetVariables(true);
  EXPECT_EQ(analytics->attemptOnLevel, 1);
  EXPECT_EQ(analytics->levelName, "n/a");
}

TEST_F(Analytics, EveryRecordCarriesItsTimeAndTheSession) {
  analytics->levelID = 2;
  started.TriggerEvent();
  analytics->SendGameStartEvent(5);
  std::ifstream in(path);
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    const auto j = nlohmann::json::parse(line);
    const std::string time = j.value("time", "");
    EXPECT_EQ(time.size(), 20u) << time;  // 2026-12-24T12:34:56Z
    EXPECT_EQ(time.back(), 'Z') << time;
    EXPECT_EQ(j.value("session", ""), Tarvo::AnalyticsManager::sessionId());
  }
  // The level start writes three records, two named events and one mission, and the game start
  // adds the fourth.
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(Tarvo::AnalyticsManager::sessionId().size(), 16u);
  EXPECT_NE(Tarvo::AnalyticsManager::recentReports().back().find("\"game_started\""), std::string::npos);
}

// Where the reports of each kind of run go: automated runs set nothing and write no file; the
// player's file follows the save (or BRIGADE_ANALYTICS).
TEST(AnalyticsFile, AutomatedRunsWriteNoFileAndThePlayersFileFollowsTheSave) {
  EXPECT_EQ(Tarvo::AnalyticsManager::ReportPathFor("/tmp/somewhere/s.db"), "/tmp/somewhere/analytics.jsonl");
  ::setenv("BRIGADE_ANALYTICS", "/tmp/elsewhere.jsonl", 1);
  // The environment variable wins over the folder of the save. It is unset straight afterwards so
  // that later tests in this process don't see it.
  EXPECT_EQ(Tarvo::AnalyticsManager::ReportPathFor("/tmp/somewhere/s.db"), "/tmp/elsewhere.jsonl");
  ::unsetenv("BRIGADE_ANALYTICS");

  Tarvo::AnalyticsManager::SetReportPath("");
  EXPECT_TRUE(Tarvo::AnalyticsManager::reportPath().empty()) << "no file unless an app names one";
  GameServices::Get().ResetToHeadless();
  engine::Scene scene("Analytics");
  auto* analytics = scene.CreateObject("AnalyticsManager")->AddComponent<Tarvo::AnalyticsManager>();
  // The recent reports are shared by the process and may already hold lines from earlier tests, so
  // the count is compared with this one and not with zero.
  const size_t before = Tarvo::AnalyticsManager::recentReports().size();
  analytics->SendCustomEvent("automated_run", false);
  const auto& recent = Tarvo::AnalyticsManager::recentReports();
  ASSERT_FALSE(recent.empty());
  EXPECT_NE(recent.back().find("automated_run"), std::string::npos) << "kept in memory for whoever reads it";
  EXPECT_LE(recent.size(), Tarvo::AnalyticsManager::kRecentReports);
  // At the limit a new report can't make the list longer, so growth by one is expected only when
  // there was room.
  if (before < Tarvo::AnalyticsManager::kRecentReports) {
    EXPECT_EQ(recent.size(), before + 1);
  }

  // A sink the app sets (the browser's page record) hears every line.
  std::vector<std::string> heard;
  // The sink holds a reference to a local vector, so it must be cleared before this test ends.
  // That happens ahead of the assertion, whose early return would otherwise leave it set. Each
  // line is copied into a string, because a view doesn't own its text.
  Tarvo::AnalyticsManager::SetReportSink([&](std::string_view line) { heard.emplace_back(line); });
  analytics->SendCustomEvent("to_the_page", false);
  Tarvo::AnalyticsManager::SetReportSink(nullptr);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_NE(heard[0].find("to_the_page"), std::string::npos);
}

}  // namespace
