// `brigade-sim export`: the board a link carries, checked as `play --link` checks it, written as a
// template file of the content folder (content/templates/_Levels/NAME.json takes it as it is), to
// standard output or to FILE. A bad link or name: one line on standard error, exit 2.
#include "apps/sim/export_command.h"

#include <cstdio>
#include <string>

#include "apps/sim/board_file_arguments.h"
#include "game/app/register_game_components.h"
#include "game/boardlink/board_export.h"
#include "game/boardlink/linked_board.h"

int ExportCommand(int argc, char** argv) {
  const auto arguments = ReadBoardFileArguments("export", "URL", argc, argv);
  if (!arguments) return 2;
  RegisterGameComponents();
  std::string error;
  const auto opened = boardlink::OpenBoardLink(arguments->input, error);
  if (!opened) {
    std::fprintf(stderr, "brigade-sim export: %s\n", error.c_str());
    return 2;
  }
  return WriteBoardFile("export", *arguments, boardlink::ExportBoardTemplate(opened->board, arguments->name));
}
