// A board written by hand or by a script in a few lines: its level settings and its stations,
// tables and obstacles, each with a place on the floor. Read here into a BoardSpec through the same
// strict reading and bounds as a shared board, so that a tool writes boards in the one template
// format (`brigade-sim board` puts it on the base board and writes the template file). The shape:
//   {"level": {"customerCount": 4, "forcedOrderIndexes": [0], "possibleOrderIndexes": [0, 1], ...},
//    "stations": [{"type": "Cook", "index": 0, "at": [0, -3], "power": 2, "active": true, "name": "Chef"}],
//    "tables": [{"at": [-2.5, 6]}],
//    "obstacles": [{"template": "Obstacles/Crate", "at": [1, 2], "turn": 90}]}
// "level" takes the Level fields a shared board may carry; "index", "power", "active" and "name"
// may be left out (0, 1, false, a name of the kind). Relies on ReadLinkedBoard.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/model/board_spec.h"

namespace model {

// The board the description describes, or nothing with fault saying what is wrong (one clause).
std::optional<BoardSpec> ReadBoardDescription(const nlohmann::json& description, std::string& fault);

}  // namespace model
