// The bounds table and a field visitor that reads (never writes) each component's numbers.
#include "game/board/component_bounds.h"

#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/number_text.h"
#include "engine/scene/fields.h"
#include "engine/world/nav_components.h"

namespace board {
namespace {

struct Bound {
  const char* field;  // "Type.field", or "Type.list.field" inside a list of records
  double low, high;
};

// Counts create things; times are seconds; speeds world units (or degrees) a second.
const Bound kBounds[] = {
    {"ParticleSystem.burstCount", 0, 1000},      {"ParticleSystem.rateOverTime", 0, 1000},
    {"ParticleSystem.duration", 0, 600},         {"ParticleSystem.startLifetime", 0, 60},
    {"ParticleSystem.startSpeed", 0, 100},       {"ParticleSystem.startSize", 0, 100},
    {"UiParticleEffect.bursts.count", 0, 1000},  {"UiParticleEffect.bursts.time", 0, 600},
    {"UiParticleEffect.lifetime", 0, 60},        {"UiParticleEffect.stagger", 0, 10},
    {"CookPool.initialPoolSize", 0, 1000},       {"NavMeshSurface.cellSize", 0.05, 5},
    {"NavMeshSurface.agentRadius", 0, 5},        {"NavMeshAgent.speed", 0, 50},
    {"NavMeshAgent.acceleration", 0, 1000},      {"NavMeshAgent.angularSpeed", 0, 36000},
    {"NavMeshAgent.stoppingDistance", 0, 50},    {"NavMeshObstacle.radius", 0, 50},
    {"SphereCollider.radius", 0, 100},           {"CapsuleCollider.radius", 0, 100},
    {"CapsuleCollider.height", 0, 100},          {"CameraComponent.fieldOfView", 1, 179},
    {"CameraComponent.nearClip", 0.001, 100},    {"CameraComponent.farClip", 0.01, 100000},
    {"CookTower.power", 0, 100},                 {"IngredientTower.power", 0, 100},
    {"Message.delay", 0, 60},                    {"Message.riseDuration", 0, 60},
    {"Waiter.notInOrdersAnimationSwings", 0, 100}, {"Waiter.notInOrdersAnimationDuration", 0, 10},
    {"HapticController.hapticCooldown", 0, 10},
    // Obstacles and colliders: every side of a box, world units.
    {"BoxCollider.size", 0, 100},                {"NavMeshObstacle.size", 0, 100},
};

// Whether the table names a field of this component type (most types have none: skipped).
bool HasBounds(const std::string& type) {
  for (const Bound& b : kBounds) {
    const std::string_view field(b.field);
    if (field.size() > type.size() && field.compare(0, type.size(), type) == 0 && field[type.size()] == '.') return true;
  }
  return false;
}

const Bound* BoundOf(const std::string& key) {
  for (const Bound& b : kBounds)
    if (key == b.field) return &b;
  return nullptr;
}

std::string Number(double v) { return engine::NumberText(v); }

std::string PathOf(const engine::GameObject& o) {
  std::string path = o.name;
  for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

// Reads every number of one component and checks the ones the table names; lists and records
// are walked (list items keep their size), links and texts are left alone.
class BoundsVisitor final : public engine::FieldVisitor {
 public:
  BoundsVisitor(std::string type, std::string path, std::string file, engine::DataErrors& errors)
      : file_(std::move(file)), errors_(errors) {
    keys_.push_back(std::move(type));
    paths_.push_back(std::move(path));
  }

  void Value(std::string_view name, bool&) override { Skip(name); }
  void Value(std::string_view name, int& v) override { Correct(name, v); }
  void Value(std::string_view name, uint32_t& v) override { Correct(name, v); }
  void Value(std::string_view name, float& v) override { Correct(name, v); }
  void Value(std::string_view name, std::string&) override { Skip(name); }
  void Value(std::string_view name, glm::vec2& v) override { CorrectEach(name, &v.x, 2); }
  void Value(std::string_view name, glm::vec3& v) override { CorrectEach(name, &v.x, 3); }
  void Value(std::string_view name, glm::vec4&) override { Skip(name); }
  void EnumValue(std::string_view name, int&, const std::vector<std::string_view>&) override { Skip(name); }
  void ObjectRef(std::string_view name, engine::ObjectId&, const engine::RefTarget&) override { Skip(name); }
  bool BeginList(std::string_view name, size_t&) override {
    Enter(name, true);
    return true;
  }
  void EndList() override { Leave(); }
  bool BeginStruct(std::string_view name) override {
    Enter(name, false);
    return true;
  }
  void EndStruct() override { Leave(); }

 private:
  // The name of a field, or the next index inside a list.
  std::string Part(std::string_view name) {
    if (!name.empty() || lists_.empty() || !lists_.back().first) return "." + std::string(name);
    return "[" + std::to_string(lists_.back().second++) + "]";
  }
  void Skip(std::string_view name) { (void)Part(name); }
  template <class T>
  void Correct(std::string_view name, T& value) {
    const std::string part = Part(name);
    const std::string key = keys_.back() + (name.empty() ? "" : "." + std::string(name));
    const Bound* bound = BoundOf(key);
    const double v = static_cast<double>(value);
    if (!bound || (v >= bound->low && v <= bound->high)) return;
    const double nearest = v < bound->low ? bound->low : bound->high;
    errors_.Add(file_, paths_.back() + part,
                Number(v) + " is outside " + Number(bound->low) + ".." + Number(bound->high) + " (read as " +
                    Number(nearest) + ")");
    value = static_cast<T>(nearest);
  }
  // A vector whose every part has the same bounds (sizes).
  void CorrectEach(std::string_view name, float* parts, int count) {
    const std::string part = Part(name);
    const Bound* bound = BoundOf(keys_.back() + (name.empty() ? "" : "." + std::string(name)));
    if (!bound) return;
    for (int i = 0; i < count; ++i) {
      const double v = parts[i];
      if (v >= bound->low && v <= bound->high) continue;
      const double nearest = v < bound->low ? bound->low : bound->high;
      errors_.Add(file_, paths_.back() + part,
                  "every part is within " + Number(bound->low) + ".." + Number(bound->high) + " (" + Number(v) +
                      " read as " + Number(nearest) + ")");
      parts[i] = static_cast<float>(nearest);
    }
  }
  void Enter(std::string_view name, bool list) {
    const std::string part = Part(name);
    paths_.push_back(paths_.back() + part);
    keys_.push_back(name.empty() ? keys_.back() : keys_.back() + "." + std::string(name));
    lists_.push_back({list, 0});
  }
  void Leave() {
    paths_.pop_back();
    keys_.pop_back();
    lists_.pop_back();
  }

  std::string file_;
  engine::DataErrors& errors_;
  std::vector<std::string> keys_;   // "Type.list" of where the visit stands (indexes left out)
  std::vector<std::string> paths_;  // "Obj/Child.Type.list[2]" of the same place
  std::vector<std::pair<bool, size_t>> lists_;  // whether each level is a list, and its next index
};

}  // namespace

void CheckComponentValues(engine::GameObject& root, const std::string& file, engine::DataErrors& errors) {
  for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
    const std::string type(c->TypeName());
    if (!HasBounds(type)) continue;
    const std::string at = PathOf(c->gameObject()) + "." + type;
    BoundsVisitor visitor(type, at, file, errors);
    c->VisitFields(visitor);
    // The walking grid: one cell per cellSize square of the walkable rectangle.
    if (auto* surface = dynamic_cast<engine::NavMeshSurface*>(c); surface && surface->cellSize >= 0.05f) {
      // An empty or inside-out rectangle is a data fault, read as the cell square at min.
      if (!(surface->max.x > surface->min.x && surface->max.y > surface->min.y)) {
        errors.Add(file, at + ".max", "the walkable rectangle's max must be above its min on both axes (read as one cell at min)");
        surface->max = glm::max(surface->max, surface->min + glm::vec2(surface->cellSize));
      }
      const glm::vec2 extent = surface->max - surface->min;
      const double cells = std::fabs(static_cast<double>(extent.x) * extent.y) /
                           (static_cast<double>(surface->cellSize) * surface->cellSize);
      if (!(cells <= kMaxNavCells)) {
        errors.Add(file, at + ".max", "the walkable rectangle makes " + Number(cells) + " cells of " +
                                          Number(surface->cellSize) + " (at most " + Number(kMaxNavCells) +
                                          "; read as the rectangle around the origin that fits)");
        const float side = static_cast<float>(std::sqrt(kMaxNavCells) * surface->cellSize / 2.0);
        surface->min = glm::max(surface->min, glm::vec2(-side));
        surface->max = glm::min(surface->max, glm::vec2(side));
      }
    }
  }
}

}  // namespace board
