// The campaign loop: one session for the whole catalogue; a board's attempt starts when the game
// creates it and ends when its result is set.
#include "game/runs/campaign_run.h"

#include <cstdio>
#include <map>
#include <set>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "game/app/game_session.h"
#include "game/board/level.h"
#include "game/features/bot/board_bot.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/flow/game.h"
#include "game/flow/game_state.h"
#include "game/features/hints/hint_booster.h"
#include "game/features/progress/progress_tracker.h"

// Drives the game through its day catalogue with the bot and keeps one CampaignBoard for each
// board that was won or that ended the campaign. PlayCampaign steps a single session and takes a
// changed Level id as the start of a new attempt, resetting the clocks and the ServiceMargin of
// the last one. Its finish step copies the Level, margin, hint and star values into the report
// while that board is still current. Line and Days then turn these stored values into text and
// per-day margins.
std::string CampaignBoard::Line() const {
  const char* word = result == RunOutcome::Won ? "won" : result == RunOutcome::Lost ? "lost" : "timeout";
  char text[240];
  const std::string starText = result == RunOutcome::Won ? " stars=" + std::to_string(stars) : "";
  std::snprintf(text, sizeof text, "%s %s%s attempts=%d hearts=%d served=%d/%d time=%.2f margin=%.2f min=%.2f", name.c_str(),
                word, starText.c_str(), attempts, hearts, served, customers, static_cast<double>(seconds), static_cast<double>(meanMargin),
                static_cast<double>(minMargin));
  std::string line = text;
  // Appended to the string rather than to the buffer, so a name long enough to be cut at 239
  // characters does not lose the hint counts.
  if (hints > 0) line += " hints=" + std::to_string(hints) + " paid=" + std::to_string(hintCoins);
  return line;
}

// Boards that ended in a loss or a timeout are handed on too, with whatever margins they had
// reached.
std::vector<DayMargin> CampaignReport::Days() const {
  std::vector<BoardMargin> margins;
  for (const CampaignBoard& b : boards) {
    BoardMargin m;
    m.day = b.day;
    m.served = b.served;
    m.meanMargin = b.meanMargin;
    m.minMargin = b.minMargin;
    m.hearts = b.hearts;
    margins.push_back(m);
  }
  return SummariseDays(margins);
}

CampaignReport PlayCampaign(const CampaignOptions& options, const std::function<void(const CampaignBoard&)>& onBoard) {
  CampaignReport report;
  GameSession session(options.store, options.seed);
  // The bot's fast-forward is recorded with each best run, so that the run replays at its pace.
  if (ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>(&session.scene())) tracker->drivenSpeed = options.speed;
  session.Step(1, options.step);
  Game* game = session.game();
  if (!game || !game->levelsHolder) {
    report.error = "the game scene has no Game or no level catalogue";
    return report;
  }
  const auto& levels = game->levelsHolder->Levels;
  // The count is held to the catalogue's size: 40 days asked of 30 gives 30, and 0 or less gives
  // all 30.
  const int days = options.days > 0 ? std::min<int>(options.days, static_cast<int>(levels.size())) : static_cast<int>(levels.size());
  // Only its size is used, as the number of distinct boards to win. If it is empty the loop below
  // never runs and allWon comes out true.
  std::vector<std::pair<int, int>> wanted;
  for (int l = 0; l < days; ++l) {
    for (int s = 0; s < static_cast<int>(levels[static_cast<size_t>(l)].subLevels.size()); ++s) wanted.emplace_back(l, s);
  }
  constexpr double kPanelSeconds = 30.0;  // real seconds a result panel may stay up
  if (options.startCoins >= 0) game->SetCoins(options.startCoins);
  BoardBot bot(options.followHints, options.hands);
  ServiceMargin margin;  // of the current attempt
  std::map<std::pair<int, int>, int> attempts;
  std::set<std::pair<int, int>> won;
  // Id of the Level the current attempt runs on. A retry creates a new Level with a new id, which
  // is how the loop tells a second attempt from the first although key stays the same.
  engine::ObjectId board{};
  std::pair<int, int> key{-1, -1};
  double boardStart = 0;
  bool resultSeen = false;
  const double realCap = options.maxSecondsPerBoard / std::fmax(1.0, options.speed) + 120.0;
  double boardReal = 0;
  double panelReal = 0;  // real seconds since the result of the board was set
  // Must run before the next board is created: it reads Level::current, the margin and the hint
  // counts, which all describe the attempt just ended. It also indexes the catalogue with key, so
  // a board must have been seen.
  auto finish = [&](RunOutcome outcome) {
    CampaignBoard b;
    b.name = levels[static_cast<size_t>(key.first)].subLevels[static_cast<size_t>(key.second)];
    b.result = outcome;
    b.attempts = attempts[key];
    b.day = key.first + 1;
    b.meanMargin = margin.mean();
    b.minMargin = margin.min();
    if (Level* level = Level::current.get()) {
      b.hearts = level->currentHeartsCount;
      b.served = level->completedCustomersCount;
      b.customers = level->customerCount;
    }
    if (outcome == RunOutcome::Won) {
      static const StarRules defaults;
      const ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>();
      const Level* level = Level::current.get();
      // Stars are judged on hearts, mean patience left and the number of connected lines against
      // the level's par, with default rules when no tracker is found.
      const StarRun run{b.hearts, b.meanMargin, level ? static_cast<int>(level->connectedLines.size()) : 0,
                        level ? level->linePar : 0};
      b.stars = (tracker ? tracker->rules() : defaults).Judge(b.name, run).stars;
    }
    b.seconds = static_cast<float>(engine::clock().timePrecise() - boardStart);
    if (const HintBooster* hint = FeatureRegistry::Find<HintBooster>()) {
      b.hints = hint->hintsOnBoard();
      b.hintCoins = hint->coinsSpentOnBoard();
    }
    report.boards.push_back(b);
    if (onBoard) onBoard(b);
  };
  while (won.size() < wanted.size()) {
    game = session.game();
    if (!game) {
      report.error = "the game went away";
      return report;
    }
    Level* level = Level::current.get();
    if (level && level->id() != board) {
      board = level->id();
      key = {game->currentLevelIndex, game->currentSubLevelIndex};
      // operator[] starts a new key at 0, so the first attempt counts as 1.
      attempts[key]++;
      boardStart = engine::clock().timePrecise();
      boardReal = 0;
      resultSeen = false;
      margin.Reset();
      if (key.first >= days) break;  // the catalogue wrapped or went past the days asked for
    }
    // Observed before the result is looked at, so the step that served the last customer still
    // counts; after that the margin is frozen.
    if (level && !resultSeen) margin.Observe(*level);
    // resultSeen makes the result act once, since lastResult stays set through the frames in which
    // the panel is up.
    if (!resultSeen && game->lastResult != BoardResult::None) {
      resultSeen = true;
      panelReal = 0;
      if (game->lastResult == BoardResult::Won) {
        // insert reports false for a board already won, so a board played again adds no second
        // entry.
        if (won.insert(key).second) finish(RunOutcome::Won);
      } else if (attempts[key] >= options.maxAttempts) {
        finish(RunOutcome::Lost);
        return report;
      }
    }
    // A timeout is not retried: it ends the campaign even on a first attempt. The second test
    // catches a board whose game clock stands still.
    if (!resultSeen && (engine::clock().timePrecise() - boardStart >= options.maxSecondsPerBoard || boardReal >= realCap)) {
      finish(RunOutcome::Timeout);
      return report;
    }
    // A result panel whose button never takes the bot anywhere ends the campaign.
    if (resultSeen && panelReal >= kPanelSeconds) {
      // A won board already has its entry from finish; a loss with attempts left has none yet and
      // gets it here.
      if (game->lastResult != BoardResult::Won) finish(RunOutcome::Lost);
      report.error = "the result panel of " + levels[static_cast<size_t>(key.first)].subLevels[static_cast<size_t>(key.second)] +
                     " did not lead to another board";
      return report;
    }
    // The last win was added in this same pass, so leaving here keeps the bot from pressing on
    // into another board.
    if (won.size() == wanted.size()) break;
    engine::Scene& scene = session.scene();
    // The bot also ticks while a result panel is up, which is what carries the campaign to the
    // next board or to a retry.
    if (auto* pointer = scene.GetService<engine::Pointer>()) bot.Tick(scene, *pointer);
    if (options.speed != 1.0f && Game::state == GameState::play && engine::clock().timeScale() == 1.0f)
      engine::clock().SetTimeScale(options.speed);
    session.Step(1, options.step);
    // Real time is summed from fixed steps, so at 1/60 the 30 panel seconds are about 1800 frames
    // on any machine.
    boardReal += options.step;
    panelReal += options.step;
  }
  report.allWon = won.size() == wanted.size();
  session.Step(2, options.step);  // the progress records close a run a frame after its result
  return report;
}
