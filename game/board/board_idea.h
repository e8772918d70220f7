// The ideas a board's `idea` field may name: the decision the board asks of the player. A board
// may combine them with "+" ("shared-tool+reroute"); "lesson" marks a teaching board.
// Pure names here; which simple players must lose on a board of an idea is the bot's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace board_idea {

inline constexpr std::string_view kLesson = "lesson";

// Every name a part of `idea` may be, "lesson" first.
const std::vector<std::string_view>& Names();
// The parts of an idea ("a+b" -> {"a", "b"}; "" -> {}), as written (empty parts kept, so the
// checker can name them).
std::vector<std::string> Parts(const std::string& idea);
// True when name is one of Names().
bool Known(std::string_view name);

}  // namespace board_idea
