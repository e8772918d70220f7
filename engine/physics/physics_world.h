// Physics queries without dynamics: a flat set of colliders (see collider.h) that can be ray
// cast, sphere cast and overlapped against a layer mask, and trigger volumes that report the
// colliders they start touching. Nothing moves by itself: owners write the new shapes.
// Relies on glm; knows nothing of scene objects (owners are opaque handles).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/shape_geometry.h"

namespace engine {

struct RaycastHit {
  glm::vec3 point{0.0f};   // contact on the collider's surface
  glm::vec3 normal{0.0f};  // unit outward surface normal there
  float distance = 0.0f;   // how far the ray (or the swept sphere's centre) travelled
  ColliderId collider;
  uint64_t owner = 0;
};

struct OverlapHit {
  ColliderId collider;
  uint64_t owner = 0;
};

// Whether a query reports trigger volumes. By default it does, like solid colliders.
enum class TriggerQuery { Hit, Ignore };

class PhysicsWorld {
 public:
  using ContactCallback = std::function<void(ColliderId trigger, ColliderId other)>;

  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- Colliders ----
  // Adds a collider; the id stays valid until Remove. Layer must be in 0..31.
  ColliderId Add(const ColliderDesc& desc);
  // Removes a collider; false (and nothing happens) for a stale id.
  bool Remove(ColliderId id);
  [[nodiscard]] bool Contains(ColliderId id) const;
  // The collider's current description, or nullptr for a stale id. Valid until the next change.
  [[nodiscard]] const ColliderDesc* Find(ColliderId id) const;
  // The owner handle, or 0 for a stale id.
  [[nodiscard]] uint64_t OwnerOf(ColliderId id) const;
  // Number of live colliders.
  [[nodiscard]] size_t size() const { return liveCount_; }

  // Setters; each returns false and does nothing for a stale id.
  bool SetShape(ColliderId id, const ColliderShape& shape);
  bool SetEnabled(ColliderId id, bool enabled);
  bool SetLayer(ColliderId id, int layer);
  bool SetTrigger(ColliderId id, bool isTrigger);
  bool SetOwner(ColliderId id, uint64_t owner);
  bool SetContactMask(ColliderId id, uint32_t mask);

  // ---- Queries ----
  // Every query sees enabled colliders whose layer bit is in `mask`. `direction` need not be
  // unit length; a zero direction or a negative maxDistance finds nothing. A ray or swept
  // sphere that starts inside a collider does not report that collider (OverlapSphere does).
  // Equal distances are ordered by collider index, so results are deterministic.

  // Nearest collider along the ray within maxDistance world units.
  [[nodiscard]] std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, uint32_t mask = kAllLayers,
                                                  TriggerQuery triggers = TriggerQuery::Hit) const;
  // Every collider along the ray, one hit each, nearest first.
  [[nodiscard]] std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                   float maxDistance, uint32_t mask = kAllLayers,
                                                   TriggerQuery triggers = TriggerQuery::Hit) const;
  // Nearest collider met by a sphere of `radius` swept along the ray; the hit point is the
  // contact on the collider, distance is how far the sphere's centre moved.
  [[nodiscard]] std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius,
                                                     const glm::vec3& direction, float maxDistance,
                                                     uint32_t mask = kAllLayers,
                                                     TriggerQuery triggers = TriggerQuery::Hit) const;
  // Every collider met by the swept sphere, nearest first.
  [[nodiscard]] std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius,
                                                      const glm::vec3& direction, float maxDistance,
                                                      uint32_t mask = kAllLayers,
                                                      TriggerQuery triggers = TriggerQuery::Hit) const;
  // Every collider touching or inside the sphere, in collider index order.
  [[nodiscard]] std::vector<OverlapHit> OverlapSphere(const glm::vec3& centre, float radius,
                                                      uint32_t mask = kAllLayers,
                                                      TriggerQuery triggers = TriggerQuery::Hit) const;
  // True when OverlapSphere would find anything (without building the list).
  [[nodiscard]] bool CheckSphere(const glm::vec3& centre, float radius, uint32_t mask = kAllLayers,
                                 TriggerQuery triggers = TriggerQuery::Hit) const;

  // ---- Trigger contacts ----
  // Called once per frame. Reports (trigger, other) for each enabled trigger that now touches
  // an enabled collider on its contact mask and did not touch it at the previous call; a pair
  // is reported again only after it has been apart for a call. Two triggers that meet report
  // both ways. Pairs whose collider was removed or disabled are forgotten. The callback may
  // add, remove and change colliders; a pair whose collider it removed is not reported. Pairs
  // are reported in order of trigger index, then other index. Must not be re-entered.
  void UpdateContacts(const ContactCallback& onEnter);

 private:
  struct Slot {
    ColliderDesc desc;
    shape_geometry::Aabb bounds;
    // For a long path: bounds of each run of kPathPiece pieces, so contacts test only the runs
    // near the other shape. Empty for every other shape.
    std::vector<shape_geometry::Aabb> pathRuns;
    uint32_t generation = 1;
    bool alive = false;
  };
  struct Pair {
    ColliderId trigger;
    ColliderId other;
    friend bool operator==(const Pair&, const Pair&) = default;
  };
  // A collider's extent along x, for the sweep that finds the pairs worth an exact test.
  struct SweepEntry {
    float minX;
    float maxX;
    float minZ;
    float maxZ;
    uint32_t index;
  };

  [[nodiscard]] Slot* Live(ColliderId id);
  [[nodiscard]] const Slot* Live(ColliderId id) const;
  [[nodiscard]] bool Visible(const Slot& slot, uint32_t mask, TriggerQuery triggers) const;
  [[nodiscard]] ColliderId IdOf(size_t index) const;
  // Sets a slot's shape with its bounds (and a path's run bounds).
  static void PlaceShape(Slot& slot, const ColliderShape& shape);
  // Adds (trigger, other) to touchingNow_ when the enabled trigger `trigger` has a contact
  // mask that takes `other` and their shapes overlap (bounds are known to meet on x and z).
  void TestContact(uint32_t trigger, uint32_t other);
  // Calls visit(hit) for every collider met by the cast, unordered.
  template <class Visit>
  void ForEachCastHit(const glm::vec3& origin, float radius, const glm::vec3& direction,
                      float maxDistance, uint32_t mask, TriggerQuery triggers, Visit&& visit) const;
  [[nodiscard]] std::optional<RaycastHit> NearestCast(const glm::vec3& origin, float radius,
                                                      const glm::vec3& direction, float maxDistance,
                                                      uint32_t mask, TriggerQuery triggers) const;
  [[nodiscard]] std::vector<RaycastHit> AllCast(const glm::vec3& origin, float radius,
                                                const glm::vec3& direction, float maxDistance,
                                                uint32_t mask, TriggerQuery triggers) const;

  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t liveCount_ = 0;
  // Pairs touching at the last UpdateContacts, sorted; the other two are reused scratch lists.
  std::vector<Pair> touching_;
  std::vector<Pair> touchingNow_;
  std::vector<Pair> entered_;
  std::vector<SweepEntry> sweepTriggers_;
  std::vector<SweepEntry> sweepOthers_;
  bool updatingContacts_ = false;
};

}  // namespace engine
