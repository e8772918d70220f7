// Catalogue lookups with a report instead of a crash on a bad index (see catalogue_lookup.h).
#include "game/board/catalogue_lookup.h"

#include "engine/core/log.h"
#include "game/config/properties.h"
#include "game/flow/game.h"

namespace board {

const Node* StationRecord(NodeType type, int index, const std::string& who) {
  if (!Game::properties) {
    engine::log::Warning(who + ": no Properties loaded; station record " + std::to_string(index) + " not found");
    return nullptr;
  }
  const Node* record = Game::properties->nodes.Get(type, index);
  if (!record)
    engine::log::Warning(who + ": no catalogue record " + std::to_string(index) + " for station kind " +
                         std::to_string(static_cast<int>(type)));
  return record;
}

}  // namespace board
