// A board held busy for measurements: lines laid from every cook station as a player would, the
// loss and the level clock switched off, and coins kept lying on the floor. The benchmarks, the
// simulator's bench and the browser build's hidden stress switch all hold the stress board
// (bench/boards/_Levels/Stress.json) busy through this one piece.
// Relies on GameSession, Game::PlayBoard, Level, Line, CookPool, Coin and the template library.
#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/object.h"

class GameSession;
class Level;

inline constexpr const char* kStressBoard = "Stress";

// What is moving on the board right now.
struct BoardLoad {
  int stations = 0, lines = 0, cooksInFlight = 0, customers = 0, coins = 0;
  size_t objects = 0;
};

class StressPlay {
 public:
  static constexpr int kCoins = 20;

  explicit StressPlay(GameSession& session) : session_(session) {}

  // Starts board in the session's game (which must have run its first frame) and, when stress,
  // lays the stress lines, switches the loss off and puts coins down. False if no board came up.
  bool Begin(const std::string& board, bool stress);
  // Between frames: the stress state restored (coins, no loss). Creates objects.
  void Maintain();
  [[nodiscard]] BoardLoad Load() const;
  [[nodiscard]] Level* level() const;

 private:
  void LayStressLines();
  void KeepPlaying();
  void TopUpCoins();

  GameSession& session_;
  engine::Ref<Level> level_;
  bool stress_ = false;
};
