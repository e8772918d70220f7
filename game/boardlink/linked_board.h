// Opening a board link for play: the board is read, checked like every shipped board, and only
// then held in memory under one fixed template name, so a link can never name a file and a bad
// link leaves the game as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/data_errors.h"
#include "game/boardlink/board_link.h"

struct Properties;

namespace boardlink {

// The sub-level name a linked board is played under (template "_Levels/Linked").
constexpr const char* kLinkedBoard = "Linked";
// The HUD's title while a linked board plays (aside from the level list, Game::PlayAsideBoard).
constexpr const char* kLinkedBoardTitle = "Shared board";

// Reads the link and checks its board (loader and board checks, as `brigade-sim validate`);
// when both pass, the board replaces the one held as kLinkedBoard and the link is returned.
// Otherwise nothing changes, and error is a sentence for the player naming the first fault.
// The catalogue is the asset "Properties"; the game's components must be registered.
std::optional<BoardLink> OpenBoardLink(std::string_view text, std::string& error);

// Checks a board template as `brigade-sim validate` does, without keeping it. Faults go to
// errors, named "board: <field path>: <what>".
bool CheckBoardJson(const nlohmann::json& board, const Properties* properties, engine::DataErrors& errors);

}  // namespace boardlink
