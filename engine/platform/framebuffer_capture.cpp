// Framebuffer read-back and PNG output (stb_image_write compiled here, private to this file).
#include "engine/platform/framebuffer_capture.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cassert>

namespace engine {

// Reads the framebuffer back into memory, looks up single pixels and saves the image as a PNG. All
// three functions share one layout: four bytes per pixel, rows tightly packed, bottom row first as
// OpenGL delivers them. WritePng turns the rows over only while writing, so the same buffer still
// suits PixelAt.
Rgba8 PixelAt(const std::vector<std::uint8_t>& bottomUpRgba, glm::ivec2 size, int x, int y) {
  assert(x >= 0 && y >= 0 && x < size.x && y < size.y);
  assert(bottomUpRgba.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  const std::uint8_t* p = &bottomUpRgba[(static_cast<std::size_t>(y) * size.x + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

std::vector<std::uint8_t> ReadFramebufferPixels(glm::ivec2 size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  if (pixels.empty()) return pixels;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Sets GL's default alignment again, so a caller relying on another value must restore it.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  return pixels;
}

bool WritePng(const std::string& path, glm::ivec2 size, const std::vector<std::uint8_t>& bottomUpRgba) {
  if (size.x <= 0 || size.y <= 0 ||
      bottomUpRgba.size() != static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) {
    log::Error("platform: " + path + ": no pixels to write");
    return false;
  }
  // Start at the last (top) row and step backwards: the PNG gets top-down rows.
  const std::uint8_t* top = bottomUpRgba.data() + static_cast<std::size_t>(size.y - 1) * size.x * 4;
  // The negative stride walks up the buffer: for 2x3 pixels, rows are read from bytes 16, 8 and 0.
  if (stbi_write_png(path.c_str(), size.x, size.y, 4, top, -size.x * 4) == 0) {
    log::Error("platform: " + path + ": cannot write the PNG file");
    return false;
  }
  return true;
}

}  // namespace engine
