// Moving an unusable store file out of the way so a fresh one can take its place while the old
// bytes stay on disk for the player (or a developer) to recover. Desktop file systems only.
#pragma once

#include <string>

namespace engine {

// Renames path to "<path>.corrupt-<n>" with the lowest n >= 1 that is free, and its SQLite side
// files (-wal, -shm, -journal) to "<path>.corrupt-<n>-wal" and so on, so a stale journal is never
// replayed into the fresh store. Returns the new name of the file, or "" when it could not be
// renamed (error set to the reason).
[[nodiscard]] std::string MoveCorruptFileAside(const std::string& path, std::string* error);

}  // namespace engine
