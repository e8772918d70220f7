// A board link holds a whole board template, so that a board can be shared without a server:
//   #board=v1.<data>
// where <data> is URL-safe base64 of a zlib stream of the board's compact form (MessagePack of
// the template, with the proof mark beside it when the bot has won it). The version after
// "board=" says how <data> is written; readers keep every older version readable.
// A link is outside input: it is size-limited, checksummed and depth-limited before anything
// of it is used, and a fault is one plain sentence for the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/model/board_spec.h"

namespace boardlink {

// The format this game writes.
constexpr int kLinkVersion = 1;
// Longest link text read, and largest compact form inflated (a shipped board needs a few KiB).
constexpr size_t kMaxLinkChars = 64 * 1024;
constexpr size_t kMaxBoardBytes = 1024 * 1024;
// Deepest nesting of a board's objects and arrays (shipped boards nest about a dozen deep).
constexpr int kMaxDepth = 64;

// What the human-limited bot's proof of a board found: it won, with this much patience left.
// The mark names the board it was made on (its model hash) and the rules it was made under, both
// written by WriteBoardLink; a mark is a claim of the link's maker, so the game says "proven"
// only after its own proof agrees.
struct BoardProof {
  float meanMargin = 0.0f;  // mean fraction (0..1) of patience the served customers had left
  float minMargin = 0.0f;   // the smallest such fraction
  std::string boardHash;    // model::BoardHash of the proven board ("" in marks written before it)
  int rules = 0;            // model::kRulesVersion it was proven under
  // True when the mark was made on this board under this game's rules.
  [[nodiscard]] bool IsFor(const model::BoardSpec& spec) const {
    return rules == model::kRulesVersion && boardHash == model::BoardHash(spec);
  }
  bool operator==(const BoardProof&) const = default;
};

struct BoardLink {
  nlohmann::json board;               // the template, as in content/templates/_Levels/
  std::optional<BoardProof> proof;    // present when the board was proven before it was shared
};

// "#board=v1.<data>" for the board (and its proof mark, bound to the board and the rules here).
std::string WriteBoardLink(const BoardLink& link);

// The board of a link: a whole URL ("https://host/page#board=v1..."), a fragment ("#board=...")
// or the bare "board=..." all work. On a fault, nothing and a sentence for the player in error.
std::optional<BoardLink> ReadBoardLink(std::string_view text, std::string& error);

}  // namespace boardlink
