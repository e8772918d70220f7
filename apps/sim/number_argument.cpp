// Command-line numbers through strtol / strtod, the whole text required.
#include "apps/sim/number_argument.h"

#include <cstdlib>

// Both functions accept a text only if the parser moved past its start and reached its end, so ""
// and "12x" give nothing, as does a value below least.
std::optional<long> WholeNumberArgument(const char* text, long least) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end || value < least) return std::nullopt;
  return value;
}

std::optional<double> NumberArgument(const char* text, double least) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end || value < least) return std::nullopt;
  return value;
}
