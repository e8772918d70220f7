// Finds who allocates in a frame: while recording, every heap allocation's call stack is kept
// (raw return addresses, no allocation of its own); afterwards the stacks are printed to stderr,
// most frequent first (tools/bench/symbolize_alloc_sites.py names the functions). For investigation runs.
// Relies on glibc's backtrace() and the counting allocator's hook.
#pragma once

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "bench/counting_allocator.h"

namespace bench {

class AllocationSites {
 public:
  static constexpr int kDepth = 14;
  static constexpr int kCapacity = 4096;

  AllocationSites() {
    void* warm[2];
    backtrace(warm, 2);  // the first call loads the unwinder, which allocates
  }

  // Starts keeping stacks (clears the previous ones).
  void Start() {
    count_ = 0;
    self_ = this;
    SetAllocationHook(&Hook);
  }
  void Stop() {
    SetAllocationHook(nullptr);
    self_ = nullptr;
  }
  // Drops what was recorded since Start.
  void Clear() { count_ = 0; }
  // Adds the recorded stacks to the running tally.
  void Keep() {
    for (int i = 0; i < count_; ++i) {
      std::vector<void*> key(stacks_[i].frames, stacks_[i].frames + stacks_[i].depth);
      ++tally_[key];
    }
    count_ = 0;
  }
  // Prints the top stacks of the tally.
  void Print(int top) const {
    std::vector<std::pair<int, const std::vector<void*>*>> order;
    for (const auto& [stack, n] : tally_) order.push_back({n, &stack});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < top && i < static_cast<int>(order.size()); ++i) {
      const std::vector<void*>& stack = *order[static_cast<size_t>(i)].second;
      std::fprintf(stderr, "allocation site x%d\n", order[static_cast<size_t>(i)].first);
      std::fflush(stderr);
      backtrace_symbols_fd(stack.data(), static_cast<int>(stack.size()), 2);
    }
  }

 private:
  struct Stack {
    void* frames[kDepth];
    int depth;
  };
  static void Hook(std::size_t) {
    AllocationSites* self = self_;
    if (!self || self->count_ >= kCapacity) return;
    Stack& s = self->stacks_[self->count_++];
    s.depth = backtrace(s.frames, kDepth);
  }

  static inline AllocationSites* self_ = nullptr;
  Stack stacks_[kCapacity];
  int count_ = 0;
  std::map<std::vector<void*>, int> tally_;
};

}  // namespace bench
