// `brigade-sim run`: starts the game as the apps do, in the loading scene, over a save file (or a
// memory store) and steps it; prints "scene: NAME" each time a scene is entered.
#include "apps/sim/run_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "apps/sim/number_argument.h"
#include "engine/save/key_value_store.h"
#include "engine/save/sqlite_store.h"
#include "game/app/game_session.h"
#include "game/feedback/analytics_manager.h"

int RunCommand(int argc, char** argv) {
  long frames = 600;
  long seed = 1;
  std::string save;
  for (int i = 0; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--frames") && hasValue) {
      const auto n = WholeNumberArgument(argv[++i]);
      if (!n) {
        std::fprintf(stderr, "brigade-sim run: --frames needs a whole number, got '%s'\n", argv[i]);
        return 2;
      }
      frames = *n;
    } else if (!std::strcmp(argv[i], "--seconds") && hasValue) {
      const auto s = NumberArgument(argv[++i]);
      if (!s) {
        std::fprintf(stderr, "brigade-sim run: --seconds needs a number, got '%s'\n", argv[i]);
        return 2;
      }
      frames = static_cast<long>(*s / GameSession::kDefaultStep + 0.5);
    } else if (!std::strcmp(argv[i], "--save") && hasValue) {
      save = argv[++i];
    } else if (!std::strcmp(argv[i], "--seed") && hasValue) {
      const auto n = WholeNumberArgument(argv[++i]);
      if (!n) {
        std::fprintf(stderr, "brigade-sim run: --seed needs a whole number, got '%s'\n", argv[i]);
        return 2;
      }
      seed = *n;
    } else {
      std::fprintf(stderr, "brigade-sim run: unknown option '%s'\n", argv[i]);
      return 2;
    }
  }
  std::unique_ptr<engine::KeyValueStore> store;
  if (!save.empty()) {
    store = engine::SqliteStore::Open(save);
    // A run on a save file is a player's game: its analytics go beside that file. A run on a
    // fresh in-memory save writes none.
    Tarvo::AnalyticsManager::SetReportPath(Tarvo::AnalyticsManager::ReportPathFor(save));
  }
  GameSession session(store.get(), static_cast<uint64_t>(seed), "Loading");
  if (!session.started()) {
    std::fprintf(stderr, "%s\n", session.FaultText().c_str());
    return 2;
  }
  std::printf("scene: %s\n", session.scene().name().c_str());
  int entered = session.scenesEntered();
  for (long frame = 0; frame < frames; ++frame) {
    session.Step(1);
    if (session.scenesEntered() == entered) continue;
    entered = session.scenesEntered();
    std::printf("scene: %s\n", session.scene().name().c_str());
  }
  std::printf("%s\n", session.Summary().c_str());
  return 0;
}
