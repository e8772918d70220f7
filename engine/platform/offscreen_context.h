// An OpenGL ES 3 context without a window (EGL on Mesa's surfaceless platform) rendering into a
// framebuffer object of a fixed size: screenshots, pixel tests and the headless capture tool.
// Not part of the web build.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class OffscreenContext {
 public:
  // Creates the context and its framebuffer (RGBA8 + depth, multisampled when samples > 0),
  // makes it current and binds the framebuffer. nullptr (logged) when EGL cannot provide it.
  static std::unique_ptr<OffscreenContext> Create(glm::ivec2 size, int samples = 4);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  [[nodiscard]] glm::ivec2 size() const { return size_; }
  // Makes the context current and binds the framebuffer to draw into.
  void Bind();
  // The frame drawn so far: RGBA8 rows from the bottom (origin bottom-left). Leaves the draw framebuffer bound.
  [[nodiscard]] std::vector<std::uint8_t> ReadPixels();
  // ReadPixels written as a PNG (top row first). Logs and returns false on failure.
  bool ReadPixelsToPng(const std::string& path);

 private:
  struct Egl;
  OffscreenContext() = default;
  void ResolveSamples();

  std::unique_ptr<Egl> egl_;
  glm::ivec2 size_{0};
  int samples_ = 0;
  unsigned drawFramebuffer_ = 0;  // where the renderer draws (multisampled when samples_ > 0)
  unsigned readFramebuffer_ = 0;  // single-sampled copy read back (same as draw without samples)
  unsigned colour_[2] = {0, 0};
  unsigned depth_ = 0;
};

}  // namespace engine
