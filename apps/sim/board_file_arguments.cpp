// The shared words and writing of the commands that write a board file (see the header).
#include "apps/sim/board_file_arguments.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/text_file.h"
#include "game/boardlink/board_export.h"

// The work is split in two so that a command can build its board in between:
// ReadBoardFileArguments turns the words into a BoardFileArguments, and WriteBoardFile later sends
// the finished text where that struct says. An empty field stands for a word not given, which is
// how both functions tell what is missing. Each prints its own faults, so callers only pass on a
// status.
std::optional<BoardFileArguments> ReadBoardFileArguments(const char* command, const char* usage, int argc,
                                                         char** argv) {
  BoardFileArguments arguments;
  bool understood = true;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    // A --name or --out that comes last has no value, so it fails this test, is refused as a bare
    // word for its dash, and counts as not understood.
    if (arg == "--name" && hasValue) arguments.name = argv[++i];
    else if (arg == "--out" && hasValue) arguments.out = argv[++i];
    else if (!arg.empty() && arg[0] != '-' && arguments.input.empty()) arguments.input = arg;
    else understood = false;
  }
  if (arguments.input.empty() || arguments.name.empty() || !understood) {
    std::fprintf(stderr, "usage: brigade-sim %s %s --name NAME [--out FILE]\n", command, usage);
    return std::nullopt;
  }
  if (!boardlink::IsBoardName(arguments.name)) {
    std::fprintf(stderr, "brigade-sim %s: a board's name is 1 to %zu letters, digits and '_', not '%.100s'\n", command,
                 boardlink::kMaxBoardNameChars, arguments.name.c_str());
    return std::nullopt;
  }
  return arguments;
}

int WriteBoardFile(const char* command, const BoardFileArguments& arguments, const std::string& text) {
  if (arguments.out.empty()) {
    // Only the text goes out here, without the closing status line, so redirected output holds the
    // board alone.
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  // Written beside the target and renamed over it; never through a symbolic link.
  std::error_code ec;
  // With the error_code overload a failed query gives false instead of throwing, and the write
  // below then reports the trouble.
  if (std::filesystem::is_symlink(arguments.out, ec)) {
    std::fprintf(stderr, "brigade-sim %s: %s is a symbolic link: nothing is written through one\n", command,
                 arguments.out.c_str());
    return 1;
  }
  if (!engine::WriteFile(arguments.out, text)) {
    std::fprintf(stderr, "brigade-sim %s: cannot write %s\n", command, arguments.out.c_str());
    return 1;
  }
  std::printf("board %s written to %s\n", arguments.name.c_str(), arguments.out.c_str());
  return 0;
}
