// The GLFW window on a private Xvfb server that the test starts and stops by its process id:
// an OpenGL ES 3 context, portrait size, framebuffer pixels, close requests, drawing and swapping.
#include "engine/platform/window.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/framebuffer_capture.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Starts one X server for the whole suite, points DISPLAY at it, opens a hidden window there and
// checks its context, sizes, idle pointer, one drawn pixel and the close flag. SetUpTestSuite
// forks the server and waits for its display number; ready_ turns true only once that number is in
// the environment, and SetUp skips the test otherwise. TearDownTestSuite stops the server by its
// stored process id, even when ready_ stayed false.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return;
    // Xvfb picks a free display itself and writes its number to the pipe once it accepts clients.
    int channel[2];
    if (pipe(channel) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
      close(channel[0]);
      const std::string fd = std::to_string(channel[1]);
      execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
      // Reached only when execl fails; _exit ends the child without running the exit handlers it
      // inherited from the test process.
      _exit(127);
    }
    // The parent has to drop its own write end, or the read loop would wait for ever if the server
    // died before writing a number.
    close(channel[1]);
    server_ = pid;
    std::string number;
    char c = 0;
    while (read(channel[0], &c, 1) == 1 && c != '\n') number += c;
    close(channel[0]);
    if (number.empty()) return;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    ready_ = true;
  }
  static void TearDownTestSuite() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      // Waiting reaps the ended child, which would otherwise stay behind as a zombie.
      waitpid(server_, nullptr, 0);
      server_ = -1;
    }
  }
  void SetUp() override {
    if (!ready_) GTEST_SKIP() << "Xvfb is not available";
  }

  static inline pid_t server_ = -1;
  static inline bool ready_ = false;
};

TEST_F(WindowTest, OpensAPortraitEs3WindowThatDrawsAndCloses) {
  WindowOptions options;
  options.visible = false;
  options.vsync = false;
  options.samples = 0;
  auto window = Window::Create(options);
  ASSERT_NE(window, nullptr);
  const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  EXPECT_EQ(version.rfind("OpenGL ES 3", 0), 0u) << version;
  EXPECT_EQ(window->windowSize(), glm::ivec2(540, 960));
  EXPECT_EQ(window->framebufferSize(), glm::ivec2(540, 960));
  EXPECT_FLOAT_EQ(window->pixelDensity(), 1.0f);

  window->PollEvents();
  const PointerSample idle = window->pointer();
  EXPECT_FALSE(idle.down || idle.held || idle.up);

  {
    Renderer renderer;
    ASSERT_TRUE(renderer.Initialise());
    DrawList list;
    list.clearColour = {0, 0.5f, 1, 1};
    renderer.Draw(list, window->framebufferSize());
    // Read before SwapBuffers, since a swap leaves the back buffer's contents undefined.
    const auto pixels = ReadFramebufferPixels(window->framebufferSize());
    const Rgba8 p = PixelAt(pixels, window->framebufferSize(), 270, 480);
    EXPECT_EQ(p.r, 0);
    // Half of 255 is 127.5, which may be stored as 127 or 128.
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_EQ(p.b, 255);
    window->SwapBuffers();
  }

  EXPECT_FALSE(window->ShouldClose());
  window->RequestClose();
  EXPECT_TRUE(window->ShouldClose());
}

}  // namespace
}  // namespace engine
