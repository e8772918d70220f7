// `brigade-sim daily [--date YYYY-MM-DD] [--days N] [--write FILE] [--link]`: one date
// prints its board (and, with --link, the board link that shares it, proof mark included); a run of days prints a line per date and then the figures of the run (all won, all
// different, the slowest and mean time to make one).
#include "apps/sim/daily_command.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "apps/sim/number_argument.h"
#include "engine/core/log.h"
#include "game/app/register_game_components.h"
#include "game/runs/board_proof.h"
#include "game/record/state_hash.h"
#include "game/model/board_link.h"
#include "game/features/daily/daily_date.h"
#include "game/features/daily/daily_maker.h"

namespace {

// Returns the usage status itself, so an option branch can print the help and leave in one
// statement.
int Usage() {
  std::fprintf(stderr,
               "usage: brigade-sim daily [--date YYYY-MM-DD] [--days N] [--write FILE.json] [--link]\n"
               "  --date: the calendar date (default: today, local time); --days: that many dates from it;\n"
               "  --link: also print the link that shares the board\n");
  return 2;
}

}  // namespace

// Makes the board of each date in turn, prints it at once and adds it to the running figures, from
// which the closing line and the exit status come. Bad options and a file that cannot be written
// end it early with 2; a date without a board does not, it only turns the final status into 1.
int DailyCommand(int argc, char** argv) {
  DailyDate date = DailyDate::Today();
  long days = 1;
  std::string write;
  bool link = false;
  for (int i = 0; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--date") && hasValue) {
      const auto parsed = DailyDate::Parse(argv[++i]);
      if (!parsed) {
        // The index has already moved on to the value, so argv[i] names the faulty date here, not
        // the option.
        std::fprintf(stderr, "daily: '%s' is not a date (YYYY-MM-DD)\n", argv[i]);
        return 2;
      }
      date = *parsed;
    } else if (!std::strcmp(argv[i], "--days") && hasValue) {
      const auto n = WholeNumberArgument(argv[++i], 1);
      if (!n || *n > 3660) return Usage();
      days = *n;
    } else if (!std::strcmp(argv[i], "--write") && hasValue) {
      write = argv[++i];
    } else if (!std::strcmp(argv[i], "--link")) {
      link = true;
    } else {
      return Usage();
    }
  }
  engine::log::SetEcho(false);
  RegisterGameComponents();

  // Equal hashes collapse into one entry, so a size below the number of dates means that some date
  // repeated a board or had none.
  std::set<uint64_t> hashes;
  long won = 0, inBand = 0, failed = 0;
  double slowest = 0.0, total = 0.0;
  for (long n = 0; n < days; ++n) {
    // Dates are counted as offsets from the first one: n = 0 is the date asked for, and --days 3
    // also covers the two after it. Going through day numbers leaves month and year ends to
    // DailyDate.
    const DailyDate day = DailyDate::FromDayNumber(date.DayNumber() + n);
    const DailyBoard board = MakeBoardOfTheDay(day);
    if (!board.ok()) {
      // A failed date adds neither a hash nor a time, so it cannot lower the mean, and the rest of
      // the run still goes on.
      ++failed;
      std::printf("%s: no board: %s\n", day.Text().c_str(), board.error.c_str());
      continue;
    }
    hashes.insert(board.hash);
    won += board.proof.outcome == RunOutcome::Won ? 1 : 0;
    inBand += board.inBand ? 1 : 0;
    slowest = std::max(slowest, board.milliseconds);
    total += board.milliseconds;
    if (days == 1) {
      std::printf("date: %s (%s)\n", day.Text().c_str(), DifficultyName(DifficultyOf(day)));
      std::printf("board: %s \"%s\"\n", board.name.c_str(), board.title.c_str());
      std::printf("hash: %s\n", HashText(board.hash).c_str());
      std::printf("proof: seeds tried=%d margin=%.2f%s made in %.1f ms\n", board.tries,
                  static_cast<double>(board.minMargin), board.inBand ? " (in band)" : " (nearest the band)",
                  board.milliseconds);
      std::printf("%s\n", board.proof.ResultLine().c_str());
    } else {
      std::printf("%s %-6s %s \"%s\" tries=%d margin=%.2f%s %.1f ms %s\n", day.Text().c_str(),
                  DifficultyName(DifficultyOf(day)), HashText(board.hash).c_str(), board.title.c_str(), board.tries,
                  static_cast<double>(board.minMargin), board.inBand ? "" : " (out of band)", board.milliseconds,
                  board.proof.ResultLine().c_str());
    }
    if (link) {
      // The board was kept under its name, so the human-handed proof replays it as any board.
      boardlink::BoardLink shared{board.level, std::nullopt};
      const BoardProofRun run = ProveBoard(board.name);
      // The proof mark depends on this second run, not on board.proof. When it is not won the link
      // is still printed, just without a mark.
      if (run.won()) shared.proof = boardlink::BoardProof{run.meanMargin, run.minMargin};
      std::printf("link: %s\n", boardlink::WriteBoardLink(shared).c_str());
    }
    if (!write.empty()) {
      std::ofstream out(write);
      out << board.level.dump(1) << "\n";
      if (!out) {
        std::fprintf(stderr, "daily: cannot write %s\n", write.c_str());
        return 2;
      }
    }
    // Making a board takes time, so each date's lines are pushed out now rather than held in the
    // buffer until the run ends, which matters when output goes to a pipe.
    std::fflush(stdout);
  }
  // The mean is taken over the boards really made: 10 dates with 1 failure divide the total by 9.
  // With none made it prints 0.0 instead of dividing by zero.
  const long made = days - failed;
  if (days > 1)
    std::printf("daily: dates=%ld won=%ld different=%zu in-band=%ld no-board=%ld slowest=%.1f ms mean=%.1f ms\n", days,
                won, hashes.size(), inBand, failed, slowest, made > 0 ? total / static_cast<double>(made) : 0.0);
  // Being out of band is reported but does not count here. For example, 30 dates all won but with
  // two equal boards give 29 hashes, so the status is 1.
  const bool good = failed == 0 && won == days && static_cast<long>(hashes.size()) == days;
  return good ? 0 : 1;
}
