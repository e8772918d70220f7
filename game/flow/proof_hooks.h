// How the editor reaches the bot's live proof of a board. The editor and the proof are features
// of their own that never include each other, so the proof fills these in when it is registered
// and the editor calls them; with nothing filled in, the editor says proving is not available.
// How a proof went (LiveProofResult) is declared here, so that both sides speak of the same thing.
#pragma once

#include <functional>
#include <string>

// How a proof went. finished: the proof is over and these numbers are final (the board played to
// its end, or it was stopped). won: every customer was served. reason: "served" (won), "hearts",
// "timer" (lost), "timeout" (the board neither ended nor moved on in time), "stopped" (Stop), or
// "closed" (something else replaced the board). Margins are fractions (0..1) of patience the
// served customers had left; seconds are game seconds of play.
struct LiveProofResult {
  bool finished = false;
  bool won = false;
  std::string reason;
  float meanMargin = 0.0f, minMargin = 0.0f;
  int served = 0, customers = 0, hearts = 0;
  float seconds = 0.0f;
  bool stopped = false;
};

namespace editor {

struct ProofHooks {
  // Plays the board (a sub-level name, already in the template library) with the bot; false with
  // a sentence for the player when it cannot start.
  std::function<bool(const std::string& board, std::string& why)> start;
  // While true, the proof is playing.
  std::function<bool()> running;
  // The last proof's result.
  std::function<LiveProofResult()> report;
};

inline ProofHooks& LiveProofHooks() {
  static ProofHooks hooks;
  return hooks;
}

}  // namespace editor
