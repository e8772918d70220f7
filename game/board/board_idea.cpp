// The idea names and how an idea splits into them.
#include "game/board/board_idea.h"

#include <algorithm>

namespace board_idea {

// Splits a combined idea at its plus signs and matches single names against one fixed list, built
// on the first call and then shared by reference.
const std::vector<std::string_view>& Names() {
  static const std::vector<std::string_view> names = {
      kLesson,      "shared-tool", "shared-ingredient", "crossing",      "cook-to-cook", "start-off",
      "stock",      "reroute",     "few-tools",         "one-line-cook", "plate-switch",
  };
  return names;
}

std::vector<std::string> Parts(const std::string& idea) {
  std::vector<std::string> parts;
  if (idea.empty()) return parts;
  size_t start = 0;
  for (;;) {
    const size_t plus = idea.find('+', start);
    // "a++b" gives "a", "", "b" from starts 0, 2, 3; after a trailing plus, start equals the size,
    // which substr still accepts.
    parts.push_back(idea.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return parts;
}

// Matches the whole name exactly, so split a combined idea with Parts first; an empty part is
// unknown.
bool Known(std::string_view name) {
  const auto& names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace board_idea
