// GLFW window with an OpenGL ES 3.0 context; mouse events feed the pointer tracker.
#include "engine/platform/window.h"

#include <cassert>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// GLFW may call this during any of its functions. A null message becomes an empty string, since
// appending a null char pointer to a std::string is undefined.
void OnGlfwError(int code, const char* message) {
  log::Error("platform: GLFW error " + std::to_string(code) + ": " + (message ? message : ""));
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
  // GLFW allows this before glfwInit, so a failed start also logs its cause.
  glfwSetErrorCallback(OnGlfwError);
  if (glfwInit() != GLFW_TRUE) {
    log::Error("platform: cannot start GLFW (no display?)");
    return nullptr;
  }
  // Hints persist between window creations, so resetting them keeps an earlier window's settings
  // out of this one.
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_SAMPLES, options.samples);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  GLFWwindow* handle = glfwCreateWindow(options.size.x, options.size.y, options.title.c_str(), nullptr, nullptr);
  if (handle == nullptr) {
    log::Error("platform: cannot open a " + std::to_string(options.size.x) + " x " + std::to_string(options.size.y) +
               " window with an OpenGL ES 3.0 context");
    return nullptr;
  }
  // SetVsync below needs this first: glfwSwapInterval acts on the calling thread's current
  // context, not on a given window.
  glfwMakeContextCurrent(handle);
  std::unique_ptr<Window> window(new Window(handle));
  window->SetVsync(options.vsync);
  return window;
}

Window::Window(GLFWwindow* window) : window_(window) {
  // The static callbacks find their Window through this pointer, so the object must keep its
  // address while the GLFW window lives; copying is deleted.
  glfwSetWindowUserPointer(window_, this);
  glfwSetMouseButtonCallback(window_, &Window::OnMouseButton);
  glfwSetCursorPosCallback(window_, &Window::OnCursorMove);
  glfwSetScrollCallback(window_, &Window::OnScroll);
}

Window::~Window() {
  // GLFW itself stays initialised until the process ends: terminating it unloads the GL driver,
  // whose remaining allocations would then read as leaks, and a later window would reload it.
  glfwDestroyWindow(window_);
}

void Window::PollEvents() {
  // Runs the callbacks below before it returns, so tracker_ and wheel_ hold this frame's events
  // when they are read next.
  glfwPollEvents();
  pointer_ = tracker_.Sample();
  // Sample() returns a wheel of 0, so the notches must be filled in after it; clearing wheel_ then
  // starts the next frame's sum.
  pointer_.wheel = wheel_;
  wheel_ = 0.0f;
}

bool Window::ShouldClose() const { return glfwWindowShouldClose(window_) == GLFW_TRUE; }
void Window::RequestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }
void Window::SwapBuffers() { glfwSwapBuffers(window_); }
void Window::SetVsync(bool on) { glfwSwapInterval(on ? 1 : 0); }
void Window::SetTitle(const std::string& title) { glfwSetWindowTitle(window_, title.c_str()); }

glm::ivec2 Window::windowSize() const {
  glm::ivec2 size(0);
  glfwGetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::framebufferSize() const {
  glm::ivec2 size(0);
  glfwGetFramebufferSize(window_, &size.x, &size.y);
  return size;
}

// Derived from widths alone: 540 units over 1080 pixels gives 2. A window of zero width yields 1
// instead of dividing by zero.
float Window::pixelDensity() const {
  const glm::ivec2 window = windowSize();
  return window.x > 0 ? static_cast<float>(framebufferSize().x) / static_cast<float>(window.x) : 1.0f;
}

glm::vec2 Window::ToFramebufferPixels(double x, double y) const {
  // GLFW reports screen units from the top-left; the game wants pixels from the bottom-left.
  const glm::ivec2 window = windowSize();
  const glm::ivec2 framebuffer = framebufferSize();
  if (window.x <= 0 || window.y <= 0) return glm::vec2(0.0f);
  const double sx = static_cast<double>(framebuffer.x) / window.x;
  const double sy = static_cast<double>(framebuffer.y) / window.y;
  // With a 540 x 960 window on a 1080 x 1920 framebuffer, (100, 60) becomes (200, 1800): y is
  // flipped in screen units, then scaled.
  return {static_cast<float>(x * sx), static_cast<float>((window.y - y) * sy)};
}

void Window::OnMouseButton(GLFWwindow* handle, int button, int action, int /*mods*/) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(handle));
  double x = 0.0, y = 0.0;
  // The button event carries no position, so it is queried and stored before the press or release
  // is recorded.
  glfwGetCursorPos(handle, &x, &y);
  self->tracker_.OnMove(self->ToFramebufferPixels(x, y));
  self->tracker_.OnButton(action == GLFW_PRESS);
}

void Window::OnScroll(GLFWwindow* handle, double /*x*/, double y) {
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(handle));
  // Summed because several scroll events can arrive within one poll; horizontal scrolling is
  // dropped.
  self->wheel_ += static_cast<float>(y);
}

void Window::OnCursorMove(GLFWwindow* handle, double x, double y) {
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(handle));
  self->tracker_.OnMove(self->ToFramebufferPixels(x, y));
}

}  // namespace engine
