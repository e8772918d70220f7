// Measures frames of a StressWorld: the wall time of each frame and the heap allocations of the
// steady ones (frames in which no scene object was created or destroyed). Header only: shared by the benchmark programs and `brigade-sim bench`.
// Relies on a counting operator new (bench/counting_allocator.h) linked into the program.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/counting_allocator.h"
#include "bench/stress_world.h"

namespace bench {

struct FrameSample {
  double ms = 0.0;
  uint64_t allocations = 0;
  bool steady = false;
};

struct FrameSummary {
  int frames = 0;
  double medianMs = 0, p10Ms = 0, p90Ms = 0, minMs = 0, maxMs = 0, meanMs = 0;
  int steadyFrames = 0;
  int steadyFramesAllocating = 0;
  double allocationsPerSteadyFrame = 0;  // mean
  uint64_t maxSteadyAllocations = 0;
  double allocationsPerFrame = 0;        // mean over every frame
  int churnFrames = 0;                   // frames that made or freed scene objects
  double allocationsPerChurnFrame = 0;   // mean over those
  uint64_t maxChurnAllocations = 0;
  BoardLoad load;                        // mean load over the frames (rounded)
};

// Steps world for frames frames, restoring its stress state between frames (not timed).
inline std::vector<FrameSample> SampleFrames(StressWorld& world, int frames, BoardLoad* meanLoad = nullptr) {
  std::vector<FrameSample> samples;
  samples.reserve(static_cast<size_t>(frames));
  double cooks = 0, customers = 0, coins = 0, lines = 0, objects = 0;
  for (int i = 0; i < frames; ++i) {
    world.Maintain();
    const uint64_t madeBefore = world.scene().objectsMade(), freedBefore = world.scene().objectsFreed();
    const uint64_t allocsBefore = AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    world.Step();
    const auto t1 = std::chrono::steady_clock::now();
    FrameSample s;
    s.allocations = AllocationCount() - allocsBefore;
    s.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    s.steady = world.scene().objectsMade() == madeBefore && world.scene().objectsFreed() == freedBefore;
    samples.push_back(s);
    const BoardLoad load = world.Load();
    cooks += load.cooksInFlight;
    customers += load.customers;
    coins += load.coins;
    lines += load.lines;
    objects += static_cast<double>(load.objects);
    if (meanLoad) meanLoad->stations = load.stations;
  }
  if (meanLoad && frames > 0) {
    meanLoad->cooksInFlight = static_cast<int>(cooks / frames + 0.5);
    meanLoad->customers = static_cast<int>(customers / frames + 0.5);
    meanLoad->coins = static_cast<int>(coins / frames + 0.5);
    meanLoad->lines = static_cast<int>(lines / frames + 0.5);
    meanLoad->objects = static_cast<size_t>(objects / frames + 0.5);
  }
  return samples;
}

inline FrameSummary Summarize(const std::vector<FrameSample>& samples) {
  FrameSummary out;
  out.frames = static_cast<int>(samples.size());
  if (samples.empty()) return out;
  std::vector<double> ms;
  uint64_t allAllocs = 0, steadyAllocs = 0, churnAllocs = 0;
  for (const FrameSample& s : samples) {
    ms.push_back(s.ms);
    out.meanMs += s.ms;
    allAllocs += s.allocations;
    if (s.steady) {
      ++out.steadyFrames;
      steadyAllocs += s.allocations;
      if (s.allocations) ++out.steadyFramesAllocating;
      out.maxSteadyAllocations = std::max(out.maxSteadyAllocations, s.allocations);
    } else {
      ++out.churnFrames;
      churnAllocs += s.allocations;
      out.maxChurnAllocations = std::max(out.maxChurnAllocations, s.allocations);
    }
  }
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5)]; };
  out.medianMs = at(0.5);
  out.p10Ms = at(0.1);
  out.p90Ms = at(0.9);
  out.minMs = ms.front();
  out.maxMs = ms.back();
  out.meanMs /= static_cast<double>(samples.size());
  out.allocationsPerFrame = static_cast<double>(allAllocs) / static_cast<double>(samples.size());
  if (out.steadyFrames)
    out.allocationsPerSteadyFrame = static_cast<double>(steadyAllocs) / static_cast<double>(out.steadyFrames);
  if (out.churnFrames)
    out.allocationsPerChurnFrame = static_cast<double>(churnAllocs) / static_cast<double>(out.churnFrames);
  return out;
}

}  // namespace bench
