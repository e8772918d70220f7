// A board as a template file of the content folder: the text a designer drops into
// content/templates/_Levels/<name>.json as it is, written the way the shipped boards are (one
// space of indent per level, keys in the shipped files' order, a newline at the end).
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace boardlink {

// The longest board name (a file name of the platform's, with ".json" after it).
constexpr size_t kMaxBoardNameChars = 80;

// True for a name a board template can carry: 1 to kMaxBoardNameChars letters, digits and '_' ("Day3_2").
[[nodiscard]] bool IsBoardName(std::string_view name);

// The file text of board (a template as in content/templates/_Levels/) under the name name
// (IsBoardName, asserted): its "name" is set to it; nothing else of the board changes. Keys the
// shipped boards do not use follow the known ones, in alphabetical order.
[[nodiscard]] std::string ExportBoardTemplate(const nlohmann::json& board, const std::string& name);

}  // namespace boardlink
