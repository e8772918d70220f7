// `brigade-sim board`: the description read strictly into the board model, put on our base board,
// checked as `validate` checks a board, and written as the template of the sub-level NAME, to
// standard output or to FILE. A bad description, name or board: the fault on standard error, exit 2.
#include "apps/sim/board_command.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/sim/board_file_arguments.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/core/text_file.h"
#include "game/app/register_game_components.h"
#include "game/boardlink/board_export.h"
#include "game/boardlink/linked_board.h"
#include "game/config/properties.h"
#include "game/model/board_description.h"

int BoardCommand(int argc, char** argv) {
  const auto arguments = ReadBoardFileArguments("board", "DESCRIPTION.json", argc, argv);
  if (!arguments) return 2;
  const std::string& in = arguments->input;
  const auto text = engine::ReadFile(in);
  if (!text) {
    std::fprintf(stderr, "brigade-sim board: cannot read %s\n", in.c_str());
    return 2;
  }
  const nlohmann::json description = nlohmann::json::parse(*text, nullptr, false);
  if (description.is_discarded()) {
    std::fprintf(stderr, "brigade-sim board: %s: not JSON\n", in.c_str());
    return 2;
  }
  std::string fault;
  const auto spec = model::ReadBoardDescription(description, fault);
  if (!spec) {
    std::fprintf(stderr, "brigade-sim board: %s: %s\n", in.c_str(), fault.c_str());
    return 2;
  }
  RegisterGameComponents();
  const nlohmann::json board = boardlink::BuildLinkedBoard(*spec);
  engine::DataErrors errors;
  const auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties", errors);
  if (board.empty() || !properties || !boardlink::CheckBoardJson(board, properties.get(), errors)) {
    std::fprintf(stderr, "brigade-sim board: %s: %s\n", in.c_str(),
                 errors.ok() ? "the base board cannot be loaded" : errors.lines().front().c_str());
    return 2;
  }
  return WriteBoardFile("board", *arguments, boardlink::ExportBoardTemplate(board, arguments->name));
}
