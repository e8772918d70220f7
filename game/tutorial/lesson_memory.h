// Which boards' lessons the player has finished (saved under "lesson_done_<board>"), so that a
// lesson finished once is not forced on them again: a board reached again on the way (continue,
// retry, a restart, a new session) starts without it. A board opened from the day map, and a
// best run recorded with its lesson, play it again; a run that was recorded without it replays
// without it.
// Relies on DataManager's store.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace lesson_memory {

// How the next board that has a lesson starts.
enum class NextStart { AsSaved, Shown, Skipped };

[[nodiscard]] std::string DoneKey(const std::string& board);
void MarkDone(const std::string& board);
// Asks the next board with a lesson (only it) to show it, or to start without it.
void SetNextStart(NextStart start);
// Whether a board's lesson starts skipped: the next-start request if one is pending (used up),
// else whether the saved key says it was finished.
[[nodiscard]] bool TakeSkip(const std::string& board);
// A board that started without its lesson (set as it starts; read by what records its run).
void NoteSkipped(engine::ObjectId level);
[[nodiscard]] bool Skipped(engine::ObjectId level);

// The pending next start and the skipped board, taken away (back to their start) and put back:
// a run played aside from the live game neither uses nor leaves a request of the live game's.
struct Pending {
  NextStart next = NextStart::AsSaved;
  engine::ObjectId skipped{};
};
[[nodiscard]] Pending TakePending();
void PutBack(const Pending& pending);

}  // namespace lesson_memory
