// Whole-number arithmetic that stops at the type's ends instead of wrapping: for counters and
// balances that add values read from outside (a save, a board), where a wrap would turn a big
// number into a negative one.
#pragma once

#include <cstdint>
#include <limits>

namespace engine {

[[nodiscard]] constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

[[nodiscard]] constexpr int32_t SaturatingMultiply(int32_t a, int32_t b) {
  const int64_t product = static_cast<int64_t>(a) * static_cast<int64_t>(b);
  if (product > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (product < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(product);
}

}  // namespace engine
