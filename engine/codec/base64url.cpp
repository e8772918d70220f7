// URL-safe base64 without padding.
#include "engine/codec/base64url.h"

#include <cstdint>

namespace engine::codec {

namespace {

// Converts between bytes and six-bit characters through a bit accumulator. Both directions shift
// input in at the low end of buffer and take the oldest complete group off the top, while bits
// counts what is still pending. Used bits are masked away rather than cleared. ValueOf must mirror
// the order of this table.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  uint32_t buffer = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    buffer = (buffer << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(buffer >> bits) & 63u]);
    }
  }
  // Pads the last group with zero bits on the right: the single byte 0x4D gives 010011 (T), then
  // 01 becomes 010000 (Q).
  if (bits > 0) out.push_back(kAlphabet[(buffer << (6 - bits)) & 63u]);
  return out;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  if (text.size() % 4 == 1) return std::nullopt;  // no byte count leaves one character over
  std::string out;
  out.reserve(text.size() * 3 / 4);
  uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    const int value = ValueOf(c);
    if (value < 0) return std::nullopt;
    buffer = (buffer << 6) | static_cast<uint32_t>(value);
    bits += 6;
    // Fewer than 8 bits are pending before each character, so one adds at most one byte.
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xffu));
    }
  }
  return out;
}

}  // namespace engine::codec
