// A fingerprint of the running board: stations, lines, cooks, customers, coins, hearts and game
// time. Two runs that agree frame by frame give the same sequence of hashes; replays compare them.
// Relies on Level::current and the cook pool.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

// FNV-1a over the board's state, floats rounded to 1/1000. 0 when no board is running.
// clockBack: seconds to take off the clock, for a hash taken one frame after the moment it stands for.
uint64_t BoardStateHash(engine::Scene& scene, double clockBack = 0.0);

// The hash as 16 lower-case hexadecimal digits.
std::string HashText(uint64_t hash);
