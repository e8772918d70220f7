// Whole-buffer zlib streams (deflate with the zlib header and Adler-32 check), for data that
// must stay small in transit. Decoding is bounded and verified: a damaged or oversized stream
// reads as nothing, never as garbage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::codec {

// The zlib stream of bytes, at the compressor's strongest setting.
std::string ZlibCompress(std::string_view bytes);

// The bytes of a zlib stream, or nothing when the stream is damaged (bad header, broken
// blocks, checksum mismatch) or would inflate beyond maxBytes.
std::optional<std::string> ZlibDecompress(std::string_view stream, size_t maxBytes);

// The Adler-32 checksum zlib streams end with.
uint32_t Adler32(std::string_view bytes);

}  // namespace engine::codec
