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

class SpriteAtlas {
 public:
  // maxSize: largest width and height of the packed image, in texels.
  explicit SpriteAtlas(int maxSize = 2048);

  // Adds or replaces a bitmap: width * height * 4 bytes of straight-alpha RGBA, rows from the top.
  // Returns false (and logs the name) for an empty name, a size of 0 or a byte count that does not
  // match. The atlas needs Build() again before the new bitmap has a region.
  bool Add(std::string_view name, int width, int height, std::span<const std::uint8_t> rgba);
  // Packs every bitmap. Returns false (logs which bitmap) when they do not fit in maxSize;
  // the bitmaps that fitted keep their regions.
  bool Build();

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
    std::vector<std::uint8_t> rgba;
    std::optional<UvRect> region;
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
