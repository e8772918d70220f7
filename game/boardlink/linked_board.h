// Opening a board link for play. A link is a stranger's input: its template is read strictly
// into the board model (what a board is made of, within the editor's bounds), the rest of its
// tree must be one of our own boards' frames, and the board that plays is built by our own code
// on our own base board, checked like every shipped board, and held in memory under one fixed
// template name, so a link can never name a file, carry behaviour, or change the game when bad.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/data_errors.h"
#include "game/model/board_link.h"
#include "game/model/board_spec.h"

struct Properties;

namespace boardlink {

// The sub-level name a linked board is played under (template "_Levels/Linked").
constexpr const char* kLinkedBoard = "Linked";
// The HUD's title while a linked board plays (aside from the level list, Game::PlayAsideBoard).
constexpr const char* kLinkedBoardTitle = "Shared board";

// The board model of a link's template: read strictly (model::ReadLinkedBoard), with every part
// of the tree outside the stations and settings equal to that of a board of ours. Otherwise
// nothing, and error is one sentence for the player.
std::optional<model::BoardSpec> ReadLinkedSpec(const nlohmann::json& board, std::string& error);

// The template of a board built from the model on our base board (model::kBaseBoard), named
// kLinkedBoard; an empty object when the base cannot be loaded.
nlohmann::json BuildLinkedBoard(const model::BoardSpec& spec);

// Reads the link, reads its board into the model, builds it and checks it (loader and board
// checks, as `brigade-sim validate`); when all pass, the built board replaces the one held as
// kLinkedBoard and the link is returned with that board. A proof mark that is not for this board
// under this game's rules is left out (logged). Otherwise nothing changes, and error is a
// sentence for the player naming the first fault. The catalogue is the asset "Properties"; the
// game's components must be registered.
std::optional<BoardLink> OpenBoardLink(std::string_view text, std::string& error);

// Checks a board template as `brigade-sim validate` does, without keeping it. Faults go to
// errors, named "board: <field path>: <what>".
bool CheckBoardJson(const nlohmann::json& board, const Properties* properties, engine::DataErrors& errors);

}  // namespace boardlink
