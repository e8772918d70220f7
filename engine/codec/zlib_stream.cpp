// zlib streams through stb's deflate (stb_image_write) and inflate (stb_image), both private to
// this file. stb's inflater does not check the stream's Adler-32, so it is checked here.
#include "engine/codec/zlib_stream.h"

#include <cstdlib>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine::codec {

namespace {
// stb_image_write's quality: the length of the match search (its PNG writer uses 8).
constexpr int kQuality = 9;
}  // namespace

uint32_t Adler32(std::string_view bytes) {
  uint32_t a = 1, b = 0;
  for (unsigned char c : bytes) {
    a = (a + c) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

std::string ZlibCompress(std::string_view bytes) {
  int length = 0;
  std::vector<unsigned char> input(bytes.begin(), bytes.end());
  unsigned char* out = stbi_zlib_compress(input.data(), static_cast<int>(input.size()), &length, kQuality);
  if (!out) return {};
  std::string stream(reinterpret_cast<const char*>(out), static_cast<size_t>(length));
  std::free(out);
  return stream;
}

std::optional<std::string> ZlibDecompress(std::string_view stream, size_t maxBytes) {
  // Two header bytes and the four checksum bytes at least.
  if (stream.size() < 6 || stream.size() > static_cast<size_t>(INT32_MAX) || maxBytes > static_cast<size_t>(INT32_MAX))
    return std::nullopt;
  // One byte of room past the limit tells "exactly maxBytes" from "more than that".
  std::string out(maxBytes + 1, '\0');
  const int length = stbi_zlib_decode_buffer(out.data(), static_cast<int>(out.size()), stream.data(),
                                             static_cast<int>(stream.size()));
  if (length < 0 || static_cast<size_t>(length) > maxBytes) return std::nullopt;
  out.resize(static_cast<size_t>(length));
  // The inflater stops at the final block; the stream's last four bytes are the checksum.
  const auto* tail = reinterpret_cast<const unsigned char*>(stream.data() + stream.size() - 4);
  const uint32_t expected = (uint32_t{tail[0]} << 24) | (uint32_t{tail[1]} << 16) | (uint32_t{tail[2]} << 8) | tail[3];
  if (Adler32(out) != expected) return std::nullopt;
  return out;
}

}  // namespace engine::codec
