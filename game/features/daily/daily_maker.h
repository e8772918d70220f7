// The daily kitchen's board: made from a seed and a difficulty by the board generator and kept
// only once the bot, with a person's hands, has won it with a patience margin inside the
// difficulty's band; otherwise the next seed derived from the first is tried (a fixed number of
// times, the same on every build). The daily board of a date takes its seed from the date.
// Relies on the board generator, the proof runs (game/runs) and the template library, where the kept
// board stays under "_Levels/" + its name so that the game can open it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/data_errors.h"
#include "engine/save/key_value_store.h"
#include "game/runs/board_run.h"
#include "game/features/daily/daily_date.h"

struct Properties;

enum class DailyDifficulty { Easy = 0, Medium = 1, Hard = 2 };

// "easy", "medium", "hard".
const char* DifficultyName(DailyDifficulty difficulty);
// The week's rhythm: easy on Monday and Tuesday, medium Wednesday to Friday, hard at the weekend.
DailyDifficulty DifficultyOf(const DailyDate& date);

struct DailyRequest {
  std::string name;             // the board template's name ("_Levels/" + name)
  uint64_t seed = 1;
  DailyDifficulty difficulty = DailyDifficulty::Medium;
  std::vector<int> dishes;      // food indexes it may use (the player's unlocked dishes)
  int maxTries = 24;            // derived seeds tried before the best won board is taken
};

struct DailyBoard {
  nlohmann::json level;         // the board template (empty when no board could be made)
  std::string name;
  std::string title;            // "Sushi and Burger": the dishes, for the player
  std::vector<int> dishes;
  uint64_t seed = 0;            // the derived seed the board came from
  int tries = 0;                // seeds generated until it was kept
  bool inBand = false;          // won with the margin inside the band (else: the best won board)
  float minMargin = 0.0f;       // smallest fraction of patience left at a serving in the proof
  RunReport proof;              // the bot's run on the kept board
  uint64_t hash = 0;            // of the template's text (BoardHash)
  double milliseconds = 0.0;    // wall time to make and prove it
  std::string error;            // why no board could be made ("" when one was)

  [[nodiscard]] bool ok() const { return error.empty(); }
};

// A stable 64-bit hash of a board template (FNV-1a over its compact JSON text, keys sorted);
// HashText (game/record/state_hash.h) writes it out.
uint64_t BoardHash(const nlohmann::json& level);

// Makes, proves and keeps (TemplateLibrary::Put) the board of request. base is the shipped board
// whose camera, floor and holders it takes; properties the shipped tuning (Game::properties is
// pointed at it while proving, and left so unless a live game had its own). The proofs play aside
// from any live game (ProofAside): it may run while the game does, between two of its frames.
DailyBoard MakeDailyBoard(const std::shared_ptr<const Properties>& properties, const nlohmann::json& base,
                          const DailyRequest& request);

// The daily board of date, the same for every player on every build: seed and difficulty from
// the date, dishes from every board of the level list, named "Daily". Nothing of the save counts
// (a player who meets a dish later that day keeps the board they had). Reads the tuning, the
// level list and the base board from the content; their faults come back in error.
DailyBoard MakeBoardOfTheDay(const DailyDate& date);

// After the game's first frame (the proof runs a session of its own aside from the game's, with
// no analytics): the board of today's local date, handed to the HUD's Daily button, which shows
// from then on. A failure is logged and leaves the button hidden.
DailyBoard PrepareBoardOfTheDay();

// The template name the board of the day is kept under.
inline constexpr const char* kDailyBoardName = "Daily";
