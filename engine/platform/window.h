// The desktop (and browser, through emscripten's GLFW) window with an OpenGL ES 3.0 context:
// size in screen units versus framebuffer pixels, vsync, the left mouse button as the primary
// pointer, a close request and buffer swaps. Relies on GLFW 3.3.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/platform/pointer_sample.h"
#include "engine/platform/pointer_tracker.h"

struct GLFWwindow;

namespace engine {

struct WindowOptions {
  std::string title = "Brigade";
  glm::ivec2 size{540, 960};  // screen units; portrait
  bool resizable = true;
  bool visible = true;        // false for tests and captures
  bool vsync = true;
  int samples = 4;            // multisampling of the default framebuffer, 0 for none
};

class Window {
 public:
  // Opens a window whose ES 3 context is current on return; nullptr (logged) when GLFW or the
  // context cannot be had. One window at a time; GLFW stays initialised until the process ends.
  static std::unique_ptr<Window> Create(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles the window system's events; call once per frame before Pointer().
  void PollEvents();
  // The primary pointer over the frame that the last PollEvents closed.
  [[nodiscard]] const PointerSample& pointer() const { return pointer_; }
  // True once the user asked to close the window (or RequestClose was called).
  [[nodiscard]] bool ShouldClose() const;
  void RequestClose();
  // Shows the frame just drawn.
  void SwapBuffers();
  void SetVsync(bool on);
  void SetTitle(const std::string& title);

  // Size in screen units, and of the framebuffer in pixels (larger on high-density displays).
  [[nodiscard]] glm::ivec2 windowSize() const;
  [[nodiscard]] glm::ivec2 framebufferSize() const;
  // Framebuffer pixels per screen unit (1 on an ordinary display).
  [[nodiscard]] float pixelDensity() const;

  [[nodiscard]] GLFWwindow* handle() const { return window_; }

 private:
  explicit Window(GLFWwindow* window);
  static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
  static void OnCursorMove(GLFWwindow* window, double x, double y);
  static void OnScroll(GLFWwindow* window, double x, double y);
  [[nodiscard]] glm::vec2 ToFramebufferPixels(double x, double y) const;

  GLFWwindow* window_ = nullptr;
  PointerTracker tracker_;
  PointerSample pointer_;
  float wheel_ = 0.0f;  // notches turned since the last PollEvents
};

}  // namespace engine
