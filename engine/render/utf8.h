// Decoding UTF-8 one code point at a time, for text layout. Malformed bytes decode as U+FFFD
// and consume one byte, so a bad string still lays out and never reads past its end.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at text[offset] (offset < text.size()) and advances offset past it.
char32_t Next(std::string_view text, std::size_t& offset);

}  // namespace engine::utf8
