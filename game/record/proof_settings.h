// How fast and how long the bot plays a board it is checking, in one place: the proof of a board
// (the bot with a person's hands: a headless proof, the live proof on the screen), the daily
// kitchen's maker, and the check of a generated board (soak, tests). A board proved in one place
// is proved with the same settings in every other.
#pragma once

#include <cstdint>

struct ProofSettings {
  float speed = 4.0f;            // the fast-forward held; the hands' limits are in game time, so still a person's
  float step = 1.0f / 60.0f;     // real seconds per frame of a headless run
  float maxSeconds = 600.0f;     // game seconds before the run counts as a timeout
  uint64_t boardSeed = 1;        // the seed a proved board is played with, unless given one
};

// The proof of a board (its link's proof mark, the editor's Prove button).
inline constexpr ProofSettings kProofSettings{};
// The daily kitchen's maker proves many seeds per board at half the frames; its boards of every
// date are the ones this step and limit choose (another step keeps other boards on some dates).
inline constexpr ProofSettings kDailyProofSettings{4.0f, 1.0f / 30.0f, 400.0f, 1};
// The bot at full speed on a freshly generated board: can it be won at all (soak, the generator's tests).
inline constexpr ProofSettings kGeneratedBoardCheck{4.0f, 1.0f / 30.0f, 300.0f, 1};
