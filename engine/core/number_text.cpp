// printf's %g is what a stream's default float formatting is defined by.
#include "engine/core/number_text.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string NumberText(double value, int significantDigits) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*g", significantDigits, value);
  if (length <= 0) return std::string();
  return std::string(text, std::min(static_cast<std::size_t>(length), sizeof text - 1));
}

}  // namespace engine
