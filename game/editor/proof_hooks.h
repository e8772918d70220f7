// How the editor reaches the bot's live proof of a board. The proof needs the bot, which sits
// above the game's screens in the build, so the proof fills these in when it is registered and
// the editor calls them; with nothing filled in, the editor says proving is not available.
#pragma once

#include <functional>
#include <string>

namespace editor {

struct ProofReport {
  bool won = false;
  bool stopped = false;
  std::string reason;        // "served", "hearts", "timer", "timeout", "stopped", "closed"
  float meanMargin = 0.0f;   // fractions (0..1) of patience the served customers had left
  float minMargin = 0.0f;
  int served = 0, customers = 0;
};

struct ProofHooks {
  // Plays the board (a sub-level name, already in the template library) with the bot; false with
  // a sentence for the player when it cannot start.
  std::function<bool(const std::string& board, std::string& why)> start;
  // While true, the proof is playing.
  std::function<bool()> running;
  // The last proof's report.
  std::function<ProofReport()> report;
};

inline ProofHooks& LiveProofHooks() {
  static ProofHooks hooks;
  return hooks;
}

}  // namespace editor
