// The look of the kitchen: the warm light, the clear colour behind the floor and the colours of
// the drawn lines. One place, so the window, the screenshots and the browser agree.
// Relies on engine/render's DrawList.
#pragma once

#include "engine/render/draw_list.h"

namespace art {

// Sets the light, ambient, rim and shadow strength of the list (they persist between frames).
void ApplyKitchenLook(engine::DrawList& list);

}  // namespace art
