// The catalogue record of a station by kind and index, for the board and the station base.
// A kind or index outside the catalogue is reported (naming who asked) and gives null.
// Relies on Game::properties.
#pragma once

#include <string>

#include "game/config/node_type.h"

struct Node;

namespace board {

// The record at index in the catalogue list of type, or null (reported) when there is none.
const Node* StationRecord(NodeType type, int index, const std::string& who);

}  // namespace board
