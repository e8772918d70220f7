// The start-up's pieces that run on the device: drawing every icon of the sprite atlas (a first
// start, nothing in the bake cache) and packing it; only the first screen's icon drawn (the rest
// waits behind the logo); making and proving the board of the day.
#include <benchmark/benchmark.h>

#include "engine/render/sprite_atlas.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/art/icons.h"
#include "game/features/daily/daily_maker.h"
#include "game/flow/game.h"

namespace {

void BM_DrawIconAtlas(benchmark::State& state) {
  for (auto _ : state) {
    engine::SpriteAtlas atlas;
    benchmark::DoNotOptimize(art::BuildGameAtlas(atlas));
  }
}
BENCHMARK(BM_DrawIconAtlas)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_FirstScreenIconAtlas(benchmark::State& state) {
  for (auto _ : state) {
    engine::SpriteAtlas atlas;
    art::IconAtlasBaker baker;
    benchmark::DoNotOptimize(baker.Begin(atlas, {"logo"}));
  }
}
BENCHMARK(BM_FirstScreenIconAtlas)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_DailyBoard(benchmark::State& state) {
  RegisterGameComponents();
  const DailyDate date = *DailyDate::Parse("2026-12-24");
  for (auto _ : state) benchmark::DoNotOptimize(MakeBoardOfTheDay(date).hash);
  engine::TemplateLibrary::Get().Forget(std::string(Game::kLevelsFolder) + kDailyBoardName);
}
BENCHMARK(BM_DailyBoard)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
