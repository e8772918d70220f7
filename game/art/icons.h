// The game's icons, drawn by code at start-up: every ingredient in each of its forms, the tools,
// the dishes and the interface glyphs, by the sprite names the content uses ("icons/tomato",
// "icons/tomato_sliced", "heart", "coin", ...). Relies on game/art/raster.h and engine/render's
// SpriteAtlas.
#pragma once

#include <span>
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

// The icon atlas made in two parts, so that the first screen shows sooner: Begin packs every
// icon but puts in only those the first screen shows (drawn, or read from the bake cache when
// kept there), leaving a clear place for each other one; DrawMore then puts the rest into their
// places a few at a time (nothing is repacked), and a drawing made here goes into the bake cache
// once the last icon is in.
class IconAtlasBaker {
 public:
  // first: the sprite names to draw at once (unknown names are skipped). False (logged) when the
  // icons do not fit in the atlas.
  bool Begin(engine::SpriteAtlas& atlas, const std::vector<std::string>& first);
  // Puts in the icons still waiting until budgetMs of wall time have passed (one at least), each
  // in its place, adding the texels changed to changed.
  void DrawMore(double budgetMs, std::vector<engine::TexelRect>& changed);
  // Every icon is drawn.
  [[nodiscard]] bool done() const { return next_ >= waiting_.size(); }

 private:
  void Draw(std::size_t entry, std::vector<std::uint8_t>& rgba);
  [[nodiscard]] std::span<const std::uint8_t> Kept(std::size_t entry) const;
  void KeepWhenDone();
  engine::SpriteAtlas* atlas_ = nullptr;
  std::vector<std::size_t> waiting_;  // entries left for DrawMore, in drawing order
  std::size_t next_ = 0;
  std::uint64_t key_ = 0;             // of the bake cache; 0: none
  std::vector<std::uint8_t> drawn_;   // every icon in entry order: read back, or kept once all are drawn
  bool fromCache_ = false;
};

}  // namespace art
