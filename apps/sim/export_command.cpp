// `brigade-sim export`: the board a link carries, checked as `play --link` checks it, written as a
// template file of the content folder (content/templates/_Levels/NAME.json takes it as it is), to
// standard output or to FILE. A bad link or name: one line on standard error, exit 2.
#include "apps/sim/export_command.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/text_file.h"
#include "game/app/register_game_components.h"
#include "game/boardlink/board_export.h"
#include "game/boardlink/linked_board.h"

int ExportCommand(int argc, char** argv) {
  std::string link, name, out;
  bool understood = true;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--name" && hasValue) name = argv[++i];
    else if (arg == "--out" && hasValue) out = argv[++i];
    else if (!arg.empty() && arg[0] != '-' && link.empty()) link = arg;
    else understood = false;
  }
  if (link.empty() || name.empty() || !understood) {
    std::fprintf(stderr, "usage: brigade-sim export URL --name NAME [--out FILE]\n");
    return 2;
  }
  if (!boardlink::IsBoardName(name)) {
    std::fprintf(stderr, "brigade-sim export: a board's name is 1 to %zu letters, digits and '_', not '%.100s'\n",
                 boardlink::kMaxBoardNameChars, name.c_str());
    return 2;
  }
  RegisterGameComponents();
  std::string error;
  const auto opened = boardlink::OpenBoardLink(link, error);
  if (!opened) {
    std::fprintf(stderr, "brigade-sim export: %s\n", error.c_str());
    return 2;
  }
  const std::string text = boardlink::ExportBoardTemplate(opened->board, name);
  if (out.empty()) {
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  // Written beside the target and renamed over it; never through a symbolic link.
  std::error_code ec;
  if (std::filesystem::is_symlink(out, ec)) {
    std::fprintf(stderr, "brigade-sim export: %s is a symbolic link: nothing is written through one\n", out.c_str());
    return 1;
  }
  if (!engine::WriteFile(out, text)) {
    std::fprintf(stderr, "brigade-sim export: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("board %s written to %s\n", name.c_str(), out.c_str());
  return 0;
}
