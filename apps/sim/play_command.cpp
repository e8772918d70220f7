// `brigade-sim play`: parses the options, picks the input (script, bot, or a player who follows
// the hint button), runs the board and optionally writes the recording that `brigade-sim
// replay` plays back.
#include "apps/sim/play_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "apps/sim/number_argument.h"
#include "apps/sim/watched_input.h"
#include "engine/assets/data_errors.h"
#include "engine/input/pointer.h"
#include "game/app/register_game_components.h"
#include "game/boardlink/linked_board.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"
#include "game/record/state_hash.h"
#include "game/features/hints/hint_booster.h"
#include "game/service/input_script.h"

namespace {

// Plays one board with one source of pointer events and reports how it ended. PlayCommand collects
// the options, lets a link supply the board if one is given, and builds a RunInput: ScriptInput
// advances a script player, BotInput ticks a BoardBot. PlayBoardRun drives the board with that
// input and returns a RunReport, which supplies the final hash, the recording, the result line and
// the exit status. With neither a script nor a bot, ScriptInput runs on an empty script.
class ScriptInput : public RunInput {
 public:
  explicit ScriptInput(InputScript script) : script_(std::move(script)) {}
  void Feed(int64_t, float playSeconds, engine::Scene& scene, engine::Pointer& pointer) override {
    // The script player needs a resolver for the scene, and the scene is first known here, not in
    // the constructor. Later calls reuse the player and with it the scene of the first call.
    if (!player_) player_ = std::make_unique<InputScriptPlayer>(script_, SceneScreenPointResolver(scene));
    player_->Advance(playSeconds, pointer);
  }

 private:
  InputScript script_;
  std::unique_ptr<InputScriptPlayer> player_;
};

// Besides ticking the bot, it copies the hint button's counts after each tick, so that PlayCommand
// can print them once the run is over.
class BotInput : public RunInput {
 public:
  BotInput(bool followHints, BotHands hands) : bot_(followHints, hands) {}
  void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override {
    bot_.Tick(scene, pointer);
    // Without a HintBooster the counts keep their last values, 0 from the start.
    if (const HintBooster* hint = FeatureRegistry::Find<HintBooster>()) {
      hints = hint->hintsOnBoard();
      paid = hint->coinsSpentOnBoard();
    }
  }
  int hints = 0, paid = 0;  // as the hint button counted them on the board
  BoardBot bot_;
};

// The balance a player following hints brings to a board played on its own (a fresh save has
// none, and a board past the first days charges for hints).
constexpr int kFollowHintsPurse = 100;

}  // namespace

// The loop checks each option by itself; conflicts are checked after it, because a link can still
// fill in the board and --as can still turn the bot on.
int PlayCommand(int argc, char** argv) {
  RunOptions options;
  std::string script, record, link;
  bool bot = false, followHints = false, human = false;
  bool watch = false;
  std::string simple;  // --as NAME: a simple player
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    double number = 0;
    // Takes the next argument by moving the loop's own i and leaves the value in number, so number
    // may be read only after a true return. A missing value, a text that is no number and a value
    // below 0 all give false, and the caller returns 2.
    auto numberArg = [&](const char* what) {
      const auto parsed = hasValue ? NumberArgument(argv[++i]) : std::nullopt;
      if (!parsed) {
        std::fprintf(stderr, "brigade-sim play: %s needs a number\n", what);
        return false;
      }
      number = *parsed;
      return true;
    };
    // An option that takes a text but stands last matches no branch and ends as an unknown option.
    // The first word without a dash is the board; a second one is refused in the same way.
    if (arg == "--script" && hasValue) script = argv[++i];
    else if (arg == "--link" && hasValue) link = argv[++i];
    else if (arg == "--record" && hasValue) record = argv[++i];
    else if (arg == "--bot") bot = true;
    else if (arg == "--as" && hasValue) simple = argv[++i];
    else if (arg == "--follow-hints") followHints = true;
    else if (arg == "--human") human = true;
    else if (arg == "--coins") { if (!numberArg("--coins")) return 2; options.startCoins = static_cast<int>(number); }
    else if (arg == "--watch") watch = true;
    else if (arg == "--seed") { if (!numberArg("--seed")) return 2; options.seed = static_cast<uint64_t>(number); }
    else if (arg == "--speed") { if (!numberArg("--speed") || number <= 0) return 2; options.speed = static_cast<float>(number); }
    else if (arg == "--max-seconds") { if (!numberArg("--max-seconds")) return 2; options.maxSeconds = static_cast<float>(number); }
    else if (arg == "--hash-every") { if (!numberArg("--hash-every")) return 2; options.hashEvery = static_cast<int>(number); }
    else if (arg == "--step") { if (!numberArg("--step") || number <= 0) return 2; options.step = static_cast<float>(number); }
    else if (!arg.empty() && arg[0] != '-' && options.board.empty()) options.board = arg;
    else {
      std::fprintf(stderr, "brigade-sim play: unknown option '%s'\n", arg.c_str());
      return 2;
    }
  }
  bool linkMarked = false;
  if (!link.empty()) {
    if (!options.board.empty()) {
      std::fprintf(stderr, "brigade-sim play: give a board or --link, not both\n");
      return 2;
    }
    RegisterGameComponents();
    std::string error;
    const auto opened = boardlink::OpenBoardLink(link, error);
    if (!opened) {
      std::fprintf(stderr, "brigade-sim play: %s\n", error.c_str());
      return 2;
    }
    // From here on the linked board is an ordinary board name, so the check for an empty board
    // below passes.
    options.board = boardlink::kLinkedBoard;
    // The mark is its maker's word: this game says "proven" only once its own proof agrees.
    if (opened->proof) {
      linkMarked = true;
      std::printf("link: marked proven by its maker (margin mean=%.2f min=%.2f): not yet proven here\n",
                  opened->proof->meanMargin, opened->proof->minMargin);
    }
  }
  std::optional<SimplePlayer> simplePlayer;
  for (SimplePlayer p : kSimplePlayers)
    if (SimplePlayerName(p) == simple) simplePlayer = p;
  // An unmatched name leaves simplePlayer empty; that is a fault only if --as gave a name.
  if (!simple.empty() && !simplePlayer) {
    std::fprintf(stderr, "brigade-sim play: --as takes nothing, chain-once, nearest or one-cook\n");
    return 2;
  }
  // --as implies the bot, so `--as nearest --bot` counts as one input below, while --as together
  // with --script is refused.
  if (simplePlayer) bot = true;
  // The flags add up as integers: --bot with --follow-hints makes 2 and is refused. A sum of 0 is
  // allowed.
  if (options.board.empty() || (bot + followHints + !script.empty()) > 1) {
    std::fprintf(stderr, "usage: brigade-sim play BOARD|--link URL [--script FILE | --bot | --as SIMPLE | --follow-hints] [--human] [--coins N] "
                         "[--seed N] "
                         "[--speed X] [--record FILE] [--max-seconds T] [--hash-every N] [--watch]\n");
    return 2;
  }
  // numberArg lets no negative value through, so one found here does not come from --coins. An
  // explicit `--coins 0` is therefore kept, and no purse is added.
  if (followHints && options.startCoins < 0) options.startCoins = kFollowHintsPurse;
  std::unique_ptr<RunInput> input;
  // Does not own the input. It is needed because input is only a RunInput and may be wrapped
  // below, and it is valid only as long as the input lives.
  BotInput* player = nullptr;
  if (bot || followHints) {
    auto botInput = std::make_unique<BotInput>(followHints, human ? BotHands::Human() : BotHands::Fast());
    player = botInput.get();
    if (simplePlayer) botInput->bot_.PlayAs(*simplePlayer);
    input = std::move(botInput);
  } else {
    engine::DataErrors errors;
    InputScript parsed;
    if (!script.empty()) parsed = InputScript::Load(script, errors);
    if (!errors.ok()) {
      for (const std::string& line : errors.lines()) std::fprintf(stderr, "%s\n", line.c_str());
      return 2;
    }
    input = std::make_unique<ScriptInput>(std::move(parsed));
  }
  // Wraps whichever input was chosen, so it has to come after the choice.
  if (watch) input = std::make_unique<WatchedInput>(std::move(input), options.step);
  const RunReport report = PlayBoardRun(options, *input, [](int64_t frame, uint64_t hash) {
    std::printf("hash frame=%lld %s\n", static_cast<long long>(frame), HashText(hash).c_str());
  });
  // Returns before any hash, recording or result line, so a run that could not be played leaves no
  // recording.
  if (report.outcome == RunOutcome::Error) {
    std::fprintf(stderr, "brigade-sim play: %s\n", report.error.c_str());
    return 2;
  }
  std::printf("final hash %s\n", HashText(report.finalHash).c_str());
  // Saved before the result line is printed: if saving fails, the command returns 2 without a
  // result, even for a board that was won.
  if (!record.empty()) {
    const RunRecord rec = RecordOf(options, report);
    std::string error;
    if (!rec.Save(record, error)) {
      std::fprintf(stderr, "brigade-sim play: %s\n", error.c_str());
      return 2;
    }
  }
  if (followHints && player) std::printf("hints: shown=%d paid=%d\n", player->hints, player->paid);
  std::printf("%s\n", report.ResultLine().c_str());
  // The mark is judged only when bot and human are both set; --follow-hints leaves bot false and
  // prints nothing here.
  if (linkMarked && bot && human)
    std::printf("link: %s\n", report.outcome == RunOutcome::Won ? "proven here, the bot with a person's hands won it"
                                                                : "the mark does not hold here: the bot with a person's hands lost it");
  return report.ExitCode();
}
