// The screen the game shows instead of playing when its core files are broken: a title, the
// fault lines (file, field and what was expected) and what the player can do. Built in code,
// so that it needs nothing from the content folder that failed.
#pragma once

#include <memory>

#include "engine/assets/data_errors.h"
#include "engine/scene/scene.h"

// Title of the screen; also the first line `brigade-sim` prints before the faults.
inline constexpr const char* kFaultScreenTitle = "Brigade cannot start: a game file is damaged";

// A scene with the world services installed and one screen-space canvas showing the faults (the
// first few, and how many more there are).
std::unique_ptr<engine::Scene> BuildFaultScene(const engine::DataErrors& faults);
