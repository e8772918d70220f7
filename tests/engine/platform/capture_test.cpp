// Offscreen EGL context: framebuffer size, bottom-left pixel origin, PNG output with top row first.
#include "engine/platform/offscreen_context.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/framebuffer_capture.h"
#include "engine/render/gl.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace engine {
namespace {

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty vector,
// which the caller's size check turns into a failure.
std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins four bytes, most significant first: 0, 0, 0, 64 gives 64. Each byte is widened before
// shifting, because a byte of 128 or more shifted by 24 would overflow int. There is no bounds
// check, so at + 3 must lie within the vector.
std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         bytes[at + 3];
}

TEST(OffscreenContext, ReadsBackBottomUpAndWritesAPng) {
  for (const int samples : {0, 4}) {
    SCOPED_TRACE("samples " + std::to_string(samples));
    auto context = OffscreenContext::Create({64, 32}, samples);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->size(), glm::ivec2(64, 32));
    // Red everywhere, green on the bottom 8 rows only.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear respects the scissor box, so the second clear recolours only rows 0 to 7. The test
    // is switched off afterwards because it would also clip later clears and blits.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 64, 8);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const auto pixels = context->ReadPixels();
    ASSERT_EQ(pixels.size(), 64u * 32u * 4u);
    // Row 2 is green and row 30 red only if row 0 is the bottom of the frame.
    EXPECT_EQ(PixelAt(pixels, {64, 32}, 5, 2).g, 255);
    EXPECT_EQ(PixelAt(pixels, {64, 32}, 5, 30).r, 255);

    const std::string path = ::testing::TempDir() + "brigade_capture_" + std::to_string(samples) + ".png";
    ASSERT_TRUE(context->ReadPixelsToPng(path));
    const auto png = ReadFile(path);
    // The header reads below go up to byte 23.
    ASSERT_GT(png.size(), 24u);
    // Byte 0 of a PNG signature is not a letter, so the text starts at byte 1. The 8-byte
    // signature and the first chunk's length and type take 16 bytes, which puts the width at 16
    // and the height at 20.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(BigEndian32(png, 16), 64u);  // IHDR width
    EXPECT_EQ(BigEndian32(png, 20), 32u);  // IHDR height
    // Decoded, the image's first row is the top of the frame: red; its last rows are green.
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels fixes the layout at 4 bytes a pixel, so (31 * 64) * 4 + 1 is the green
    // value of the last row's first pixel.
    unsigned char* decoded = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded[0], 255);
    EXPECT_EQ(decoded[1], 0);
    EXPECT_EQ(decoded[(31 * 64) * 4 + 1], 255);
    stbi_image_free(decoded);
    std::remove(path.c_str());
  }
}

TEST(OffscreenContext, ReportsBadRequests) {
  LogCapture capture;
  EXPECT_EQ(OffscreenContext::Create({0, 10}), nullptr);
  EXPECT_TRUE(capture.Contains("size must be positive", LogLevel::Error));
  // A 4 by 4 image needs 64 bytes, so an empty buffer must be refused. The next call has the right
  // 4 bytes for one pixel, leaving the missing folder as its reason to fail.
  EXPECT_FALSE(WritePng(::testing::TempDir() + "empty.png", {4, 4}, {}));
  EXPECT_FALSE(WritePng("/no/such/folder/shot.png", {1, 1}, {0, 0, 0, 255}));
  EXPECT_TRUE(capture.Contains("/no/such/folder/shot.png", LogLevel::Error));
}

}  // namespace
}  // namespace engine
