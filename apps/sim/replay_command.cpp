// `brigade-sim replay`: loads the recording, refuses other content or builds, plays the events
// back frame by frame and compares the end with what was recorded.
#include "apps/sim/replay_command.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/runs/board_run.h"
#include "game/model/run_record.h"
#include "game/record/state_hash.h"

// Runs a recording again and treats a difference from it as a failure. The file is loaded into a
// RunRecord, ReplayRefusal may turn it down before anything is played, and ReplayRun then gives a
// report whose final hash and result line are compared with the stored ones.
int ReplayCommand(int argc, char** argv) {
  std::string file;
  int hashEvery = 0;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--hash-every" && i + 1 < argc) hashEvery = std::atoi(argv[++i]);
    else if (file.empty() && !arg.empty() && arg[0] != '-') file = arg;
    else {
      std::fprintf(stderr, "brigade-sim replay: unknown option '%s'\n", arg.c_str());
      return 2;
    }
  }
  if (file.empty()) {
    std::fprintf(stderr, "usage: brigade-sim replay FILE [--hash-every N]\n");
    return 2;
  }
  RunRecord record;
  std::string error;
  if (!RunRecord::Load(file, record, error)) {
    std::fprintf(stderr, "brigade-sim replay: %s\n", error.c_str());
    return 2;
  }
  // An empty reason means the recording may be played. A refusal shares status 4 with a run that
  // diverged.
  if (const std::string why = ReplayRefusal(record); !why.empty()) {
    std::fprintf(stderr, "brigade-sim replay: %s was %s; it cannot be replayed\n", file.c_str(), why.c_str());
    return 4;
  }
  const RunReport report = ReplayRun(record, hashEvery, [](int64_t frame, uint64_t hash) {
    std::printf("hash frame=%lld %s\n", static_cast<long long>(frame), HashText(hash).c_str());
  });
  if (report.outcome == RunOutcome::Error) {
    std::fprintf(stderr, "brigade-sim replay: %s\n", report.error.c_str());
    return 2;
  }
  const std::string hash = HashText(report.finalHash);
  std::printf("final hash %s\n", hash.c_str());
  std::printf("%s\n", report.ResultLine().c_str());
  // Both are compared as text, and only after printing, so a diverged run still shows how it
  // ended.
  if (hash != record.finalHash || report.ResultLine() != record.resultLine) {
    std::fprintf(stderr, "brigade-sim replay: the run diverged from the recording: recorded '%s' hash %s\n",
                 record.resultLine.c_str(), record.finalHash.c_str());
    return 4;
  }
  // Reached only on a match, so a lost run that replays faithfully returns 1, not 0.
  return report.ExitCode();
}
