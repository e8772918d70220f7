// brigade-sim: the game without a window, at a fixed time step. One command per run.
#include <cstdio>
#include <cstring>
#include <string>

#include "apps/sim/validate_command.h"
#if __has_include("apps/sim/run_command.h")
#include "apps/sim/run_command.h"
#define SIM_HAS_RUN 1
#endif

namespace {

void PrintHelp() {
  std::puts(
      "brigade-sim: the Brigade game without a window\n"
      "\n"
      "usage: brigade-sim <command> [options]\n"
      "  validate [--content DIR]                                 check all content; exit 0 ok, 2 faults\n"
      "  run [--frames N | --seconds S] [--save FILE] [--seed N]  run the game scene headless\n"
      "  --help                                                   this text");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  const std::string command = argv[1];
  if (command == "validate") return ValidateCommand(argc - 2, argv + 2);
#ifdef SIM_HAS_RUN
  if (command == "run") return RunCommand(argc - 2, argv + 2);
#endif
  std::fprintf(stderr, "brigade-sim: unknown command '%s' (try --help)\n", command.c_str());
  return 2;
}
