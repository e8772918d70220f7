// Finished lessons (see lesson_memory.h).
#include "game/tutorial/lesson_memory.h"

#include "game/flow/data_manager.h"

namespace lesson_memory {
namespace {
NextStart g_next = NextStart::AsSaved;
engine::ObjectId g_skipped{};
}  // namespace

std::string DoneKey(const std::string& board) { return "lesson_done_" + board; }

void MarkDone(const std::string& board) {
  // An empty name would save under the bare prefix, one key shared by all unnamed boards.
  if (!board.empty()) DataManager::SaveInt(DoneKey(board), 1);
}

void SetNextStart(NextStart start) { g_next = start; }

bool TakeSkip(const std::string& board) {
  const NextStart next = g_next;
  // Reset before either return, so a request affects one call only.
  g_next = NextStart::AsSaved;
  // Shown gives false here even when the saved key is 1, so a finished lesson can play again.
  if (next != NextStart::AsSaved) return next == NextStart::Skipped;
  return !board.empty() && DataManager::LoadInt(DoneKey(board), 0) == 1;
}

Pending TakePending() {
  const Pending pending{g_next, g_skipped};
  g_next = NextStart::AsSaved;
  g_skipped = {};
  return pending;
}

void PutBack(const Pending& pending) {
  g_next = pending.next;
  g_skipped = pending.skipped;
}

void NoteSkipped(engine::ObjectId level) { g_skipped = level; }

// With nothing noted, g_skipped equals a default id; the second test keeps such an id from
// matching.
bool Skipped(engine::ObjectId level) { return level == g_skipped && level != engine::ObjectId{}; }

}  // namespace lesson_memory
