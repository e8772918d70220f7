// An icon drawn from a model's parts: the shapes rendered in a three-quarter view from above and
// the front, lit like the kitchen, fitted to the icon and given the icons' sticker rim by the
// caller. Relies on the renderer's own primitive meshes (the shapes the board draws) and on the
// bitmap of raster.h.
#pragma once

#include <span>

#include "game/art/model_parts.h"
#include "game/art/raster.h"

namespace art {

// Draws the parts into out (cleared by the caller), filling it but for a margin.
void DrawModelIcon(std::span<const ModelPart> parts, Bitmap& out);

}  // namespace art
