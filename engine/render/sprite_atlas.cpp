// Shelf packing of sprites, tallest first, with each sprite's border repeated into a 1-texel
// frame so filtering at its edges never picks up a neighbour.
#include "engine/render/sprite_atlas.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFrame = 1;        // repeated border texels around each sprite
constexpr int kWhiteSize = 4;    // side of the white block
constexpr int kMinimumSize = 64;

}  // namespace

SpriteAtlas::SpriteAtlas(int maxSize) : maxSize_(maxSize) {}

// Copies the pixels and leaves the packed texture untouched; the sprite shows only after the next
// Build. The byte count must match exactly, because Blit indexes rgba by width and height without
// bounds checks.
bool SpriteAtlas::Add(std::string_view name, int width, int height, std::span<const std::uint8_t> rgba) {
  if (name.empty() || width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    log::Error("render: sprite '" + std::string(name) + "': expected a name and " + std::to_string(width) + " x " +
               std::to_string(height) + " x 4 bytes, got " + std::to_string(rgba.size()));
    return false;
  }
  Sprite sprite;
  sprite.width = width;
  sprite.height = height;
  sprite.rgba.assign(rgba.begin(), rgba.end());
  // A repeated name replaces the earlier sprite, and the new entry has no region, so Find and
  // Replace treat it as unpacked until Build runs again.
  sprites_.insert_or_assign(std::string(name), std::move(sprite));
  return true;
}

// The empty rgba is what marks a reserved place: Build gives it a region but skips its Blit,
// FilledTexels leaves it out, and Replace fills it later.
bool SpriteAtlas::Reserve(std::string_view name, int width, int height) {
  if (name.empty() || width <= 0 || height <= 0) {
    log::Error("render: sprite '" + std::string(name) + "': a name and a size are needed to reserve a place");
    return false;
  }
  Sprite sprite;
  sprite.width = width;
  sprite.height = height;
  sprites_.insert_or_assign(std::string(name), std::move(sprite));
  return true;
}

void SpriteAtlas::Blit(const Sprite& sprite, int x, int y) {
  // Writes the sprite at (x, y) plus its repeated frame, premultiplying alpha.
  for (int row = -kFrame; row < sprite.height + kFrame; ++row) {
    // Clamping is what repeats the border: for a sprite 2 texels wide, columns -1, 0, 1, 2 read
    // source columns 0, 0, 1, 1. The caller must leave kFrame texels free on each side.
    const int sourceRow = std::clamp(row, 0, sprite.height - 1);
    for (int column = -kFrame; column < sprite.width + kFrame; ++column) {
      const int sourceColumn = std::clamp(column, 0, sprite.width - 1);
      const std::uint8_t* source = &sprite.rgba[static_cast<std::size_t>((sourceRow * sprite.width + sourceColumn) * 4)];
      std::uint8_t* target = &pixels_[static_cast<std::size_t>(((y + row) * width_ + (x + column)) * 4)];
      const unsigned alpha = source[3];
      // Adding 127 rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
      // leaves the colour unchanged and alpha 0 makes it black.
      for (int c = 0; c < 3; ++c) target[c] = static_cast<std::uint8_t>((source[c] * alpha + 127) / 255);
      target[3] = source[3];
    }
  }
}

bool SpriteAtlas::Build() {
  // Order: tallest first, then by name, so a given set always packs the same way.
  std::vector<std::pair<const std::string*, Sprite*>> order;
  for (auto& [name, sprite] : sprites_) {
    // Without this reset, a sprite that no longer fits would keep its region from the previous
    // packing.
    sprite.region.reset();
    order.emplace_back(&name, &sprite);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second->height > b.second->height; });

  // Width: the smallest power of two that holds the widest sprite and gives a squarish result.
  std::size_t area = (kWhiteSize + 2 * kFrame) * (kWhiteSize + 2 * kFrame);
  int widest = kWhiteSize;
  for (const auto& entry : order) {
    // Two 60 x 60 sprites take 36 + 2 * 62 * 62 = 7724 texels with the white block, more than 64 x
    // 64, so the width becomes 128.
    area += static_cast<std::size_t>((entry.second->width + 2 * kFrame) * (entry.second->height + 2 * kFrame));
    widest = std::max(widest, entry.second->width + 2 * kFrame);
  }
  width_ = kMinimumSize;
  while (width_ < maxSize_ && (width_ < widest || static_cast<std::size_t>(width_) * width_ < area)) width_ *= 2;
  // Doubling can overshoot a limit that is not a power of two: with 100, 64 becomes 128 and is cut
  // to 100.
  width_ = std::min(width_, maxSize_);

  // Shelves: the white block first, then each sprite left to right, a new shelf when full.
  struct Placement {
    Sprite* sprite;
    int x, y;
  };
  std::vector<Placement> placements;
  int penX = kWhiteSize + 2 * kFrame, penY = 0, shelfHeight = kWhiteSize + 2 * kFrame;
  bool allFit = true;
  for (const auto& [name, sprite] : order) {
    const int w = sprite->width + 2 * kFrame, h = sprite->height + 2 * kFrame;
    // With the two 60 x 60 sprites, the first ends at 6 + 62 = 68; 68 + 62 passes 128, so the
    // second opens a shelf at y = 62.
    if (penX + w > width_) {
      penX = 0;
      penY += shelfHeight;
      shelfHeight = 0;
    }
    // A sprite that does not fit is skipped without moving the pen, so later, smaller ones may
    // still be placed. It keeps no region.
    if (w > width_ || penY + h > maxSize_) {
      log::Error("render: sprite atlas: '" + *name + "' (" + std::to_string(sprite->width) + " x " +
                 std::to_string(sprite->height) + ") does not fit in " + std::to_string(maxSize_) + " x " +
                 std::to_string(maxSize_));
      allFit = false;
      continue;
    }
    placements.push_back({sprite, penX + kFrame, penY + kFrame});
    penX += w;
    shelfHeight = std::max(shelfHeight, h);
  }
  height_ = kMinimumSize;
  while (height_ < penY + shelfHeight) height_ *= 2;

  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  const float invW = 1.0f / static_cast<float>(width_), invH = 1.0f / static_cast<float>(height_);
  for (int row = 0; row < kWhiteSize + 2 * kFrame; ++row) {
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row * width_ * 4), (kWhiteSize + 2 * kFrame) * 4, 255);
  }
  const float whiteCentre = static_cast<float>(kFrame) + kWhiteSize * 0.5f;
  // Both corners are the same point in the middle of the block, so every uv mixed between them
  // samples pure white, even with filtering.
  white_.bottomLeft = white_.topRight = {whiteCentre * invW, whiteCentre * invH};

  for (const Placement& p : placements) {
    if (!p.sprite->rgba.empty()) Blit(*p.sprite, p.x, p.y);  // a reserved place stays clear
    p.sprite->x = p.x;
    p.sprite->y = p.y;
    // Rows run from the top, so the sprite's bottom edge is its last row.
    UvRect region;
    // The region leaves out the frame, and v is larger at the bottom: a sprite 30 high at y = 1 in
    // a 64-high atlas spans v from 31/64 down to 1/64.
    region.bottomLeft = {static_cast<float>(p.x) * invW, static_cast<float>(p.y + p.sprite->height) * invH};
    region.topRight = {static_cast<float>(p.x + p.sprite->width) * invW, static_cast<float>(p.y) * invH};
    p.sprite->region = region;
  }
  return allFit;
}

// Swaps the pixels in place, so the size must stay the same and all regions remain valid. On
// failure nothing changes.
std::optional<TexelRect> SpriteAtlas::Replace(std::string_view name, std::span<const std::uint8_t> rgba) {
  const auto it = sprites_.find(name);
  if (it == sprites_.end() || !it->second.region) {
    log::Error("render: sprite atlas: '" + std::string(name) + "' is not packed");
    return std::nullopt;
  }
  Sprite& sprite = it->second;
  if (rgba.size() != static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height) * 4) {
    log::Error("render: sprite atlas: '" + std::string(name) + "' is " + std::to_string(sprite.width) + " x " +
               std::to_string(sprite.height) + ", not " + std::to_string(rgba.size()) + " bytes");
    return std::nullopt;
  }
  sprite.rgba.assign(rgba.begin(), rgba.end());
  Blit(sprite, sprite.x, sprite.y);
  // Includes the frame, since Blit rewrote it too and a smaller upload would leave old border
  // texels in the texture.
  return TexelRect{sprite.x - kFrame, sprite.y - kFrame, sprite.width + 2 * kFrame, sprite.height + 2 * kFrame};
}

std::vector<TexelRect> SpriteAtlas::FilledTexels() const {
  std::vector<TexelRect> filled;
  if (pixels_.empty()) return filled;
  // The white block is not in sprites_, so it has to be listed separately.
  filled.push_back({0, 0, kWhiteSize + 2 * kFrame, kWhiteSize + 2 * kFrame});
  for (const auto& [name, sprite] : sprites_)
    if (sprite.region && !sprite.rgba.empty())
      filled.push_back({sprite.x - kFrame, sprite.y - kFrame, sprite.width + 2 * kFrame, sprite.height + 2 * kFrame});
  return filled;
}

// Gives nullopt both for an unknown name and for a sprite that is not packed. Build can move
// sprites, so look regions up again after it.
std::optional<UvRect> SpriteAtlas::Find(std::string_view name) const {
  const auto it = sprites_.find(name);
  if (it == sprites_.end()) return std::nullopt;
  return it->second.region;
}

}  // namespace engine
