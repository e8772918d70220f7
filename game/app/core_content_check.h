// The files the game cannot start without: the global tuning and its catalogue ("Properties"),
// the level list and the boards it names ("Levels"), and the scene the game opens. (A damaged
// sound or coin list is reported by its loader and the game plays on with defaults.) Checked once per content folder before the scene is built; a fault there stops the
// game at start with a screen naming it (fault_screen.h) and `brigade-sim play`/`run` with exit 2.
// A board's own faults are not core: the board is refused when it is opened (game/board/board_check.h).
#pragma once

#include <string>

#include "engine/assets/data_errors.h"

// Every fault of the core files, "file: field path: message"; empty when the game can start.
// Cached per content folder and scene (the files do not change while the game runs).
const engine::DataErrors& CheckCoreContent(const std::string& sceneName = "Game");
// One scene file (content/scenes/<name>.json) parsed and built where nothing wakes; for "Game",
// its Game's links into the level list (levelsAsset, levelLoopStartIndex, coinsAsset).
void CheckScene(const std::string& sceneName, engine::DataErrors& errors);
// Forgets the cached result (tests that edit content between runs).
void ForgetCoreContentCheck();
