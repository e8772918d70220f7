// Whole boards played headless: the bot over the shipped catalogue, recordings and replays, and
// the committed input scripts. Boards run at 1/30 s steps with the time scale at 4.
#include "game/runs/board_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include <glm/glm.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/data_errors.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/world/audio_service.h"
#include "engine/input/pointer.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/campaign_run.h"
#include "game/record/content_version.h"
#include "game/record/state_hash.h"
#include "game/service/input_script.h"
#include "game/runs/bot_run_input.h"

namespace {

class ScriptInput : public RunInput {
 public:
  explicit ScriptInput(InputScript s) : script(std::move(s)) {}
  void Feed(int64_t, float t, engine::Scene& scene, engine::Pointer& pointer) override {
    if (!player) player = std::make_unique<InputScriptPlayer>(script, SceneScreenPointResolver(scene));
    player->Advance(t, pointer);
  }
  InputScript script;
  std::unique_ptr<InputScriptPlayer> player;
};

RunOptions Fast(const std::string& board) {
  RunOptions o;
  o.board = board;
  o.step = 1.0f / 30.0f;
  o.speed = 4.0f;
  o.maxSeconds = 300.0f;
  o.hashEvery = 30;
  return o;
}

// Every board of content/Levels.json, in play order.
std::vector<std::string> ShippedBoards() {
  std::ifstream in("content/Levels.json");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> boards;
  const std::string s = text.str();
  const std::string key = "\"subLevels\"";
  for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + 1)) {
    const size_t open = s.find('[', at), close = s.find(']', open);
    for (size_t q = s.find('"', open); q < close; q = s.find('"', s.find('"', q + 1) + 1)) {
      boards.push_back(s.substr(q + 1, s.find('"', q + 1) - q - 1));
    }
  }
  return boards;
}

}  // namespace

// With a person's hands at the game's own speed, as the campaign proves them.
TEST(BotRun, WinsEveryShippedBoard) {
  const std::vector<std::string> boards = ShippedBoards();
  ASSERT_FALSE(boards.empty());
  for (const std::string& board : boards) {
    SCOPED_TRACE(board);
    BotRunInput bot(BotHands::Human());
    RunOptions o = Fast(board);
    o.speed = 1.0f;
    const RunReport r = PlayBoardRun(o, bot);
    EXPECT_EQ(r.outcome, RunOutcome::Won) << r.ResultLine() << " " << r.error;
    EXPECT_EQ(r.reason, "served");
  }
}

// Human hands hold the bot to a person's pace on boards that need many drags and cuts, at the
// game's speed and with the fast-forward held (the limits are in seconds of play), and it still
// wins; fast hands at 60 frames a second go quicker than a person could.
TEST(BotRun, HumanHandsKeepAPersonsPaceAndStillWin) {
  for (const auto& [board, speed] : {std::pair{"Day4_3", 1.0f}, std::pair{"Day10_3", 4.0f}}) {
    SCOPED_TRACE(board);
    RunOptions o = Fast(board);
    o.speed = speed;
    BotRunInput human(BotHands::Human());
    const RunReport r = PlayBoardRun(o, human);
    EXPECT_EQ(r.outcome, RunOutcome::Won) << r.ResultLine();
    EXPECT_GT(human.bot.linesDrawn(), 0);
    EXPECT_GE(human.bot.shortestDrag(), 0.4f - 1e-4f);
    EXPECT_GE(human.bot.shortestGap(), 0.3f - 1e-4f);
  }
  RunOptions quick = Fast("Day4_3");
  quick.speed = 1.0f;
  quick.step = 1.0f / 60.0f;
  BotRunInput fast;
  PlayBoardRun(quick, fast);
  EXPECT_GE(fast.bot.shortestDrag(), 0.0f);
  EXPECT_LT(fast.bot.shortestDrag(), 0.4f);
  EXPECT_LT(fast.bot.shortestGap(), 0.3f);
}

// A timed board left alone is lost on the clock before the hearts run out, and the result line
// says so after its usual fields.
TEST(BotRun, ATimedBoardLeftAloneIsLostOnTheClock) {
  RecordedInput idle({});
  const RunReport r = PlayBoardRun(Fast("Day4_2"), idle);  // timed, without a lesson (which holds the clock)
  EXPECT_EQ(r.outcome, RunOutcome::Lost) << r.ResultLine();
  EXPECT_EQ(r.reason, "timer");
  EXPECT_GT(r.hearts, 0);
  const std::string line = r.ResultLine();
  EXPECT_EQ(line.rfind("result: lost served=0/7 hearts=", 0), 0u) << line;
  EXPECT_EQ(line.substr(line.size() - 13), " reason=timer") << line;
}

// A player who presses the hint button whenever the board idles and draws exactly what the hand
// shows, through the pointer, at the game's own speed and with coins for the hints: a sample of
// the boards (the tutorial, boards that need many cuts, the largest); `brigade-sim campaign
// --follow-hints` plays them all.
TEST(BotRun, AHintFollowerWinsASampleOfBoards) {
  for (const char* board : {"Day1_1", "Day4_3", "Day7_2", "Day10_3"}) {
    SCOPED_TRACE(board);
    BoardBot player(true);
    RunOptions o = Fast(board);
    o.speed = 1.0f;
    o.startCoins = 100;
    class Input : public RunInput {
     public:
      explicit Input(BoardBot& b) : bot(b) {}
      void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override { bot.Tick(scene, pointer); }
      BoardBot& bot;
    } input(player);
    const RunReport r = PlayBoardRun(o, input);
    EXPECT_EQ(r.outcome, RunOutcome::Won) << r.ResultLine() << " " << r.error;
    EXPECT_GT(player.hintsAsked(), 0);
    EXPECT_GT(player.linesDrawn(), 0);
    // Only pointer events went in: played back, they press the same hints and end the same way.
    RecordedInput replay(r.events);
    EXPECT_EQ(PlayBoardRun(o, replay).finalHash, r.finalHash);
  }
}

TEST(BotRun, ARecordedRunReplaysToTheSameHashesAndOneChangedEventChangesThem) {
  BotRunInput bot;
  const RunReport recorded = PlayBoardRun(Fast("Day1_2"), bot);
  ASSERT_NE(recorded.outcome, RunOutcome::Error) << recorded.error;
  ASSERT_FALSE(recorded.events.empty());

  RecordedInput first(recorded.events), second(recorded.events);
  const RunReport a = PlayBoardRun(Fast("Day1_2"), first);
  const RunReport b = PlayBoardRun(Fast("Day1_2"), second);
  EXPECT_EQ(a.ResultLine(), recorded.ResultLine());
  EXPECT_EQ(a.finalHash, recorded.finalHash);
  EXPECT_EQ(a.hashes, recorded.hashes);
  EXPECT_EQ(a.hashes, b.hashes);

  // Moving the end of the first drag (a press and release at different places) far off its
  // station changes what the board does; a tap that does nothing would change nothing.
  std::vector<RecordedEvent> changed = recorded.events;
  auto drag = changed.end();
  for (auto it = changed.begin(); it != changed.end(); ++it) {
    if (it->kind != engine::Pointer::EventKind::Release) continue;
    auto press = std::find_if(std::make_reverse_iterator(it), changed.rend(),
                              [](const RecordedEvent& e) { return e.kind == engine::Pointer::EventKind::Press; });
    if (press != changed.rend() && glm::distance(press->position, it->position) > 50.0f) {
      drag = it;
      break;
    }
  }
  ASSERT_NE(drag, changed.end()) << "the bot drew no line";
  // The finger's path after the press decides where the line ends: move all of it.
  for (auto it = std::make_reverse_iterator(drag + 1); it != changed.rend(); ++it) {
    if (it->kind == engine::Pointer::EventKind::Press) break;
    it->position += glm::vec2(300.0f, 300.0f);
  }
  RecordedInput altered(changed);
  const RunReport c = PlayBoardRun(Fast("Day1_2"), altered);
  EXPECT_NE(c.hashes, recorded.hashes);
}

TEST(BotRun, ARecordOfARunReplaysAndOtherContentOrRulesAreRefused) {
  BotRunInput bot;
  RunOptions options = Fast("Day1_1");
  options.hashEvery = 0;
  const RunReport report = PlayBoardRun(options, bot);
  ASSERT_EQ(report.outcome, RunOutcome::Won) << report.error;
  RunRecord record = RecordOf(options, report);
  EXPECT_EQ(ReplayRefusal(record), "");
  const RunReport replayed = ReplayRun(record);
  EXPECT_EQ(HashText(replayed.finalHash), record.finalHash);
  EXPECT_EQ(replayed.ResultLine(), record.resultLine);

  // Another compiler or build type plays the same (the browser build and the native one agree);
  // other rules or other content do not.
  struct Case {
    std::string build, content;
    bool refused;
  } cases[] = {
      {BuildIdentity(), record.contentVersion, false},
      {"brigade-rules-1_clang-14.0.6_release", record.contentVersion, false},
      {"brigade-rules-1", record.contentVersion, false},
      {"brigade-rules-10_gcc-12_release", record.contentVersion, true},
      {"brigade-rules-2_gcc-12_release", record.contentVersion, true},
      {BuildIdentity(), "0000000000000000", true},
  };
  for (const Case& c : cases) {
    record.build = c.build;
    record.contentVersion = c.content;
    EXPECT_EQ(!ReplayRefusal(record).empty(), c.refused) << c.build << " " << c.content;
  }
}

TEST(BotRun, TheContentVersionLeavesOutWhatTheBrowserBuildDoesNotShipAndAPackNamesItsSource) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "brigade_content_version_test";
  fs::remove_all(dir);
  fs::create_directories(dir / "scripts");
  std::ofstream(dir / "Levels.json") << "{}";
  const std::string base = ContentVersion(dir.string());
  std::ofstream(dir / "scripts" / "Day1_1_win.txt") << "at 1 press 0 0";
  std::ofstream(dir / "README.md") << "notes";
  EXPECT_EQ(ContentVersion(dir.string()), base) << "input scripts and notes do not change play";
  std::ofstream(dir / "Properties.json") << "{}";
  EXPECT_NE(ContentVersion(dir.string()), base);
  // A folder packed for the browser names the version of the content it was packed from.
  std::ofstream(dir / "packed_from.txt") << "0123456789abcdef\n";
  EXPECT_EQ(ContentVersion(dir.string()), "0123456789abcdef");
  fs::remove_all(dir);
}

TEST(BotRun, RecordsSurviveTheirTextForm) {
  RunRecord r;
  r.board = "Day1_2";
  r.seed = 7;
  r.startCoins = 100;
  r.events = {{3, engine::Pointer::EventKind::Press, {10.5f, 20.25f}}, {5, engine::Pointer::EventKind::Release, {11, 21}}};
  r.resultLine = "result: won served=4/4 hearts=3 coins=20 time=30.00";
  r.finalHash = "00ff";
  RunRecord back;
  std::string error;
  ASSERT_TRUE(RunRecord::Parse(r.Write(), back, error)) << error;
  EXPECT_EQ(back.Write(), r.Write());
  EXPECT_EQ(back.startCoins, 100);
  EXPECT_FALSE(RunRecord::Parse("brigade-run 1\nboard X\nevent 5 press 1 2\nevent 4 press 1 2\n", back, error));
  EXPECT_NE(error.find("line 4"), std::string::npos) << error;
}

TEST(BotRun, CommittedScriptsWinAndLose) {
  struct Case {
    const char* file;
    RunOutcome expected;
  };
  for (const Case& c : {Case{"content/scripts/Day1_1_win.txt", RunOutcome::Won},
                        Case{"content/scripts/Day1_1_lose.txt", RunOutcome::Lost}}) {
    SCOPED_TRACE(c.file);
    engine::DataErrors errors;
    ScriptInput input(InputScript::Load(c.file, errors));
    ASSERT_TRUE(errors.ok());
    RunOptions o = Fast("Day1_1");
    o.speed = 1.0f;  // scripts are timed in seconds of play; keep the fast-forward off
    const RunReport r = PlayBoardRun(o, input);
    EXPECT_EQ(r.outcome, c.expected) << r.ResultLine();
    if (c.expected == RunOutcome::Lost) {
      EXPECT_EQ(r.hearts, 0);
      EXPECT_EQ(r.reason, "hearts");
    }
  }
}

// The game's sounds play where their moments happen: every effect of the catalogue is heard in
// one of three plays (a drawn, refused and cut road; a board left alone and lost on hearts; a
// timed one lost on the clock, whose last ten seconds tick).
TEST(BotRun, EverySoundEffectPlaysWhereItsMomentHappens) {
  // The device of the run just played (a session may plug in a fresh one).
  auto audio = [] { return dynamic_cast<engine::SilentAudioDevice*>(&engine::Audio()); };
  auto heard = [&audio](const RunReport& r) {
    std::multiset<std::string> clips;
    if (engine::SilentAudioDevice* device = audio()) {
      for (const engine::PlayedSound& p : device->played()) clips.insert(p.clip.substr(p.clip.rfind('/') + 1));
      device->ClearPlayed();
    }
    return std::make_pair(r.outcome, clips);
  };
  engine::DataErrors errors;
  ScriptInput road(InputScript::Parse(R"(
at 0.5 drag "Chef A" "Pan"
at 1.2 drag "Pan" "Plate A"
at 1.9 drag "Knife A" "Pan"
at 2.6 drag "Potato" "Knife A"
at 3.3 drag "Chef A" "Potato"
at 4.0 drag "Knife B" "Plate B"
at 4.7 drag "Tomato" "Knife B"
at 5.4 drag "Chef B" "Tomato"
at 6.5 cut "Knife B" "Plate B"
at 7.5 drag "Knife B" "Plate B"
)", "road", errors));
  ASSERT_TRUE(errors.ok());
  RunOptions slow = Fast("Day2_2");  // a board without a lesson, so every drag is the player's own
  slow.speed = 1.0f;                 // the script is timed in game seconds
  slow.step = 1.0f / 60.0f;          // and its glides are short
  ASSERT_NE(audio(), nullptr);
  audio()->ClearPlayed();
  const auto [won, played] = heard(PlayBoardRun(slow, road));
  EXPECT_EQ(won, RunOutcome::Won);
  EXPECT_EQ(played.count("LineRefused.wav"), 1u) << "a cook cannot feed a pan";
  EXPECT_EQ(played.count("LineConnect.wav"), 8u);
  EXPECT_EQ(played.count("LineCut.wav"), 1u);
  EXPECT_EQ(played.count("Press.wav"), 9u) << "one press on a station per drag (the cut starts on the floor)";
  EXPECT_EQ(played.count("DishServed.wav"), 5u);
  EXPECT_GE(played.count("Coin.wav"), 1u);
  EXPECT_EQ(played.count("HeartLost.wav"), 0u);

  RecordedInput idle({});
  const auto [lost, sad] = heard(PlayBoardRun(Fast("Day2_2"), idle));
  EXPECT_EQ(lost, RunOutcome::Lost);
  EXPECT_EQ(sad.count("HeartLost.wav"), 3u);
  EXPECT_EQ(sad.count("Lose.wav"), 1u);
  EXPECT_EQ(sad.count("TimerTick.wav"), 0u) << "an untimed board ticked";

  RecordedInput idleAgain({});
  const auto [late, ticking] = heard(PlayBoardRun(Fast("Day4_2"), idleAgain));  // timed, without a lesson
  EXPECT_EQ(late, RunOutcome::Lost);
  EXPECT_EQ(ticking.count("TimerTick.wav"), 10u) << "one tick for each of the last ten seconds";
  EXPECT_EQ(ticking.count("Lose.wav"), 1u);
}

TEST(BotRun, UnknownBoardIsAnError) {
  BotRunInput bot;
  const RunReport r = PlayBoardRun(Fast("NoSuchBoard"), bot);
  EXPECT_EQ(r.outcome, RunOutcome::Error);
  EXPECT_EQ(r.ExitCode(), 2);
}

TEST(BotRun, CampaignWinsTheFirstDay) {
  CampaignOptions o;
  o.days = 1;
  o.step = 1.0f / 30.0f;
  o.maxSecondsPerBoard = 300.0f;
  const CampaignReport r = PlayCampaign(o);
  EXPECT_TRUE(r.allWon) << (r.boards.empty() ? r.error : r.boards.back().Line());
  // Every customer of a won board was served with some patience left, and the day digest says so.
  for (const CampaignBoard& b : r.boards) {
    SCOPED_TRACE(b.Line());
    EXPECT_EQ(b.day, 1);
    EXPECT_GT(b.minMargin, 0.0f);
    EXPECT_LE(b.minMargin, b.meanMargin);
    EXPECT_LE(b.meanMargin, 1.0f);
  }
  const std::vector<DayMargin> days = r.Days();
  ASSERT_EQ(days.size(), 1u);
  EXPECT_GT(days[0].meanMargin, 0.0f);
  EXPECT_EQ(days[0].boards, static_cast<int>(r.boards.size()));
}

// The campaign's proof as `brigade-sim campaign --bot` gives it: every day won with a person's
// hands, and the days harder in waves: the mean patience margin of the last ten days below that
// of the ten before, below that of the first ten.
TEST(BotRun, TheCampaignWithHumanHandsWinsEveryDayInWaves) {
  const CampaignReport r = PlayCampaign(CampaignOptions{});
  ASSERT_TRUE(r.allWon) << (r.boards.empty() ? r.error : r.boards.back().Line());
  const std::vector<DayMargin> days = r.Days();
  ASSERT_GE(days.size(), 30u);
  float mean[3] = {0, 0, 0};
  for (const DayMargin& d : days)
    if (d.day >= 1 && d.day <= 30) mean[(d.day - 1) / 10] += d.meanMargin / 10.0f;
  EXPECT_LT(mean[2], mean[1]) << "days 21-30 " << mean[2] << ", days 11-20 " << mean[1];
  EXPECT_LT(mean[1], mean[0]) << "days 11-20 " << mean[1] << ", days 1-10 " << mean[0];
}
