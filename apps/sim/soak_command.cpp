// The soak: generated boards, one after another, each in a fresh game session of this process.
#include "apps/sim/soak_command.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "apps/sim/number_argument.h"
#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/features/bot/board_bot.h"
#include "game/features/daily/board_generator.h"
#include "game/runs/board_run.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/runs/bot_run_input.h"

namespace {

// Customers wait this many times longer than the shipped dishes ask: the soak looks for crashes,
// leaks and boards the bot cannot finish, not for how fast it draws.
constexpr float kPatienceScale = 2.0f;
// The shipped board whose camera, floor and holders every generated board takes.
constexpr const char* kBaseBoard = "_Levels/Day2_1";

// Resident memory of this process in megabytes (0 where /proc is not there).
double ResidentMegabytes() {
  // The first two fields are the total and the resident size, both in pages; the first is read
  // only to get to the second.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0.0;
  // For example, 25600 resident pages of 4096 bytes make 100 MB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

// Each round generates a board from its own seed, puts it into the template library, lets the bot
// play it and takes it out again, while the counts and memory figures run on across rounds.
// Returns 0 without failures, 1 with some, and 2 for bad options or content that did not load.
int SoakCommand(int argc, char** argv) {
  long boards = 300, seed = 1, every = 25;
  for (int i = 0; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    long* target = !std::strcmp(argv[i], "--boards") ? &boards
                   : !std::strcmp(argv[i], "--seed")  ? &seed
                   : !std::strcmp(argv[i], "--every") ? &every
                                                      : nullptr;
    // The next argument is read only after a known option that has one. The least value of 1 keeps
    // `n % every` below from dividing by zero and makes sure at least one board is played.
    const auto n = target && hasValue ? WholeNumberArgument(argv[++i], 1) : std::nullopt;
    if (!n) {
      std::fprintf(stderr, "usage: brigade-sim soak [--boards N] [--seed S] [--every K]\n");
      return 2;
    }
    *target = *n;
  }
  engine::log::SetEcho(false);
  RegisterGameComponents();
  engine::DataErrors errors;
  auto shipped = engine::AssetDatabase::Get().Load<Properties>("Properties", errors);
  auto& library = engine::TemplateLibrary::Get();
  const nlohmann::json* base = library.Load(kBaseBoard, errors);
  if (!shipped || !base) {
    for (const std::string& line : errors.lines()) std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
  }
  // The waits are stretched in a copy, so the loaded Properties keep theirs: a wait of 20 becomes
  // 40 here only.
  auto patient = std::make_shared<Properties>(*shipped);
  for (FoodData& food : patient->nodes.foods) food.waitTime *= kPatienceScale;
  // Copied so that the loop does not depend on a pointer into the library while it puts and
  // forgets boards.
  const nlohmann::json baseBoard = *base;

  long won = 0, lost = 0, impossible = 0, failures = 0;
  double start = 0.0, peak = 0.0;
  for (long n = 1; n <= boards; ++n) {
    const std::string name = "Soak" + std::to_string(n);
    // Seed 1 gives board 5 the seed 100008, and seed 2 gives it 200011. Runs with neighbouring
    // seeds share no board seed up to 100003 boards.
    const uint64_t boardSeed = static_cast<uint64_t>(seed) * 100003u + static_cast<uint64_t>(n);
    const GeneratedBoard board = GenerateBoard(patient->nodes, baseBoard, name, boardSeed);
    library.Put("_Levels/" + name, board.level);
    Game::properties = patient;
    BotRunInput bot;
    const RunReport report = PlayBoardRun(PacedRun(name, boardSeed, kGeneratedBoardCheck), bot);
    // Forgotten before memory is measured, so that finished boards do not pile up in the library
    // and show as growth.
    library.Forget("_Levels/" + name);
    const bool canWin = board.impossible.empty();
    // A timeout or an error adds to neither count, so won and lost together can be fewer than
    // boards.
    if (report.outcome == RunOutcome::Won) ++won;
    else if (report.outcome == RunOutcome::Lost) ++lost;
    if (!canWin) ++impossible;
    // An error is a failure on any board. A loss or a timeout is one only where the generator
    // found nothing that makes the board impossible.
    if (report.outcome == RunOutcome::Error || (canWin && report.outcome != RunOutcome::Won)) {
      ++failures;
      std::printf("failure %s (seed %llu): %s%s\n", name.c_str(), static_cast<unsigned long long>(boardSeed),
                  report.outcome == RunOutcome::Error ? report.error.c_str() : report.ResultLine().c_str(),
                  canWin ? "" : " (cannot be won)");
    }
    const double resident = ResidentMegabytes();
    // The baseline is taken after the first board, so what that board loaded for the first time is
    // not counted as growth.
    if (n == 1) start = resident;
    peak = std::max(peak, resident);
    // With 30 boards and every = 25 this prints after boards 25 and 30.
    if (n % every == 0 || n == boards)
      std::printf("boards=%ld failures=%ld resident=%.1f MB\n", n, failures, resident);
    // Flushed each round, so the lines already printed survive if a later board crashes the
    // process.
    std::fflush(stdout);
  }
  Game::properties.reset();
  const double end = ResidentMegabytes();
  std::printf("soak: boards=%ld won=%ld lost=%ld cannot-be-won=%ld failures=%ld memory start=%.1f MB end=%.1f MB "
              "peak=%.1f MB growth=%.1f MB\n",
              boards, won, lost, impossible, failures, start, end, peak, end - start);
  return failures == 0 ? 0 : 1;
}
