// The costs of the engine services that grow with a board: physics queries over a board's worth
// of colliders, path finding on a restaurant floor, tween updates and widget layout.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "engine/core/random.h"
#include "engine/nav/nav_floor.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace {

// A board: 40 station boxes, 100 trigger spheres (runners), 60 thin path colliders (lines).
void FillBoard(engine::PhysicsWorld& world, int stations, int runners, int lines) {
  // The fixed seed gives every benchmark the same layout on each run, so timings can be compared
  // between builds. Adding a draw or reordering the loops changes the board that is measured.
  engine::Random r(7);
  for (int i = 0; i < stations; ++i)
    world.Add({engine::BoxShape{{r.Range(-8.f, 8.f), 0.5f, r.Range(-12.f, 12.f)}, glm::vec3(0.6f)}, 8});
  for (int i = 0; i < runners; ++i) {
    // Layer 12 is in neither mask used by BM_PointerQueries, so there the runners are only
    // colliders the queries have to reject.
    engine::ColliderDesc d{engine::SphereShape{{r.Range(-8.f, 8.f), 0.5f, r.Range(-12.f, 12.f)}, 0.3f}, 12};
    d.isTrigger = true;
    world.Add(d);
  }
  for (int i = 0; i < lines; ++i) {
    glm::vec3 a{r.Range(-8.f, 8.f), 0.1f, r.Range(-12.f, 12.f)}, b{r.Range(-8.f, 8.f), 0.1f, r.Range(-12.f, 12.f)};
    // The middle point is the average of the ends, so each three-point path is straight.
    world.Add({engine::PathShape{{a, (a + b) * 0.5f, b}, 0.15f}, 10});
  }
}

// Each iteration makes two casts straight down from height 20, one for the boxes on layer 8 and
// one for the paths on layer 10, so the reported time is for the pair plus two random draws.
void BM_PointerQueries(benchmark::State& state) {
  engine::PhysicsWorld world;
  FillBoard(world, 40, 100, 60);
  engine::Random r(3);
  for (auto _ : state) {
    glm::vec3 o{r.Range(-8.f, 8.f), 20.0f, r.Range(-12.f, 12.f)};
    benchmark::DoNotOptimize(world.Raycast(o, {0, -1, 0}, 1000.0f, engine::LayerBit(8)));
    benchmark::DoNotOptimize(world.SphereCast(o, 1.0f, {0, -1, 0}, 1000.0f, engine::LayerBit(10)));
  }
}
BENCHMARK(BM_PointerQueries);

void BM_TriggerContacts(benchmark::State& state) {
  engine::PhysicsWorld world;
  FillBoard(world, 40, 100, 60);
  int entered = 0;
  // No collider moves between passes, so this times contact updates on a board at rest.
  for (auto _ : state) world.UpdateContacts([&](engine::ColliderId, engine::ColliderId) { ++entered; });
  benchmark::DoNotOptimize(entered);
}
BENCHMARK(BM_TriggerContacts);

void BM_FindPath(benchmark::State& state) {
  engine::NavFloorSettings s;
  s.min = {-10, -15};
  s.max = {10, 15};
  engine::NavFloor floor(s);
  engine::Random r(11);
  for (int i = 0; i < 40; ++i) floor.AddBox({r.Range(-8.f, 8.f), 0, r.Range(-12.f, 12.f)}, {0.6f, 0.6f});
  std::vector<glm::vec3> path;
  for (auto _ : state) {
    // Box centres stay within z = -12 to 12 and reach at most 0.6 further, so the ends at z = -14
    // and 14 never lie inside a box and each path must cross the whole field.
    floor.FindPath({r.Range(-9.f, 9.f), 0, -14.0f}, {r.Range(-9.f, 9.f), 0, 14.0f}, path);
    benchmark::DoNotOptimize(path.data());
  }
}
BENCHMARK(BM_FindPath);

void BM_TweenUpdate(benchmark::State& state) {
  engine::TweenManager tweens;
  std::vector<float> values(static_cast<size_t>(state.range(0)), 0.0f);
  // The lambdas hold references to the vector's elements, so it must not be resized while the
  // tweens run. Looping keeps them busy: a single one-second pass would be over after about 60
  // updates.
  for (auto& v : values)
    tweens.To<float>(&v, [&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  for (auto _ : state) tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
  // Counts tweens rather than updates: 1000 iterations with 200 tweens give 200000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenUpdate)->Arg(200);

void BM_WidgetLayout(benchmark::State& state) {
  engine::Scene scene;
  auto* canvasObject = scene.CreateObject("Canvas");
  canvasObject->AddComponent<engine::RectTransform>();
  canvasObject->AddComponent<engine::Canvas>();
  auto* list = scene.CreateObject("List", canvasObject);
  list->AddComponent<engine::RectTransform>();
  auto* group = list->AddComponent<engine::VerticalLayoutGroup>();
  std::vector<engine::RectTransform*> rects;
  for (int i = 0; i < state.range(0); ++i) {
    auto* row = scene.CreateObject("Row", list);
    auto* rt = row->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {900, 120};
    row->AddComponent<engine::Image>();
    rects.push_back(rt);
  }
  for (auto _ : state) {
    group->ApplyLayout();
    // Reading every rectangle back puts the cost of resolving the rows' screen positions inside
    // the timing, along with the layout pass.
    for (auto* rt : rects) benchmark::DoNotOptimize(rt->screenRect());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WidgetLayout)->Arg(100);

}  // namespace
