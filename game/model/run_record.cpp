// Recorded runs as text: one "key value" line per setting, one "event" line per pointer event.
#include "game/model/run_record.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/number_text.h"
#include "engine/core/text_file.h"
#include "engine/core/word_reader.h"

namespace {

// Turns a recorded run into line-based text and back. Write puts the format's first line at the
// top, then the settings, the pointer events and finally the hash and result; Parse demands that
// same first line and then dispatches on each line's key, so the settings may come in another
// order. Save and Load wrap the two with file access and put the path in front of error messages.
// A key or event word changed on one side must change on the other.
constexpr const char* kMagic = "brigade-run 1";

const char* KindName(engine::Pointer::EventKind k) {
  switch (k) {
    case engine::Pointer::EventKind::Press: return "press";
    case engine::Pointer::EventKind::Move: return "move";
    case engine::Pointer::EventKind::Release: return "release";
  }
  return "?";
}

// Inverse of KindName for its three words. Other words, including its fallback "?", return false
// and leave k as it was.
bool KindOf(const std::string& s, engine::Pointer::EventKind& k) {
  if (s == "press") k = engine::Pointer::EventKind::Press;
  else if (s == "move") k = engine::Pointer::EventKind::Move;
  else if (s == "release") k = engine::Pointer::EventKind::Release;
  else return false;
  return true;
}

// Parse enforces these limits but Write does not, so a record outside them is written and then
// refused on reading.
constexpr float kMaxSpeed = 64.0f;
constexpr float kMaxStep = 1.0f;
constexpr float kMaxSeconds = 86400.0f;

// Times, speeds and positions with nine significant digits: a float read back is the same float.
std::string Real(float value) { return engine::NumberText(value, 9); }

// A finite value above 0 and at most high.
bool InRange(float value, float high) { return std::isfinite(value) && value > 0.0f && value <= high; }

}  // namespace

// With "won", 3, 4, 2, 15, 61.5 and no reason this gives "result: won served=3/4 hearts=2 coins=15
// time=61.50". The buffer cuts the part before the reason at 159 characters; the reason is
// appended outside it and keeps its full length.
std::string FormatResultLine(const char* outcome, int served, int customers, int hearts, int coins, float seconds,
                             const std::string& reason) {
  char text[160];
  std::snprintf(text, sizeof text, "result: %s served=%d/%d hearts=%d coins=%d time=%.2f", outcome, served, customers,
                hearts, coins, static_cast<double>(seconds));
  return reason.empty() ? std::string(text) : std::string(text) + " reason=" + reason;
}

std::string RunRecord::Write() const {
  std::string out = std::string(kMagic) + "\n";
  out += "board " + board + "\n";
  out += "seed " + std::to_string(seed) + "\n";
  // Zero is expressed by leaving the line out, since Parse refuses an explicit 0.
  if (boardSeed != 0) out += "board-seed " + std::to_string(boardSeed) + "\n";
  out += "speed " + Real(speed) + "\n";
  out += "step " + Real(step) + "\n";
  out += "max-seconds " + Real(maxSeconds) + "\n";
  // Zero coins is a real setting and is written; a negative value leaves the line out.
  if (startCoins >= 0) out += "coins " + std::to_string(startCoins) + "\n";
  if (lessonSkipped) out += "lesson skipped\n";
  out += "content " + contentVersion + "\n";
  out += "build " + build + "\n";
  for (const RecordedEvent& e : events) {
    out += "event " + std::to_string(e.frame) + " " + KindName(e.kind) + " " + Real(e.position.x) + " " +
           Real(e.position.y) + "\n";
  }
  out += "hash " + finalHash + "\n";
  out += "result " + resultLine + "\n";
  return out;
}

// Resets out first, so absent settings keep their defaults and a failed parse leaves what was read
// before the bad line. A repeated setting overwrites the earlier one, while events accumulate.
bool RunRecord::Parse(const std::string& text, RunRecord& out, std::string& error) {
  const std::vector<std::string_view> lines = engine::SplitLines(text);
  out = RunRecord{};
  if (lines.empty() || lines[0] != kMagic) {
    error = "line 1: not a recorded run (expected '" + std::string(kMagic) + "')";
    return false;
  }
  for (size_t number = 2; number <= lines.size(); ++number) {
    const std::string_view line = lines[number - 1];
    if (line.empty()) continue;
    engine::WordReader words(line);
    std::string key;
    words.Next(key);
    bool ok = true;
    // Bounds: a play speeds up at most as far as the fast-forward button goes, a frame lasts at
    // most a second, a run at most a day; anything else is a damaged file, not a run.
    if (key == "board") ok = words.Next(out.board);
    else if (key == "seed") ok = words.Next(out.seed);
    else if (key == "board-seed") ok = words.Next(out.boardSeed) && out.boardSeed != 0;
    else if (key == "speed") ok = words.Next(out.speed) && InRange(out.speed, kMaxSpeed);
    else if (key == "step") ok = words.Next(out.step) && InRange(out.step, kMaxStep);
    else if (key == "max-seconds") ok = words.Next(out.maxSeconds) && InRange(out.maxSeconds, kMaxSeconds);
    else if (key == "coins") ok = words.Next(out.startCoins) && out.startCoins >= 0;
    else if (key == "lesson") {
      out.lessonSkipped = words.Rest() == "skipped";
      ok = out.lessonSkipped;
    }
    else if (key == "content") out.contentVersion = words.Rest();
    else if (key == "build") out.build = words.Rest();
    else if (key == "hash") out.finalHash = words.Rest();
    else if (key == "result") {
      out.resultLine = words.Rest();
    } else if (key == "event") {
      RecordedEvent e;
      std::string kind;
      // Frames may repeat but not go back: 5, 5, 7 is accepted, 5, 4 fails at the second event.
      ok = words.Next(e.frame) && words.Next(kind) && words.Next(e.position.x) && words.Next(e.position.y) &&
           KindOf(kind, e.kind) &&
           e.frame >= 0 && std::isfinite(e.position.x) && std::isfinite(e.position.y) &&
           (out.events.empty() || out.events.back().frame <= e.frame);
      if (ok) out.events.push_back(e);
    } else {
      // Unknown keys fail the whole parse, so a new key in Write needs its branch here.
      ok = false;
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": cannot read '" + std::string(line) + "'";
      return false;
    }
  }
  // The board is the one setting that must be present.
  if (out.board.empty()) {
    error = "no board named";
    return false;
  }
  return true;
}

bool RunRecord::Save(const std::string& path, std::string& error) const {
  if (!engine::WriteFile(path, Write())) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

// An unreadable file leaves out untouched, whereas a parse failure has already reset it.
bool RunRecord::Load(const std::string& path, RunRecord& out, std::string& error) {
  const std::optional<std::string> text = engine::ReadFile(path);
  if (!text) {
    error = path + ": cannot be read";
    return false;
  }
  if (!Parse(*text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
