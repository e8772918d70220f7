// The player's own boards, kept in the save store under the key "editor/boards": a list of
// {"name", "link"} where each link is the board's share link (the same compact, checked form a
// link carries, so a kept board opens exactly as a shared one does).
// A damaged list is reported, never dropped: it is kept aside under "editor/boards.damaged"
// before a new list is written.
#pragma once

#include <string>
#include <vector>

#include "engine/save/key_value_store.h"
#include "game/model/board_link.h"

namespace editor {

struct SavedBoard {
  std::string name;
  std::string link;  // "#board=v1...."
};

class PlayerBoards {
 public:
  static constexpr const char* kKey = "editor/boards";
  static constexpr const char* kDamagedKey = "editor/boards.damaged";
  static constexpr size_t kMaxBoards = 100;

  explicit PlayerBoards(engine::KeyValueStore& store) : store_(store) {}

  // The kept boards in the order they were first saved; fault says why when the list is damaged.
  [[nodiscard]] std::vector<SavedBoard> List(std::string& fault) const;
  // Keeps the board under name (replacing a board of that name). False, with fault, when the
  // list is full or the name is empty.
  bool Save(const std::string& name, const boardlink::BoardLink& board, std::string& fault);
  bool Remove(const std::string& name);

 private:
  void Write(const std::vector<SavedBoard>& boards);
  engine::KeyValueStore& store_;
};

}  // namespace editor
