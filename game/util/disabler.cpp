// Disabler (see disabler.h).
#include "game/util/disabler.h"

#include "engine/scene/game_object.h"

void Disabler::Start() { gameObject().SetActive(false); }
