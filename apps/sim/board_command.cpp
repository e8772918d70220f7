// `brigade-sim board`: the description read strictly into the board model, put on our base board,
// checked as `validate` checks a board, and written as the template of the sub-level NAME, to
// standard output or to FILE. A bad description, name or board: the fault on standard error, exit 2.
#include "apps/sim/board_command.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/core/text_file.h"
#include "game/app/register_game_components.h"
#include "game/boardlink/board_export.h"
#include "game/boardlink/linked_board.h"
#include "game/config/properties.h"
#include "game/model/board_description.h"

int BoardCommand(int argc, char** argv) {
  std::string in, name, out;
  bool understood = true;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--name" && hasValue) name = argv[++i];
    else if (arg == "--out" && hasValue) out = argv[++i];
    else if (!arg.empty() && arg[0] != '-' && in.empty()) in = arg;
    else understood = false;
  }
  if (in.empty() || name.empty() || !understood) {
    std::fprintf(stderr, "usage: brigade-sim board DESCRIPTION.json --name NAME [--out FILE]\n");
    return 2;
  }
  if (!boardlink::IsBoardName(name)) {
    std::fprintf(stderr, "brigade-sim board: a board's name is 1 to %zu letters, digits and '_', not '%.100s'\n",
                 boardlink::kMaxBoardNameChars, name.c_str());
    return 2;
  }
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
  const std::string written = boardlink::ExportBoardTemplate(board, name);
  if (out.empty()) {
    std::fputs(written.c_str(), stdout);
    return 0;
  }
  // Written beside the target and renamed over it; never through a symbolic link.
  std::error_code ec;
  if (std::filesystem::is_symlink(out, ec)) {
    std::fprintf(stderr, "brigade-sim board: %s is a symbolic link: nothing is written through one\n", out.c_str());
    return 1;
  }
  if (!engine::WriteFile(out, written)) {
    std::fprintf(stderr, "brigade-sim board: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("board %s written to %s\n", name.c_str(), out.c_str());
  return 0;
}
