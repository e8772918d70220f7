// The files the game cannot start without: the global tuning and its catalogue ("Properties"),
// the level list and the boards it names ("Levels"), the coin and sound lists, and the scene the
// game opens. Checked once per content folder before the scene is built; a fault there stops the
// game at start with a screen naming it (fault_screen.h) and `brigade-sim play`/`run` with exit 2.
// A board's own faults are not core: the board is refused when it is opened (game/board/board_check.h).
#pragma once

#include <string>

#include "engine/assets/data_errors.h"

// Every fault of the core files, "file: field path: message"; empty when the game can start.
// Cached per content folder and scene (the files do not change while the game runs).
const engine::DataErrors& CheckCoreContent(const std::string& sceneName = "Game");
// Forgets the cached result (tests that edit content between runs).
void ForgetCoreContentCheck();
