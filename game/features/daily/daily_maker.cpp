// Generate, prove with the human-handed bot, keep or try the next seed.
#include "game/features/daily/daily_maker.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/board/level.h"
#include "game/record/state_hash.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/features/daily/board_generator.h"
#include "game/features/daily/daily_button.h"
#include "game/features/daily/unlocked_dishes.h"
#include "game/flow/game.h"
#include "game/runs/board_proof.h"
#include "game/runs/proof_aside.h"

namespace {

// The shipped board whose camera, floor and holders the daily board takes.
constexpr const char* kBaseBoard = "_Levels/Day2_1";

// What each difficulty asks for: the board's size, the customers' patience, and the band that
// the smallest patience margin of the bot's proof must fall in (a board the bot wins with most
// patience to spare is too easy for its day; one it barely wins is too hard for a person).
struct Band {
  GeneratorOptions options;
  float patience[2];  // the two patience scales tried, drawn per seed
  float lowest, highest;
};

// One row per difficulty, in DailyDifficulty's order.
struct BandRow {
  int minDishes, maxDishes, minCustomers, maxCustomers, obstacles;
  float patience[2];
  float lowest, highest;
};
constexpr BandRow kBands[] = {
    {1, 1, 3, 4, 0, {1.6f, 1.4f}, 0.30f, 0.95f},   // Easy
    {1, 2, 4, 5, 1, {1.3f, 1.15f}, 0.15f, 0.85f},  // Medium
    {2, 2, 5, 6, 1, {1.1f, 1.0f}, 0.05f, 0.70f},   // Hard
};

Band BandOf(DailyDifficulty difficulty) {
  const BandRow& row = kBands[static_cast<int>(difficulty)];
  Band b;
  b.options.minDishes = row.minDishes, b.options.maxDishes = row.maxDishes;
  b.options.minCustomers = row.minCustomers, b.options.maxCustomers = row.maxCustomers;
  b.options.obstacles = row.obstacles;
  b.patience[0] = row.patience[0], b.patience[1] = row.patience[1];
  b.lowest = row.lowest, b.highest = row.highest;
  return b;
}

// The seed of try n from the first (SplitMix64: every bit of both moves the result).
uint64_t DerivedSeed(uint64_t seed, uint64_t n) {
  uint64_t z = seed + (n + 1) * 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::string TitleOf(const NodesScriptable& catalogue, const std::vector<int>& dishes) {
  std::string title;
  for (size_t i = 0; i < dishes.size(); ++i) {
    if (i > 0) title += " and ";
    title += catalogue.foods[static_cast<size_t>(dishes[i])].name;
  }
  return title;
}

}  // namespace

const char* DifficultyName(DailyDifficulty difficulty) {
  switch (difficulty) {
    case DailyDifficulty::Easy: return "easy";
    case DailyDifficulty::Medium: return "medium";
    case DailyDifficulty::Hard: return "hard";
  }
  return "medium";
}

DailyDifficulty DifficultyOf(const DailyDate& date) {
  const int weekday = date.Weekday();
  return weekday <= 1 ? DailyDifficulty::Easy : weekday <= 4 ? DailyDifficulty::Medium : DailyDifficulty::Hard;
}

uint64_t BoardHash(const nlohmann::json& level) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : level.dump()) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

DailyBoard MakeDailyBoard(const std::shared_ptr<const Properties>& properties, const nlohmann::json& base,
                          const DailyRequest& request) {
  const auto started = std::chrono::steady_clock::now();
  // A live game may be running (the board is made after the game's first frame): the proofs
  // play as at start-up and leave it as it was.
  const ProofAside aside;
  DailyBoard kept;
  kept.name = request.name;
  const Band band = BandOf(request.difficulty);
  auto& library = engine::TemplateLibrary::Get();
  const std::string templateName = std::string(Game::kLevelsFolder) + request.name;
  DailyBoard best;  // the won board nearest the band, taken when no try lands inside it
  float bestDistance = 1e9f;
  // The proofs play with the shipped tuning, which stays the game's afterwards.
  Game::properties = properties;
  for (int n = 0; n < request.maxTries; ++n) {
    const uint64_t seed = DerivedSeed(request.seed, static_cast<uint64_t>(n));
    GeneratorOptions options = band.options;
    options.dishes = request.dishes;
    options.patienceScale = band.patience[DerivedSeed(seed, 0) % 2];
    GeneratedBoard board = GenerateBoard(properties->nodes, base, request.name, seed, options);
    if (!board.impossible.empty()) continue;
    library.Put(templateName, board.level);
    const BoardProofRun proof = ProveBoard(request.name, kDailyProofSettings, seed);
    const RunReport& report = proof.report;
    if (report.outcome != RunOutcome::Won) continue;
    // A customer who walked out had no patience left at all: such a board is below every band.
    const float margin = report.hearts < properties->heartsCount ? 0.0f : proof.minMargin;
    const float distance = margin < band.lowest ? band.lowest - margin : margin > band.highest ? margin - band.highest : 0.0f;
    if (distance < bestDistance) {
      bestDistance = distance;
      best.level = std::move(board.level);
      best.dishes = board.dishes;
      best.seed = seed;
      best.tries = n + 1;
      best.inBand = distance == 0.0f;
      best.minMargin = margin;
      best.proof = report;
    }
    if (distance == 0.0f) break;
  }
  if (best.level.is_null()) {
    library.Forget(templateName);
    kept.error = "no board the bot could win in " + std::to_string(request.maxTries) + " seeds from " +
                 std::to_string(request.seed);
  } else {
    best.name = request.name;
    best.title = TitleOf(properties->nodes, best.dishes);
    best.hash = BoardHash(best.level);
    library.Put(templateName, best.level);
    kept = std::move(best);
  }
  kept.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return kept;
}

DailyBoard MakeBoardOfTheDay(const DailyDate& date) {
  const auto started = std::chrono::steady_clock::now();
  DailyBoard failed;
  engine::DataErrors errors;
  auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties", errors);
  auto levels = engine::AssetDatabase::Get().Load<LevelsScriptableStrings>("Levels", errors);
  const nlohmann::json* base = engine::TemplateLibrary::Get().Load(kBaseBoard, errors);
  if (!properties || !levels || !base) {
    for (const std::string& line : errors.lines()) failed.error += line + "\n";
    return failed;
  }
  DailyRequest request;
  request.name = kDailyBoardName;  // the name DailyButton opens
  request.seed = static_cast<uint64_t>(date.DayNumber()) * 0x2545F4914F6CDD1DULL + 0xDA11;
  request.difficulty = DifficultyOf(date);
  // Every dish of the level list: the board may not depend on how far the player has come.
  request.dishes = UnlockedDishes(*levels, static_cast<int>(levels->Levels.size()) - 1, errors);
  for (const std::string& line : errors.lines()) engine::log::Warning("daily: " + line);
  const nlohmann::json baseBoard = *base;  // a copy: the library may drop its entry while proving
  DailyBoard board = MakeDailyBoard(properties, baseBoard, request);
  board.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return board;
}

DailyBoard PrepareBoardOfTheDay() {
  const DailyDate today = DailyDate::Today();
  DailyBoard board = MakeBoardOfTheDay(today);
  if (!board.ok()) {
    engine::log::Warning("daily: no board of the day for " + today.Text() + ": " + board.error);
    DailyButton::boardDate.reset();
    return board;
  }
  DailyButton::boardDate = today;
  DailyButton::boardTitle = board.title;
  char line[160];
  std::snprintf(line, sizeof line, "daily: board of %s \"%s\" hash %s made in %.1f ms", today.Text().c_str(),
                board.title.c_str(), HashText(board.hash).c_str(), board.milliseconds);
  engine::log::Info(line);
  return board;
}
