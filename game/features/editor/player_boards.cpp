// The player's boards as one JSON list in the store.
#include "game/features/editor/player_boards.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/data_errors.h"
#include "engine/assets/json_parse.h"

namespace editor {

// Keeps the whole set of boards under one store key, so each change reads the full list, edits it
// in memory and writes it all back. Saving and removing both start from the same reader, whose
// fault text separates a damaged list from one that is merely empty.
std::vector<SavedBoard> PlayerBoards::List(std::string& fault) const {
  fault.clear();
  std::vector<SavedBoard> boards;
  // A missing key is a normal empty list and leaves the fault empty.
  if (!store_.HasKey(kKey)) return boards;
  engine::DataErrors errors;
  const auto list = engine::ParseJson(store_.GetString(kKey), kKey, errors);
  if (!list || !list->is_array()) {
    // Text that parses but isn't an array leaves no parse error, so it needs a message of its own.
    fault = errors.ok() ? std::string(kKey) + ": not a list of boards" : errors.lines().front();
    return boards;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("link") ||
        !entry["link"].is_string()) {
      fault = std::string(kKey) + ": [" + std::to_string(i) + "]: a board needs a name and a link";
      // One bad entry discards the whole result: with [0] good and [1] lacking a link, the caller
      // gets no boards and a fault naming [1].
      return {};
    }
    boards.push_back({entry["name"].get<std::string>(), entry["link"].get<std::string>()});
  }
  return boards;
}

void PlayerBoards::Write(const std::vector<SavedBoard>& boards) {
  nlohmann::json list = nlohmann::json::array();
  for (const SavedBoard& b : boards) list.push_back({{"name", b.name}, {"link", b.link}});
  store_.SetString(kKey, list.dump());
}

bool PlayerBoards::Save(const std::string& name, const boardlink::BoardLink& board, std::string& fault) {
  if (name.empty()) {
    fault = "a board needs a name";
    return false;
  }
  std::string damaged;
  std::vector<SavedBoard> boards = List(damaged);
  // Must come before the write below, which replaces the damaged text with a list holding just the
  // new board.
  if (!damaged.empty()) store_.SetString(kDamagedKey, store_.GetString(kKey));  // kept aside, not lost
  auto same = std::find_if(boards.begin(), boards.end(), [&](const SavedBoard& b) { return b.name == name; });
  const std::string link = boardlink::WriteBoardLink(board);
  // Checked before the limit, so an existing board can still be updated when the list is full.
  if (same != boards.end()) {
    same->link = link;
  } else {
    if (boards.size() >= kMaxBoards) {
      fault = "there is room for " + std::to_string(kMaxBoards) + " boards: remove one first";
      return false;
    }
    boards.push_back({name, link});
  }
  Write(boards);
  // A true result can carry a fault, meaning the board was saved but the earlier list was
  // unreadable. Callers must judge success by the return value.
  fault = damaged;
  return true;
}

bool PlayerBoards::Remove(const std::string& name) {
  std::string fault;
  std::vector<SavedBoard> boards = List(fault);
  const auto end = std::remove_if(boards.begin(), boards.end(), [&](const SavedBoard& b) { return b.name == name; });
  // Nothing is written when no name matches or the list is damaged, so the damaged text stays in
  // the store.
  if (end == boards.end() || !fault.empty()) return false;
  boards.erase(end, boards.end());
  Write(boards);
  return true;
}

}  // namespace editor
