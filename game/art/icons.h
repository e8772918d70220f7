// The game's icons, drawn by code at start-up: every ingredient in each of its forms, the tools,
// the dishes and the interface glyphs, by the sprite names the content uses ("icons/tomato",
// "icons/tomato_sliced", "heart", "coin", ...). Relies on game/art/raster.h and engine/render's
// SpriteAtlas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_atlas.h"
#include "game/art/raster.h"

namespace art {

// Width and height of every icon, pixels.
constexpr int kIconSize = 128;
// The round "dot" icon's circle (switch knobs, badges), in icon pixels from its middle.
inline constexpr float kDotRadius = 56.0f;

// Every sprite name the art draws, in drawing order.
const std::vector<std::string>& SpriteNames();
// Draws the named icon into out (kIconSize square, cleared by the caller); false for a name the
// art does not know.
bool DrawSprite(std::string_view name, Bitmap& out);
// Draws every icon into the atlas and packs it (icons drawn by the same program are read from the
// bake cache, engine/render/bake_cache.h, when the app set one). False (logged) when they do not fit.
bool BuildGameAtlas(engine::SpriteAtlas& atlas);

}  // namespace art
