// brigade-sim: runs the game without a window, at a fixed time step.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void PrintHelp() {
  std::puts(
      "brigade-sim: the Brigade game without a window\n"
      "\n"
      "usage: brigade-sim <command> [options]\n"
      "  run [--frames N | --seconds S] [--save FILE] [--seed N]   run the game scene headless\n"
      "  --help                                                   this text");
}

int Run(int argc, char** argv) {
  long frames = 600;
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atol(argv[++i]);
    else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) frames = static_cast<long>(std::atof(argv[++i]) / kStep);
  }
  engine::Scene scene("Game");
  for (long f = 0; f < frames; ++f) scene.Step(kStep);
  std::printf("ran %ld frames, %.2f s of game time\n", frames, engine::clock().time());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  std::string command = argv[1];
  if (command == "run") return Run(argc - 2, argv + 2);
  std::fprintf(stderr, "brigade-sim: unknown command '%s' (try --help)\n", command.c_str());
  return 2;
}
