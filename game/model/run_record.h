// A recorded board run: what it was played with (board, seed, speed, step, start coins, content
// version and build) and every pointer event with the frame it was applied in, plus the result it gave.
// A small line-based text file; `brigade-sim replay` plays it back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/pointer.h"

struct RecordedEvent {
  int64_t frame = 0;  // play frame the event is applied in (0 is the first frame of the board)
  engine::Pointer::EventKind kind = engine::Pointer::EventKind::Press;
  glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
};

// "result: won|lost|timeout served=A/B hearts=H coins=C time=T", the last line of a run, then
// " reason=R" when a reason is given (why the board ended: served, hearts, timer).
std::string FormatResultLine(const char* outcome, int served, int customers, int hearts, int coins, float seconds,
                             const std::string& reason = "");

struct RunRecord {
  std::string board;
  uint64_t seed = 1;
  // The seed the board's own draws started from, for a run recorded in the middle of a game (a
  // best run); 0 (not written): the board continued the session's draws, as `play` runs do.
  uint64_t boardSeed = 0;
  float speed = 1.0f;
  float step = 1.0f / 60.0f;
  float maxSeconds = 600.0f;
  int startCoins = -1;  // the balance the board started with; -1: the fresh save's (not written)
  bool lessonSkipped = false;  // the board's lesson, finished before, did not show (written only when so)
  std::string contentVersion;
  std::string build;
  std::vector<RecordedEvent> events;  // in frame order
  std::string resultLine;             // the "result: ..." line the run printed
  std::string finalHash;              // state hash after the last frame

  // The text form; Parse reads it back. Parse returns false and sets error (naming the line) on
  // a malformed file.
  [[nodiscard]] std::string Write() const;
  static bool Parse(const std::string& text, RunRecord& out, std::string& error);
  // File helpers; false with error set when the file cannot be written or read.
  bool Save(const std::string& path, std::string& error) const;
  static bool Load(const std::string& path, RunRecord& out, std::string& error);
};
