// Named RGBA bitmaps (icons drawn by code) packed into one texture-sized image, with the texture
// region of each by name. CPU only: the renderer uploads pixels() after Build(). A small white
// block is always packed so plain-colour quads share the sprite texture.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// A rectangle of the packed image, in texels from its top-left.
struct TexelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class SpriteAtlas {
 public:
  // maxSize: largest width and height of the packed image, in texels.
  explicit SpriteAtlas(int maxSize = 2048);

  // Adds or replaces a bitmap: width * height * 4 bytes of straight-alpha RGBA, rows from the top.
  // Returns false (and logs the name) for an empty name, a size of 0 or a byte count that does not
  // match. The atlas needs Build() again before the new bitmap has a region.
  bool Add(std::string_view name, int width, int height, std::span<const std::uint8_t> rgba);
  // Adds a clear bitmap of that size, to be drawn later with Replace: it is packed like any other
  // but costs no pixels of its own until then. False (logged) for an empty name or a size of 0.
  bool Reserve(std::string_view name, int width, int height);
  // Packs every bitmap. Returns false (logs which bitmap) when they do not fit in maxSize;
  // the bitmaps that fitted keep their regions.
  bool Build();
  // Draws rgba over a packed bitmap of the same size in its place (its frame too), with no
  // repacking: every region stays where it is. Returns the texels changed, for the renderer to
  // upload; nothing (logged) for a name not packed or a size that differs.
  std::optional<TexelRect> Replace(std::string_view name, std::span<const std::uint8_t> rgba);

  // The texels that hold pixels after Build: the white block and every packed bitmap that is not
  // a reserved place still clear (each with its frame).
  [[nodiscard]] std::vector<TexelRect> FilledTexels() const;

  // The region of a named bitmap after Build, or nothing for an unknown or unpacked name.
  [[nodiscard]] std::optional<UvRect> Find(std::string_view name) const;
  // A region that samples pure white (valid after Build).
  [[nodiscard]] UvRect whiteRegion() const { return white_; }

  // The packed image: width * height * 4 bytes of premultiplied-alpha RGBA, rows from the top.
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  [[nodiscard]] std::size_t spriteCount() const { return sprites_.size(); }

 private:
  struct Sprite {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // empty: reserved, clear
    std::optional<UvRect> region;
    int x = 0, y = 0;  // where it is packed (top-left texel, inside its frame)
  };
  void Blit(const Sprite& sprite, int x, int y);

  int maxSize_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  UvRect white_;
};

}  // namespace engine
