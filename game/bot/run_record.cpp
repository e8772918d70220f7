// Recorded runs as text: one "key value" line per setting, one "event" line per pointer event.
#include "game/bot/run_record.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Turns a recorded run into text and back. Write and Parse are a matched pair: they share this
// first line, the setting keys and the event words, and Parse refuses a key it does not know, so a
// setting added to one must be added to the other. Save and Load only move that text to and from a
// file.
constexpr const char* kMagic = "brigade-run 1";

// These words must stay the ones KindOf accepts. A value outside the enum comes out as "?", which
// Parse refuses.
const char* KindName(engine::Pointer::EventKind k) {
  switch (k) {
    case engine::Pointer::EventKind::Press: return "press";
    case engine::Pointer::EventKind::Move: return "move";
    case engine::Pointer::EventKind::Release: return "release";
  }
  return "?";
}

// Leaves k untouched when the word is unknown.
bool KindOf(const std::string& s, engine::Pointer::EventKind& k) {
  if (s == "press") k = engine::Pointer::EventKind::Press;
  else if (s == "move") k = engine::Pointer::EventKind::Move;
  else if (s == "release") k = engine::Pointer::EventKind::Release;
  else return false;
  return true;
}

constexpr float kMaxSpeed = 64.0f;
constexpr float kMaxStep = 1.0f;
constexpr float kMaxSeconds = 86400.0f;

// A finite value above 0 and at most high.
bool InRange(float value, float high) { return std::isfinite(value) && value > 0.0f && value <= high; }

}  // namespace

// Only the fixed part goes through the buffer, where snprintf cuts it at 159 characters; the
// reason is appended as a string and keeps its full length. With "won", 5, 5, 3, 120, 61.5 and no
// reason the line is "result: won served=5/5 hearts=3 coins=120 time=61.50".
std::string FormatResultLine(const char* outcome, int served, int customers, int hearts, int coins, float seconds,
                             const std::string& reason) {
  char text[160];
  std::snprintf(text, sizeof text, "result: %s served=%d/%d hearts=%d coins=%d time=%.2f", outcome, served, customers,
                hearts, coins, static_cast<double>(seconds));
  return reason.empty() ? std::string(text) : std::string(text) + " reason=" + reason;
}

std::string RunRecord::Write() const {
  std::ostringstream out;
  // Nine significant digits bring a float back to exactly the same value; the stream's default of
  // six would not.
  out.precision(9);
  out << kMagic << "\n";
  out << "board " << board << "\n";
  out << "seed " << seed << "\n";
  // Zero stands for no board seed, so it is left out here and refused by Parse.
  if (boardSeed != 0) out << "board-seed " << boardSeed << "\n";
  out << "speed " << speed << "\n";
  out << "step " << step << "\n";
  out << "max-seconds " << maxSeconds << "\n";
  // A negative count means none was set; Parse accepts zero and above.
  if (startCoins >= 0) out << "coins " << startCoins << "\n";
  out << "content " << contentVersion << "\n";
  out << "build " << build << "\n";
  for (const RecordedEvent& e : events) {
    out << "event " << e.frame << " " << KindName(e.kind) << " " << e.position.x << " " << e.position.y << "\n";
  }
  out << "hash " << finalHash << "\n";
  out << "result " << resultLine << "\n";
  return out.str();
}

bool RunRecord::Parse(const std::string& text, RunRecord& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // Starts from a fresh record, so settings absent from the text keep their defaults. After a
  // failure out holds whatever was read before the bad line.
  out = RunRecord{};
  if (!std::getline(in, line) || line != kMagic) {
    error = "line 1: not a recorded run (expected '" + std::string(kMagic) + "')";
    return false;
  }
  ++number;
  while (std::getline(in, line)) {
    // Blank lines are counted before they are skipped, so the number in an error matches the line
    // in the file.
    ++number;
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    bool ok = true;
    // Bounds: a play speeds up at most as far as the fast-forward button goes, a frame lasts at
    // most a second, a run at most a day; anything else is a damaged file, not a run.
    if (key == "board") ok = static_cast<bool>(words >> out.board);
    else if (key == "seed") ok = static_cast<bool>(words >> out.seed);
    else if (key == "board-seed") ok = static_cast<bool>(words >> out.boardSeed) && out.boardSeed != 0;
    else if (key == "speed") ok = static_cast<bool>(words >> out.speed) && InRange(out.speed, kMaxSpeed);
    else if (key == "step") ok = static_cast<bool>(words >> out.step) && InRange(out.step, kMaxStep);
    else if (key == "max-seconds") ok = static_cast<bool>(words >> out.maxSeconds) && InRange(out.maxSeconds, kMaxSeconds);
    else if (key == "coins") ok = static_cast<bool>(words >> out.startCoins) && out.startCoins >= 0;
    else if (key == "content") std::getline(words >> std::ws, out.contentVersion);
    else if (key == "build") std::getline(words >> std::ws, out.build);
    else if (key == "hash") std::getline(words >> std::ws, out.finalHash);
    else if (key == "result") {
      std::getline(words >> std::ws, out.resultLine);
    } else if (key == "event") {
      RecordedEvent e;
      std::string kind;
      // Frames may repeat but not go back: 10, 10, 12 is accepted, a following 11 is not.
      ok = static_cast<bool>(words >> e.frame >> kind >> e.position.x >> e.position.y) && KindOf(kind, e.kind) &&
           e.frame >= 0 && std::isfinite(e.position.x) && std::isfinite(e.position.y) &&
           (out.events.empty() || out.events.back().frame <= e.frame);
      if (ok) out.events.push_back(e);
    } else {
      ok = false;
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": cannot read '" + line + "'";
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
  // Binary mode keeps "\n" untranslated; a carriage return would make Parse's exact match of the
  // first line fail.
  std::ofstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot be written";
    return false;
  }
  file << Write();
  return static_cast<bool>(file);
}

bool RunRecord::Load(const std::string& path, RunRecord& out, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot be read";
    return false;
  }
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!Parse(text, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
