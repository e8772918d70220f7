// Whether a board template can be played: its parts are where the set-up looks for them and every
// value the game reads from it is in range (station kinds and indexes inside the catalogue, start
// powers within the kind's maximum, a customer count, a time limit, dishes that exist, tutorial steps that can
// happen). Used by `brigade-sim validate`, and by the game before it opens a board, so that a
// broken board is refused instead of played half-built. Bounds: content/README.md.
#pragma once

#include <string>

#include "engine/assets/data_errors.h"
#include "engine/scene/game_object.h"

struct Properties;

namespace board {

// Largest customer count of one board (a long evening at one customer every few seconds).
constexpr int kMaxCustomers = 500;
// Longest time limit of one board, seconds (0 means none).
constexpr float kMaxTimeLimit = 3600.0f;
// Longest preparation time before a board's first guest, seconds.
constexpr float kMaxPrepTime = 60.0f;
// Largest line par of a board's third star (0 means none).
constexpr int kMaxLinePar = 999;
// Objects of one built board (the largest shipped board builds under 200), and its stations and
// tables (the largest has under 20): a board past them is refused before anything else of it is read.
constexpr size_t kMaxBoardObjects = 1500;
constexpr size_t kMaxStations = 60;
// Customers' patience on a board: a tenth to ten times their dish's waitTime.
constexpr float kMinPatienceScale = 0.1f, kMaxPatienceScale = 10.0f;

// Checks a built board tree (its components need not have woken). file names the faults; paths
// read "Day3_2/Elements/Nodes/Noodles.NodeController.productIndex". Without properties only the
// structure is checked.
void CheckBoard(engine::GameObject& root, const Properties* properties, const std::string& file,
                engine::DataErrors& errors);

// Checks that every station of a player's board (one of the level list, a link's, the editor's)
// stands inside its camera's view on a portrait phone. Boards of other uses (a benchmark's wide
// floor) frame themselves.
void CheckStationsInView(engine::GameObject& root, const std::string& file, engine::DataErrors& errors);

// Builds the board template "_Levels/" + name in a scratch scene (nothing wakes) and checks it:
// loader faults and board faults alike go to errors. True when there is none.
bool CheckBoardTemplate(const std::string& templateName, const Properties* properties, engine::DataErrors& errors);

}  // namespace board
