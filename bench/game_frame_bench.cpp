// The game's frame: one simulated 60 Hz frame on the stress board (bench/boards/_Levels/Stress)
// and on the largest shipped board, both kept busy (lines from every cook station, coins on the
// floor, no loss); the heap allocations of a steady frame; one press of the hint button (the
// planner's next move) on both boards; and the bot's whole run of the largest board in
// simulated frames per second; filling the draw list of the stress board (what the presenter does
// each frame before the renderer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/allocation_sites.h"
#include "bench/counting_allocator.h"
#include "bench/frame_sampler.h"
#include "bench/hint_sampler.h"
#include "bench/stress_world.h"
#include "engine/input/pointer.h"
#include "engine/present/scene_drawer.h"
#include "engine/render/draw_list.h"
#include "game/features/bot/board_bot.h"
#include "game/runs/board_run.h"

namespace {

// One world at a time: the game scene and its singletons are process-wide.
std::unique_ptr<bench::StressWorld> gWorld;
std::string gWorldBoard;

bench::StressWorld* World(const std::string& board) {
  if (!gWorld || gWorldBoard != board) {
    gWorld.reset();
    gWorld = std::make_unique<bench::StressWorld>(board, true);
    gWorldBoard = board;
    // A second of play so the lines fill with cooks before anything is measured.
    for (int i = 0; i < 120; ++i) {
      gWorld->Maintain();
      gWorld->Step();
    }
  }
  return gWorld->ok() ? gWorld.get() : nullptr;
}

void ReportLoad(benchmark::State& state, const bench::BoardLoad& load) {
  state.counters["stations"] = load.stations;
  state.counters["lines"] = load.lines;
  state.counters["cooks"] = load.cooksInFlight;
  state.counters["customers"] = load.customers;
  state.counters["coins"] = load.coins;
  state.counters["objects"] = static_cast<double>(load.objects);
}

void FrameBenchmark(benchmark::State& state, const std::string& board) {
  bench::StressWorld* world = World(board);
  if (!world) {
    state.SkipWithError(("board " + board + " could not be started").c_str());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    world->Maintain();
    state.ResumeTiming();
    world->Step();
  }
  ReportLoad(state, world->Load());
}

void BM_StressFrame(benchmark::State& state) { FrameBenchmark(state, bench::kStressBoard); }
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(10)->ReportAggregatesOnly(true);

// Filling the draw list of the stress board from its scene, a game step between fills so the
// lines' arrows and the cooks move as they do in play (the step is not timed).
void BM_StressDrawFill(benchmark::State& state) {
  bench::StressWorld* world = World(bench::kStressBoard);
  if (!world) {
    state.SkipWithError("stress board could not be started");
    return;
  }
  engine::SceneDrawer drawer;
  engine::DrawList list;
  for (auto _ : state) {
    state.PauseTiming();
    world->Maintain();
    world->Step();
    state.ResumeTiming();
    drawer.Fill(world->scene(), {1080, 1920}, list);
  }
  state.counters["meshes"] = drawer.counts().meshes;
  state.counters["ribbons"] = drawer.counts().ribbons;
  state.counters["widgets"] = drawer.counts().widgets;
  state.counters["dynamicVertices"] = static_cast<double>(list.dynamicPositions.size());
  state.counters["dynamicIndices"] = static_cast<double>(list.dynamicIndices.size());
}
BENCHMARK(BM_StressDrawFill)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LargestBoardFrame(benchmark::State& state) { FrameBenchmark(state, bench::LargestShippedBoard()); }
BENCHMARK(BM_LargestBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(10)->ReportAggregatesOnly(true);

// Allocations per steady frame on the stress board: a frame in which no object was created or
// destroyed should allocate nothing.
void BM_StressSteadyFrameAllocations(benchmark::State& state) {
  bench::StressWorld* world = World(bench::kStressBoard);
  if (!world) {
    state.SkipWithError("stress board could not be started");
    return;
  }
  bench::FrameSummary summary;
  bench::BoardLoad load;
  for (auto _ : state) summary = bench::Summarize(bench::SampleFrames(*world, 600, &load));
  state.counters["allocs_per_steady_frame"] = summary.allocationsPerSteadyFrame;
  state.counters["max_allocs_steady_frame"] = static_cast<double>(summary.maxSteadyAllocations);
  state.counters["steady_frames"] = summary.steadyFrames;
  state.counters["steady_frames_allocating"] = summary.steadyFramesAllocating;
  state.counters["allocs_per_frame"] = summary.allocationsPerFrame;
  ReportLoad(state, load);
}
BENCHMARK(BM_StressSteadyFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// With BRIGADE_BENCH_ALLOC_SITES set: the call stacks of the allocations in steady stress frames.
void BM_StressSteadyFrameAllocationSites(benchmark::State& state) {
  bench::StressWorld* world = World(bench::kStressBoard);
  if (!world || !std::getenv("BRIGADE_BENCH_ALLOC_SITES")) {
    state.SkipWithError("set BRIGADE_BENCH_ALLOC_SITES=1 to list the allocation sites");
    return;
  }
  static auto sites = std::make_unique<bench::AllocationSites>();
  const int frames = std::getenv("BRIGADE_BENCH_ALLOC_FRAMES") ? std::atoi(std::getenv("BRIGADE_BENCH_ALLOC_FRAMES")) : 300;
  for (auto _ : state) {
    for (int i = 0; i < frames; ++i) {
      world->Maintain();
      const uint64_t made = world->scene().objectsMade(), freed = world->scene().objectsFreed();
      sites->Start();
      world->Step();
      sites->Stop();
      if (world->scene().objectsMade() == made && world->scene().objectsFreed() == freed) sites->Keep();
      else sites->Clear();
    }
  }
  sites->Print(40);
}
BENCHMARK(BM_StressSteadyFrameAllocationSites)->Iterations(1);

// One hint: the planner's next move on the busy board, asked from scratch as a first press does.
void HintBenchmark(benchmark::State& state, const std::string& board) {
  bench::StressWorld* world = World(board);
  if (!world || !Level::current) {
    state.SkipWithError(("board " + board + " could not be started").c_str());
    return;
  }
  for (auto _ : state) {
    BoardPlanner planner;
    benchmark::DoNotOptimize(planner.Next(world->scene(), *Level::current, true));
  }
  ReportLoad(state, world->Load());
}

void BM_HintLargestBoard(benchmark::State& state) { HintBenchmark(state, bench::LargestShippedBoard()); }
BENCHMARK(BM_HintLargestBoard)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HintStressBoard(benchmark::State& state) { HintBenchmark(state, bench::kStressBoard); }
BENCHMARK(BM_HintStressBoard)->Unit(benchmark::kMicrosecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);

class BotInput : public RunInput {
 public:
  void Feed(int64_t, float, engine::Scene& scene, engine::Pointer& pointer) override { bot_.Tick(scene, pointer); }

 private:
  BoardBot bot_;
};

// The bot plays the largest shipped board to its end; simulated frames per wall-clock second.
void BM_BotRunLargestBoard(benchmark::State& state) {
  gWorld.reset();
  gWorldBoard.clear();
  bench::ContentOverlay overlay;
  overlay.Use();
  RunOptions options;
  options.board = bench::LargestShippedBoard();
  int64_t frames = 0;
  double seconds = 0;
  RunReport report;
  for (auto _ : state) {
    BotInput input;
    const auto t0 = std::chrono::steady_clock::now();
    report = PlayBoardRun(options, input);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    frames += report.frames;
  }
  state.counters["frames"] = static_cast<double>(report.frames);
  state.counters["sim_frames_per_s"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
  state.SetLabel(options.board + " " + report.ResultLine());
}
BENCHMARK(BM_BotRunLargestBoard)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  gWorld.reset();  // before the game's own singletons go
  benchmark::Shutdown();
  return 0;
}
