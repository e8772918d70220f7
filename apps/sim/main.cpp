// brigade-sim: the game without a window, at a fixed time step. One command per run; each
// command lives in its own file (apps/sim/<name>_command.cpp) with `int <Name>Command(argc, argv)`.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"

#include "apps/sim/validate_command.h"
#include "apps/sim/run_command.h"
#include "apps/sim/play_command.h"
#include "apps/sim/replay_command.h"
#include "apps/sim/campaign_command.h"
#include "apps/sim/shot_command.h"
#include "apps/sim/bench_command.h"
#include "apps/sim/soak_command.h"
#include "apps/sim/link_command.h"
#include "apps/sim/board_command.h"
#include "apps/sim/export_command.h"
#include "apps/sim/daily_command.h"

namespace {

// Turns one command line into one call of a command function and hands that function's return
// value back as the exit status. main first answers a bare call or a leading help option, then
// takes --verbose out of the arguments, sets the level at which log lines are echoed, and only
// then compares the command word. The commands get the arguments after that word, so their argv[0]
// is their first option and not a program name. The log level has to be set before the dispatch,
// because each branch there returns straight from its command.
void PrintHelp() {
  // The pieces are joined into one literal, and puts adds the final newline, which is why the last
  // piece has none. It is not a format string, so a percent sign in the text would need no
  // doubling.
  std::puts(
      "brigade-sim: the Brigade game without a window\n"
      "\n"
      "usage: brigade-sim <command> [options]\n"
      "  validate [--content DIR]\n"
      "      check all content; last line 'content ok: ...' (exit 0) or 'content: K faults' (exit 2)\n"
      "  run [--frames N | --seconds S] [--save FILE] [--seed N]\n"
      "      run the game headless from the loading scene, with a fresh or a given save;\n"
      "      prints 'scene: NAME' at every scene entered\n"
      "  play BOARD [--script FILE | --bot | --as SIMPLE | --follow-hints] [--human] [--coins N] [--seed N] [--speed X]\n"
      "       [--record FILE] [--max-seconds T] [--watch]\n"
      "  play --link URL [...]  the same for the board a link carries (a damaged link: exit 2)\n"
      "      play one board; last line 'result: won|lost|timeout served=A/B hearts=H coins=C time=T\n"
      "      reason=served|hearts|timer' (no reason on a timeout)\n"
      "      exit 0 won, 1 lost, 3 timeout; --follow-hints: a player who presses the hint button\n"
      "      whenever the board idles and draws what it shows, with 100 coins unless --coins N;\n"
      "      --human: the bot's finger at a person's pace (a drag 0.4 s, 0.3 s between gestures);\n"
      "      --watch: at the pace of real time, telling each move and each customer served;\n"
      "      --as nothing|chain-once|nearest|one-cook: the bot as that simple player\n"
      "  replay FILE          play a recorded run back and check it gives the same result and hash\n"
      "  campaign --bot | --follow-hints [--fast] [--coins N] [--days N] [--no-simple]\n"
      "      play the level catalogue in order from a fresh save, by the bot or by a player who\n"
      "      presses the hint button whenever the board idles and draws what it shows, with a\n"
      "      person's hands at the game's speed (--fast: quick hands, fast-forward held); prints\n"
      "      a line per board, then per day the patience margin and hearts left ('bot: days=A-B\n"
      "      margin=M min=L' per day range); then each simple\n"
      "      player (nothing, chain-once, nearest, one-cook) on every board: 'simple: NAME\n"
      "      days=A-B won=W/N' per day range and a line per day (--no-simple: not played)\n"
      "  shot BOARD [--at SECONDS] [--script FILE | --bot] [--size WxH] [--welcome] [--large-text] --out FILE.png\n"
      "  shot [BOARD] --daily YYYY-MM-DD ... --out FILE.png\n"
      "      the board of the day of a date; with a BOARD, that board with the HUD's Daily button\n"
      "  shot --scene NAME [--at SECONDS] [--size WxH] --out FILE.png\n"
      "      render one frame without a window (of a board, or of a scene such as Loading);\n"
      "      the bot stops at the first result panel; --welcome shows a new game's welcome card\n"
      "  link BOARD [--prove]  print the link that carries the board (#board=v1....); --prove: the bot\n"
      "      with a person's hands plays it first, and the link carries its proof mark\n"
      "  export URL --name NAME [--out FILE]  the board of a link as a template file named NAME\n"
      "  board DESCRIPTION.json --name NAME [--out FILE]  a board described in a few lines as a template file\n"
      "      (letters, digits, '_'), ready for content/templates/_Levels/NAME.json; to standard\n"
      "      output without --out; a bad link or name: exit 2\n"
      "  bench                print the performance figures\n"
      "  soak [--boards N] [--seed S]   the bot plays N generated boards in one process; prints\n"
      "      the failures and the resident memory at start and end (tools/soak.sh: under the sanitizers)\n"
      "  daily [--date YYYY-MM-DD] [--days N] [--level L] [--write FILE.json]\n"
      "      the board of the day (default: today): its name, hash and the human-handed bot's\n"
      "      result; with --days, a line per date and the run's figures (won, different, time)\n"
      "  --verbose            also the engine's and the game's information lines (analytics\n"
      "      records, the bot's moves) on standard error; warnings and errors always go there\n"
      "  --help               this text\n"
      "\n"
      "The simulator's own lines (results, figures) go to standard output.");
}

}  // namespace

int main(int argc, char** argv) {
  // The count must be tested first: with no arguments argv[1] is a null pointer, which strcmp may
  // not be given. Only the first argument is looked at, so `play --help` goes on to PlayCommand.
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    PrintHelp();
    // Help that was asked for is a success; a call without any command prints the same text but
    // counts as a usage fault.
    return argc < 2 ? 2 : 0;
  }
  // --verbose may stand anywhere; it is taken out before the command reads its options.
  std::vector<char*> kept;
  bool verbose = false;
  // Starting at 0 keeps the program name in kept[0], so the command word stays at index 1. For
  // example `brigade-sim --verbose play X --bot` leaves four entries, with "play" at index 1.
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--verbose")) verbose = true;
    else kept.push_back(argv[i]);
  }
  engine::log::SetEchoLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  // The count and the pointer must change together. The new argv points into kept, which lives
  // until main returns and so outlasts the command. Unlike the argv given to main it has no null
  // entry after the last argument, so loops must stop at argc.
  argc = static_cast<int>(kept.size());
  argv = kept.data();
  // A call with --verbose alone passes the first check with a count of 2 and arrives here with 1,
  // where argv[1] would lie outside kept.
  if (argc < 2) {
    PrintHelp();
    return 2;
  }
  // Held as a std::string so that the comparisons below compare text and not pointers.
  const std::string command = argv[1];
  // Leaves out the program name and the command word: `play X --bot` gives rest = 2 and args =
  // {"X", "--bot"}. With no options rest is 0 and args points just past the end of kept, so a
  // command may not read args[0] before checking its count.
  int rest = argc - 2;
  char** args = argv + 2;
  // The match is exact, case included. A new command needs a branch here, its header above and its
  // lines in PrintHelp.
  if (command == "validate") return ValidateCommand(rest, args);
  if (command == "run") return RunCommand(rest, args);
  if (command == "play") return PlayCommand(rest, args);
  if (command == "replay") return ReplayCommand(rest, args);
  if (command == "campaign") return CampaignCommand(rest, args);
  if (command == "shot") return ShotCommand(rest, args);
  if (command == "bench") return BenchCommand(rest, args);
  if (command == "soak") return SoakCommand(rest, args);
  if (command == "link") return LinkCommand(rest, args);
  if (command == "export") return ExportCommand(rest, args);
  if (command == "board") return BoardCommand(rest, args);
  if (command == "daily") return DailyCommand(rest, args);
  // Goes to standard error, so that standard output carries only results.
  std::fprintf(stderr, "brigade-sim: unknown command '%s' (try --help)\n", command.c_str());
  return 2;
}
