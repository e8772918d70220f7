// Reading the bound framebuffer back (screenshots, pixel tests) and writing it as a PNG.
// Portable OpenGL ES 3 + stb_image_write; works with any current context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// One pixel of bottom-up RGBA8 pixels, x right and y up from the bottom-left (asserted inside).
[[nodiscard]] Rgba8 PixelAt(const std::vector<std::uint8_t>& bottomUpRgba, glm::ivec2 size, int x, int y);

// RGBA8 pixels of the bound framebuffer's (0, 0, size) area, rows from the bottom (GL order).
[[nodiscard]] std::vector<std::uint8_t> ReadFramebufferPixels(glm::ivec2 size);
// Writes bottom-up RGBA8 pixels as a PNG with the usual top-down rows. Logs and returns false on failure.
bool WritePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& bottomUpRgba);

}  // namespace engine
