// The watched run: paces each frame to real time and reports what changed on the board.
#include "apps/sim/watched_input.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "game/board/level.h"
#include "game/flow/game.h"

// Wraps another RunInput: Feed hands the frame to the inner input first, then prints what is new
// and sleeps for one step. News is found by comparing with the previous call, through the position
// reached in the captured log and the last counts seen. Log echo stays off for the object's
// lifetime, so captured lines are printed through Tell.
WatchedInput::WatchedInput(std::unique_ptr<RunInput> inner, float stepSeconds)
    : inner_(std::move(inner)), stepSeconds_(stepSeconds) {
  engine::log::SetEcho(false);
}

WatchedInput::~WatchedInput() { engine::log::SetEcho(true); }

void WatchedInput::Tell(float playSeconds, const std::string& what) {
  const int seconds = static_cast<int>(playSeconds);
  // The fraction is cut first, so 75.9 seconds shows as 1:15.
  std::printf("  %d:%02d  %s\n", seconds / 60, seconds % 60, what.c_str());
  std::fflush(stdout);
}

void WatchedInput::Feed(int64_t frame, float playSeconds, engine::Scene& scene, engine::Pointer& pointer) {
  inner_->Feed(frame, playSeconds, scene, pointer);
  // What was said since the last frame: the bot's moves, and anything that went wrong.
  const auto& lines = log_.lines();
  for (; logSeen_ < lines.size(); ++logSeen_) {
    const engine::LogLine& line = lines[logSeen_];
    if (line.level != engine::LogLevel::Info) Tell(playSeconds, line.text);
    else if (line.text.rfind("bot: ", 0) == 0) Tell(playSeconds, line.text.substr(5));
  }
  if (const Level* level = Level::current.get()) {
    // A count of -1 means nothing has been seen yet, so the first frame with a level only records
    // its values.
    if (served_ >= 0 && level->completedCustomersCount > served_)
      Tell(playSeconds, "served " + std::to_string(level->completedCustomersCount) + " / " + std::to_string(level->customerCount));
    if (hearts_ >= 0 && level->currentHeartsCount < hearts_)
      Tell(playSeconds, "a customer left: hearts " + std::to_string(level->currentHeartsCount));
    served_ = level->completedCustomersCount;
    hearts_ = level->currentHeartsCount;
  }
  if (const Game* game = Game::Instance.get()) {
    // Only a rise is told, but coins_ follows a fall too, so the next gain is noticed from the
    // lower amount.
    if (coins_ >= 0 && game->Coins() > coins_) Tell(playSeconds, "coins " + std::to_string(game->Coins()));
    coins_ = game->Coins();
  }
  std::this_thread::sleep_for(std::chrono::duration<float>(stepSeconds_));
}
