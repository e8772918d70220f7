// The browser build's side of replays, for the page's hidden replay switch (index.html?replay):
// plays a recording made by brigade-sim and reports its final hash, and records a run of the bot
// that brigade-sim replays. Both run headless at the recording's fixed step, as the simulator
// does, on the default 1080 x 1920 screen; the page starts no game in this mode.
#include <emscripten/emscripten.h>

#include <string>

#include "apps/web/json_text.h"
#include "engine/ui/screen.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"
#include "game/model/run_record.h"
#include "game/record/state_hash.h"
#include "game/runs/bot_run_input.h"

extern "C" {

// Replays the recording `text` (the file brigade-sim play --record writes). JSON:
// {"error":""|why, "hash":final hash, "result":result line, "recordedHash", "recordedResult"}.
// The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* brigade_replay(const char* text) {
  static std::string json;
  RunRecord record;
  std::string error;
  std::string hash, result;
  if (!RunRecord::Parse(text ? text : "", record, error)) {
    error = "the recording is malformed: " + error;
  } else if (std::string why = ReplayRefusal(record); !why.empty()) {
    error = "the recording was " + why;
  } else {
    engine::screen().Reset();
    const RunReport report = ReplayRun(record);
    if (report.outcome == RunOutcome::Error) error = report.error;
    hash = HashText(report.finalHash);
    result = report.ResultLine();
  }
  json = "{\"error\":" + JsonQuoted(error) + ",\"hash\":" + JsonQuoted(hash) + ",\"result\":" + JsonQuoted(result) +
         ",\"recordedHash\":" + JsonQuoted(record.finalHash) + ",\"recordedResult\":" + JsonQuoted(record.resultLine) + "}";
  return json.c_str();
}

// Plays `board` with the bot from seed and returns the recording as text ("" when the board
// cannot be played). The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* brigade_record_bot(const char* board, int seed) {
  static std::string text;
  RunOptions options;
  options.board = board ? board : "";
  options.seed = static_cast<uint64_t>(seed);
  engine::screen().Reset();
  BotRunInput input;
  const RunReport report = PlayBoardRun(options, input);
  text = report.outcome == RunOutcome::Error ? "" : RecordOf(options, report).Write();
  return text.c_str();
}

}  // extern "C"
