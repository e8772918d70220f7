// `brigade-sim shot`: a GameSession on one board, stepped at 60 frames a second to the asked
// moment with the script's pointer events (or the bot's), then one offscreen frame with the game's
// icons. The bot stops at the first result panel, so that a picture can show it.
// `--scene NAME` starts in that scene instead (the loading scene's logo) and needs no board.
#include "apps/sim/shot_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "apps/sim/number_argument.h"
#include "engine/assets/data_errors.h"
#include "engine/input/pointer.h"
#include "engine/present/offscreen_shot.h"
#include "engine/render/sprite_atlas.h"
#include "engine/save/sqlite_store.h"
#include "engine/time/clock.h"
#include "engine/ui/screen.h"
#include "game/features/bot/board_bot.h"
#include "game/features/daily/daily_date.h"
#include "game/features/daily/daily_button.h"
#include "game/features/daily/daily_maker.h"
#include "game/app/game_session.h"
#include "game/art/icons.h"
#include "game/art/look.h"
#include "game/board/level.h"
#include "game/flow/game.h"
#include "game/flow/menu_calls.h"
#include "game/service/input_script.h"
#include "game/ui/menu_manager.h"
#include "game/ui/panel_completed.h"
#include "game/ui/panel_failed.h"

namespace {

// Whether the level-complete or level-failed panel is up.
bool ResultPanelShown() {
  const auto shown = [](const engine::Component* panel) { return panel && panel->gameObject().activeInHierarchy(); };
  return shown(MenuManager::PanelCompleted()) || shown(MenuManager::PanelFailed());
}

bool ParseSize(const char* text, glm::ivec2& size) {
  int w = 0, h = 0;
  char tail = 0;
  if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
  size = {w, h};
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: brigade-sim shot [BOARD] [--daily YYYY-MM-DD] [--at SECONDS] [--script FILE | --bot] [--size WxH] [--welcome]\n"
               "                          [--save FILE] [--large-text] --out FILE.png\n"
               "       (--large-text: the settings' Larger text switched on)\n"
               "       (with --save, BOARD \"saved\" is the board the game opens from that save)\n"
               "       brigade-sim shot --scene NAME [--at SECONDS] [--size WxH] --out FILE.png\n");
  return 2;
}

// One offscreen frame of the session's scene, with the game's icons and look, written to out.
int RenderShot(GameSession& session, glm::ivec2 size, const std::string& out) {
  engine::SpriteAtlas atlas;
  if (!art::BuildGameAtlas(atlas)) return 1;
  const engine::OffscreenShot shot =
      engine::RenderSceneToPng(session.scene(), size, &atlas, out, [](engine::DrawList& list) { art::ApplyKitchenLook(list); });
  if (!shot.ok) return 1;
  std::printf("draw calls: %d, triangles: %lld\n", shot.stats.drawCalls, shot.stats.triangles);
  return 0;
}

}  // namespace

int ShotCommand(int argc, char** argv) {
  std::string board, script, out, sceneName, savePath;
  std::string dailyBoard;  // the board of the day, offered by the HUD's Daily button
  bool bot = false;
  double at = 3.0;
  bool welcome = false;  // show the welcome card of a new game over the board
  bool largeText = false;  // the settings' Larger text on
  glm::ivec2 size{1080, 1920};
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--at" && hasValue) {
      const auto seconds = NumberArgument(argv[++i]);
      if (!seconds) return Usage();
      at = *seconds;
    } else if (arg == "--script" && hasValue) {
      script = argv[++i];
    } else if (arg == "--daily" && hasValue) {
      // The board of the day of a date.
      const auto date = DailyDate::Parse(argv[++i]);
      if (!date) return Usage();
      const DailyBoard daily = MakeBoardOfTheDay(*date);
      if (!daily.ok()) {
        std::fprintf(stderr, "brigade-sim shot: %s\n", daily.error.c_str());
        return 2;
      }
      dailyBoard = daily.name;
      DailyButton::boardDate = *date;
    } else if (arg == "--welcome") {
      welcome = true;
    } else if (arg == "--large-text") {
      largeText = true;
    } else if (arg == "--bot") {
      bot = true;
    } else if (arg == "--size" && hasValue) {
      if (!ParseSize(argv[++i], size)) return Usage();
    } else if (arg == "--scene" && hasValue) {
      sceneName = argv[++i];
    } else if (arg == "--save" && hasValue) {
      savePath = argv[++i];
    } else if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && board.empty()) {
      board = arg;
    } else {
      std::fprintf(stderr, "brigade-sim shot: unknown option '%s'\n", arg.c_str());
      return Usage();
    }
  }
  // --daily alone shows the board of the day; with a board, that board with the daily offered.
  const bool showDaily = board.empty() && !dailyBoard.empty();
  if (showDaily) board = dailyBoard;
  if (board.empty() == sceneName.empty() || out.empty() || (bot && !script.empty())) return Usage();

  InputScript parsed;
  if (!script.empty()) {
    engine::DataErrors errors;
    parsed = InputScript::Load(script, errors);
    if (!errors.ok()) {
      for (const std::string& line : errors.lines()) std::fprintf(stderr, "%s\n", line.c_str());
      return 2;
    }
  }

  // The widgets lay out for the picture's size.
  engine::screen().SetSize(glm::vec2(size));
  if (!sceneName.empty()) {
    GameSession session(nullptr, 1, sceneName);
    session.Step(1);
    const double start = engine::clock().realtimePrecise();
    while (engine::clock().realtimePrecise() - start < at) session.Step(1);
    return RenderShot(session, size, out);
  }
  // On a save, the board "saved" is the one the game opens from it by itself.
  std::unique_ptr<engine::KeyValueStore> store;
  if (!savePath.empty()) {
    store = engine::SqliteStore::Open(savePath);
    if (!store) {
      std::fprintf(stderr, "brigade-sim shot: cannot open the save %s\n", savePath.c_str());
      return 2;
    }
  }
  const bool savedBoard = store && board == "saved";
  GameSession session(store.get(), 1);
  session.Step(1);
  if (!session.started()) {
    // The picture is then of the fault screen the player would see.
    std::fprintf(stderr, "%s\n", session.FaultText().c_str());
    engine::SpriteAtlas atlas;
    if (art::BuildGameAtlas(atlas)) engine::RenderSceneToPng(session.scene(), size, &atlas, out, {});
    return 2;
  }
  Game* game = session.game();
  if (!game) {
    std::fprintf(stderr, "brigade-sim shot: the game scene has no Game\n");
    return 2;
  }
  if (largeText) {  // for this picture only: the save keeps its own setting
    game->accessibility.largeText = 1;
    game->accessibility.ApplyTextScale();
  }
  if (!savedBoard && !(showDaily ? game->PlayAsideBoard(board, DailyButton::kTitle) : game->PlayBoard(board))) {
    // The picture is then of the notice the player sees over the board they stay on.
    for (const std::string& line : game->refusedBoard().lines()) std::fprintf(stderr, "%s\n", line.c_str());
    session.Step(2);
    engine::SpriteAtlas atlas;
    if (art::BuildGameAtlas(atlas))
      engine::RenderSceneToPng(session.scene(), size, &atlas, out, [](engine::DrawList& list) { art::ApplyKitchenLook(list); });
    return 2;
  }
  if (!Level::current.get()) {
    std::fprintf(stderr, "brigade-sim shot: board '%s' could not be created\n", board.c_str());
    return 2;
  }
  // The board closed the card; showing it again asks it, as on a first launch, whether to stay.
  if (welcome) menu_calls::ReopenWelcomeCard(session.scene());
  InputScriptPlayer player(parsed, SceneScreenPointResolver(session.scene()));
  ScriptClock playClock;  // the wait runs on while a tutorial step or a panel stops the game's clock
  BoardBot boardBot;
  double panelSince = -1.0;  // real time the result panel came up, when it has
  for (;;) {
    const double played = playClock.Read();
    if (played >= at) break;
    if (bot && ResultPanelShown()) {
      // Let the panel's own entrance and burst play out, then take the picture.
      if (panelSince < 0) panelSince = engine::clock().realtime();
      if (engine::clock().realtime() - panelSince > 1.0) break;
    } else if (auto* pointer = session.scene().GetService<engine::Pointer>()) {
      if (bot)
        boardBot.Tick(session.scene(), *pointer);
      else
        player.Advance(static_cast<float>(played), *pointer);
    }
    session.Step(1);
    // A board that stops the clock (won, lost) still ends the wait in real time.
    if (engine::clock().realtime() > at + 600.0) break;
  }

  return RenderShot(session, size, out);
}
