// The game-wide play state: while it is not `play` the board takes no input and the level timer
// stands. Held class-wide as Game::state (game.h).
#pragma once

#include <cstdint>

enum class GameState : int32_t { pause = 0, play = 1 };
