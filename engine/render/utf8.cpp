// UTF-8 decoder: rejects overlong forms, surrogates and truncated sequences.
#include "engine/render/utf8.h"

#include <cassert>

namespace engine::utf8 {

// Takes the sequence length, payload bits and smallest allowed value from the lead byte, then
// appends six bits per following byte: C3 A9 gives 0xE9. Each path advances offset, so a caller's
// loop ends.
char32_t Next(std::string_view text, std::size_t& offset) {
  assert(offset < text.size());
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) {
    ++offset;
    return lead;
  }
  int extra = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07, minimum = 0x10000;
  } else {
    ++offset;
    return kReplacement;
  }
  // offset + extra is the index of the last byte needed, so it must lie inside the text.
  if (offset + static_cast<std::size_t>(extra) >= text.size()) {  // truncated sequence
    ++offset;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + static_cast<std::size_t>(i)]);
    if ((byte & 0xC0) != 0x80) {
      ++offset;
      return kReplacement;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++offset;
    return kReplacement;
  }
  offset += static_cast<std::size_t>(extra) + 1;
  return value;
}

}  // namespace engine::utf8
