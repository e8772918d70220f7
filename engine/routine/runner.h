// Keeps the started routines of a scene and resumes those whose wait is over.
// Walks are safe against routines that start, stop or finish other routines meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class RoutineRunner {
 public:
  RoutineRunner() { routines_.reserve(256); }  // busy boards run a few hundred at once
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  // Takes over a routine whose first step already ran; returns its handle (empty if it ended).
  RoutineHandle Adopt(Routine routine, const void* owner);
  // Stops one routine; a routine may stop itself (its frame is freed once it suspends).
  static void Stop(const RoutineHandle& handle);
  // Stops every routine of an owner.
  void StopAll(const void* owner);
  // Hands the unfinished routines of owner over to other (a kept object changing scenes).
  void MoveOwnerTo(const void* owner, RoutineRunner& other);
  // Stops everything (scene teardown).
  void Clear();

  // Resumes routines waiting on frames, seconds, other routines and conditions.
  void ResumeMain();
  // Resumes routines waiting for the end of the frame.
  void ResumeEndOfFrame();

  [[nodiscard]] size_t count() const;
  [[nodiscard]] size_t countOf(const void* owner) const;

 private:
  void Resume(bool endOfFrame);
  void Compact();
  std::vector<std::shared_ptr<RoutineState>> routines_;
  int walking_ = 0;
};

}  // namespace engine
