// PhysicsWorld: colliders in a flat slot array (a free list recycles slots, generations make old
// ids stale), a bounding-box reject before every exact test, a sweep along x that finds the
// trigger pairs worth testing, and trigger pairs kept as a sorted list so that each frame's new
// contacts are found by a binary search.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

namespace engine {
namespace {

// Casts whose direction is shorter than this find nothing, because dividing by such a length would
// give a meaningless or infinite unit vector.
constexpr float kMinDirectionLength = 1e-12f;
// Pieces of a path per run with its own bounds.
constexpr size_t kPathPiece = 8;

// Orders pairs by trigger index, trigger generation, other index, then other generation. Including
// the generations keeps a pair from matching an older one whose slot has since been recycled, so
// the new collider's first contact still counts as new.
bool PairLess(ColliderId a1, ColliderId b1, ColliderId a2, ColliderId b2) {
  if (a1.index != a2.index) return a1.index < a2.index;
  if (a1.generation != a2.generation) return a1.generation < a2.generation;
  if (b1.index != b2.index) return b1.index < b2.index;
  return b1.generation < b2.generation;
}

// The comparisons are inclusive, so boxes that share only a face or an edge still go on to the
// exact test.
bool BoundsTouch(const shape_geometry::Aabb& a, const shape_geometry::Aabb& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

// Equal distances fall back to the slot index, which makes the nearest hit and the sorted lists
// repeatable, as std::sort alone promises no order among equals.
bool HitBefore(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider.index < b.collider.index;
}

}  // namespace

// ---- Colliders ------------------------------------------------------------------------------

PhysicsWorld::Slot* PhysicsWorld::Live(ColliderId id) {
  // The range check must come before the indexing. The returned pointer aims into slots_, so it
  // must not be held across an Add, which may grow the vector and move every slot.
  if (id.index >= slots_.size()) return nullptr;
  Slot& slot = slots_[id.index];
  return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const PhysicsWorld::Slot* PhysicsWorld::Live(ColliderId id) const {
  // The non-const overload only reads, so casting const away here modifies nothing.
  return const_cast<PhysicsWorld*>(this)->Live(id);
}

// Does no liveness check: it pairs the index with whatever generation the slot has now, so callers
// pass slots they have already found alive.
ColliderId PhysicsWorld::IdOf(size_t index) const {
  return ColliderId{static_cast<uint32_t>(index), slots_[index].generation};
}

ColliderId PhysicsWorld::Add(const ColliderDesc& desc) {
  assert(desc.layer >= 0 && desc.layer < kLayerCount && "collider layer out of range");
  uint32_t index;
  if (!freeSlots_.empty()) {
    // The most recently freed slot is reused first. Remove has already advanced its generation, so
    // ids handed out for the previous occupant do not match the new one.
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    // The contact pass's lists get room for this many colliders now, while objects are being
    // made, rather than in a later frame where nothing else allocates.
    const size_t room = slots_.size() * 2;
    // Reserving twice the needed room spaces the reservations out. From empty lists, the first
    // collider needs 2 and asks for 4, the second needs 4 and fits, and the third needs 6 and asks
    // for 12.
    if (touching_.capacity() < room) {
      touching_.reserve(room * 2);
      touchingNow_.reserve(room * 2);
      entered_.reserve(room * 2);
      sweepTriggers_.reserve(room);
      sweepOthers_.reserve(room);
    }
  }
  Slot& slot = slots_[index];
  slot.desc = desc;
  PlaceShape(slot, desc.shape);
  slot.alive = true;
  ++liveCount_;
  return ColliderId{index, slot.generation};
}

bool PhysicsWorld::Remove(ColliderId id) {
  Slot* slot = Live(id);
  if (!slot) return false;
  // The slot stays in the array so that other indices do not shift. Its flags and layer also stay
  // as they were, which is why scans must test alive before trusting them.
  slot->alive = false;
  slot->desc.shape = SphereShape{};  // lets a path's points go
  slot->pathRuns.clear();
  // Skip 0 on wrap-around: it never names a collider.
  slot->generation = slot->generation == UINT32_MAX ? 1 : slot->generation + 1;
  freeSlots_.push_back(id.index);
  --liveCount_;
  return true;
}

bool PhysicsWorld::Contains(ColliderId id) const { return Live(id) != nullptr; }

// The pointer refers to the slot itself: a later Add can invalidate it, and removing the collider
// changes what it shows.
const ColliderDesc* PhysicsWorld::Find(ColliderId id) const {
  const Slot* slot = Live(id);
  return slot ? &slot->desc : nullptr;
}

// A result of 0 is ambiguous: the id may be stale, or the collider may have been added with the
// default owner. Contains tells the two apart.
uint64_t PhysicsWorld::OwnerOf(ColliderId id) const {
  const Slot* slot = Live(id);
  return slot ? slot->desc.owner : 0;
}

bool PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
  Slot* slot = Live(id);
  if (!slot) return false;
  PlaceShape(*slot, shape);
  return true;
}

// Add and SetShape both go through here so that the shape, its bounds and its path runs change
// together. Writing desc.shape directly would leave the quick rejects working from old bounds.
void PhysicsWorld::PlaceShape(Slot& slot, const ColliderShape& shape) {
  // The address test skips copying a shape onto itself, as when a caller passes back the shape it
  // got from Find.
  if (&slot.desc.shape != &shape) slot.desc.shape = shape;
  slot.bounds = shape_geometry::BoundsOf(shape);
  slot.pathRuns.clear();
  const auto* path = std::get_if<PathShape>(&slot.desc.shape);
  // Up to 9 points make at most 8 pieces, a single run whose box would add nothing to the overall
  // bounds. pathRuns then stays empty, and TestContact takes that as the sign to test the whole
  // path.
  if (!path || path->points.size() <= kPathPiece + 1) return;
  for (size_t first = 0; first + 1 < path->points.size(); first += kPathPiece) {
    // Neighbouring runs share their boundary point, so no piece falls between them. A path of 20
    // points gives runs over points 0-8, 8-16 and 16-19. Run k must start at point k * kPathPiece,
    // because TestContact recomputes the range from k.
    const size_t last = std::min(first + kPathPiece, path->points.size() - 1);
    shape_geometry::Aabb run{path->points[first], path->points[first]};
    for (size_t i = first + 1; i <= last; ++i) {
      run.min = glm::min(run.min, path->points[i]);
      run.max = glm::max(run.max, path->points[i]);
    }
    // The boxes so far enclose only the centre line, so they are widened by the path's radius to
    // cover its full thickness.
    run.min -= path->radius;
    run.max += path->radius;
    slot.pathRuns.push_back(run);
  }
}

bool PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
  Slot* slot = Live(id);
  // Only the flag changes. A collider still disabled at the next UpdateContacts loses its pairs
  // there, so enabling it again later reports its contacts as new.
  if (slot) slot->desc.enabled = enabled;
  return slot != nullptr;
}

bool PhysicsWorld::SetLayer(ColliderId id, int layer) {
  // LayerBit shifts by this value, and shifting a 32-bit one by 32 or more, or by a negative
  // amount, is undefined.
  assert(layer >= 0 && layer < kLayerCount && "collider layer out of range");
  Slot* slot = Live(id);
  if (slot) slot->desc.layer = layer;
  return slot != nullptr;
}

bool PhysicsWorld::SetTrigger(ColliderId id, bool isTrigger) {
  Slot* slot = Live(id);
  // The flag is read afresh on each contact pass to choose the sweep list, so pairs in which this
  // collider was the trigger drop out on the next pass after it is cleared.
  if (slot) slot->desc.isTrigger = isTrigger;
  return slot != nullptr;
}

bool PhysicsWorld::SetOwner(ColliderId id, uint64_t owner) {
  Slot* slot = Live(id);
  if (slot) slot->desc.owner = owner;
  return slot != nullptr;
}

bool PhysicsWorld::SetContactMask(ColliderId id, uint32_t mask) {
  Slot* slot = Live(id);
  // The mask is read only while this collider acts as the trigger in a pair. Narrowing it drops
  // the excluded pairs on the next pass, and widening it again makes them enter anew.
  if (slot) slot->desc.contactMask = mask;
  return slot != nullptr;
}

// ---- Queries --------------------------------------------------------------------------------

bool PhysicsWorld::Visible(const Slot& slot, uint32_t mask, TriggerQuery triggers) const {
  return slot.alive && slot.desc.enabled && (mask & LayerBit(slot.desc.layer)) != 0 &&
         (triggers == TriggerQuery::Hit || !slot.desc.isTrigger);
}

// The shared walk behind every ray and sphere cast. Hits are visited in slot order, not by
// distance, so NearestCast and AllCast each do their own ordering.
template <class Visit>
void PhysicsWorld::ForEachCastHit(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                  float maxDistance, uint32_t mask, TriggerQuery triggers,
                                  Visit&& visit) const {
  assert(radius >= 0.0f && "negative cast radius");
  const float length = glm::length(direction);
  if (length < kMinDirectionLength || maxDistance < 0.0f) return;
  // With a unit direction, distances are in world units whatever length the caller passed:
  // direction (0, 0, 5) with maxDistance 3 reaches 3 units, not 15.
  const glm::vec3 dir = direction / length;
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (!Visible(slot, mask, triggers)) continue;
    // Growing the box by the cast radius lets the moving sphere be treated as a segment traced by
    // its centre. The grown box is slightly too large at its corners, which only lets extra
    // candidates through to the exact cast.
    shape_geometry::Aabb reach = slot.bounds;
    reach.min -= radius;
    reach.max += radius;
    if (!shape_geometry::SegmentMeetsAabb(reach, origin, dir, maxDistance)) continue;
    const auto cast = shape_geometry::Cast(slot.desc.shape, origin, dir, radius, maxDistance);
    if (!cast) continue;
    RaycastHit hit;
    hit.distance = cast->distance;
    hit.normal = cast->normal;
    // Steps from the sphere's centre at impact to the surface it touches. A cast along +x from 0
    // with radius 0.5 against a face at x = 5 stops at distance 4.5, and with normal (-1, 0, 0)
    // the point is 4.5 + 0.5 = 5.
    hit.point = origin + dir * cast->distance - cast->normal * radius;
    hit.collider = IdOf(i);
    hit.owner = slot.desc.owner;
    visit(hit);
  }
}

std::optional<RaycastHit> PhysicsWorld::NearestCast(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    uint32_t mask, TriggerQuery triggers) const {
  std::optional<RaycastHit> best;
  ForEachCastHit(origin, radius, direction, maxDistance, mask, triggers, [&](const RaycastHit& hit) {
    if (!best || HitBefore(hit, *best)) best = hit;
  });
  return best;
}

std::vector<RaycastHit> PhysicsWorld::AllCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              uint32_t mask, TriggerQuery triggers) const {
  std::vector<RaycastHit> hits;
  ForEachCastHit(origin, radius, direction, maxDistance, mask, triggers,
                 [&](const RaycastHit& hit) { hits.push_back(hit); });
  std::sort(hits.begin(), hits.end(), HitBefore);
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t mask,
                                                TriggerQuery triggers) const {
  return NearestCast(origin, 0.0f, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t mask,
                                                 TriggerQuery triggers) const {
  return AllCast(origin, 0.0f, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   uint32_t mask, TriggerQuery triggers) const {
  return NearestCast(origin, radius, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    uint32_t mask, TriggerQuery triggers) const {
  return AllCast(origin, radius, direction, maxDistance, mask, triggers);
}

std::vector<OverlapHit> PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius,
                                                    uint32_t mask, TriggerQuery triggers) const {
  std::vector<OverlapHit> hits;
  // The box around the sphere is a cheap first filter. It also covers corners the sphere does not
  // reach, so the distance test below decides.
  const shape_geometry::Aabb probe{centre - radius, centre + radius};
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    if (!Visible(slot, mask, triggers) || !BoundsTouch(probe, slot.bounds)) continue;
    if (shape_geometry::DistanceToPoint(slot.desc.shape, centre) <= radius) {
      hits.push_back(OverlapHit{IdOf(i), slot.desc.owner});
    }
  }
  return hits;
}

bool PhysicsWorld::CheckSphere(const glm::vec3& centre, float radius, uint32_t mask,
                               TriggerQuery triggers) const {
  const shape_geometry::Aabb probe{centre - radius, centre + radius};
  for (const Slot& slot : slots_) {
    if (!Visible(slot, mask, triggers) || !BoundsTouch(probe, slot.bounds)) continue;
    // Returns at the first match, so unlike OverlapSphere it builds no list and need not look at
    // the remaining slots.
    if (shape_geometry::DistanceToPoint(slot.desc.shape, centre) <= radius) return true;
  }
  return false;
}

// ---- Trigger contacts -----------------------------------------------------------------------

void PhysicsWorld::TestContact(uint32_t t, uint32_t o) {
  const Slot& trigger = slots_[t];
  const Slot& other = slots_[o];
  // Contact is one-sided: the trigger's mask is checked against the other's layer, while the
  // trigger's own layer plays no part. TriggerQuery::Hit lets another trigger count as the other
  // collider.
  if (!Visible(other, trigger.desc.contactMask, TriggerQuery::Hit)) return;
  // The sweep has compared only x and z, so this is where pairs separated in height are dropped.
  if (!BoundsTouch(trigger.bounds, other.bounds)) return;
  bool touches = false;
  const auto* path = std::get_if<PathShape>(&other.desc.shape);
  if (path && !other.pathRuns.empty() && shape_geometry::TakesPathPieces(trigger.desc.shape)) {
    for (size_t k = 0; k < other.pathRuns.size() && !touches; ++k) {
      if (!BoundsTouch(trigger.bounds, other.pathRuns[k])) continue;
      // Turns the run number back into point indices. For a path of 20 points, run 2 covers points
      // 16 to 19, the end being clamped to the last point.
      const size_t first = k * kPathPiece;
      touches = shape_geometry::OverlapPathPiece(trigger.desc.shape, *path, first,
                                                 std::min(first + kPathPiece, path->points.size() - 1));
    }
  } else {
    touches = shape_geometry::Overlap(trigger.desc.shape, other.desc.shape);
  }
  if (touches) touchingNow_.push_back(Pair{IdOf(t), IdOf(o)});
}

void PhysicsWorld::UpdateContacts(const ContactCallback& onEnter) {
  // A nested call would clear and refill entered_ while the loop below is still walking it.
  assert(!updatingContacts_ && "UpdateContacts called from its own callback");
  updatingContacts_ = true;

  // Sort and sweep on x, triggers apart from the rest: only a trigger and a collider whose x
  // and z extents meet get an exact test (the many pairs of plain colliders are never visited).
  touchingNow_.clear();
  sweepTriggers_.clear();
  sweepOthers_.clear();
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    // Bounds with a NaN never touch anything (and would break the sort).
    if (!slot.alive || !slot.desc.enabled || !(slot.bounds.min.x <= slot.bounds.max.x)) continue;
    const SweepEntry entry{slot.bounds.min.x, slot.bounds.max.x, slot.bounds.min.z, slot.bounds.max.z,
                           static_cast<uint32_t>(i)};
    (slot.desc.isTrigger ? sweepTriggers_ : sweepOthers_).push_back(entry);
  }
  // Without triggers touchingNow_ stays empty, and the steps after this block still run so that
  // the remembered pairs are emptied too.
  if (!sweepTriggers_.empty()) {
    auto byMinX = [](const SweepEntry& a, const SweepEntry& b) {
      return a.minX != b.minX ? a.minX < b.minX : a.index < b.index;
    };
    std::sort(sweepTriggers_.begin(), sweepTriggers_.end(), byMinX);
    std::sort(sweepOthers_.begin(), sweepOthers_.end(), byMinX);
    auto zMeets = [](const SweepEntry& a, const SweepEntry& b) { return a.minZ <= b.maxZ && b.minZ <= a.maxZ; };
    // Each trigger-other pair is found once, from whichever of the two starts further left.
    for (const SweepEntry& t : sweepTriggers_) {
      // Starts at the first collider whose minX is at or after the trigger's, so ties belong to
      // this loop. A trigger spanning 0 to 4 finds a collider spanning 3 to 6 here, but not one
      // spanning -1 to 2.
      auto it = std::lower_bound(sweepOthers_.begin(), sweepOthers_.end(), t.minX,
                                 [](const SweepEntry& e, float x) { return e.minX < x; });
      for (; it != sweepOthers_.end() && it->minX <= t.maxX; ++it)
        if (zMeets(t, *it)) TestContact(t.index, it->index);
    }
    for (const SweepEntry& o : sweepOthers_) {
      // upper_bound skips triggers with an equal minX, which the loop above has already paired.
      // Using lower_bound would test such a pair twice and report its contact twice, since
      // duplicates are not removed later.
      auto it = std::upper_bound(sweepTriggers_.begin(), sweepTriggers_.end(), o.minX,
                                 [](float x, const SweepEntry& e) { return x < e.minX; });
      for (; it != sweepTriggers_.end() && it->minX <= o.maxX; ++it)
        if (zMeets(*it, o)) TestContact(it->index, o.index);
    }
    // Two triggers that meet report both ways.
    for (size_t i = 0; i < sweepTriggers_.size(); ++i) {
      const SweepEntry& a = sweepTriggers_[i];
      // Looking only forward from i visits each pair of triggers once, and the sort lets the scan
      // stop at the first one starting beyond a.maxX.
      for (size_t j = i + 1; j < sweepTriggers_.size() && sweepTriggers_[j].minX <= a.maxX; ++j) {
        const SweepEntry& b = sweepTriggers_[j];
        if (!zMeets(a, b)) continue;
        // Each direction uses its own trigger's mask, so one of the two may be recorded without
        // the other.
        TestContact(a.index, b.index);
        TestContact(b.index, a.index);
      }
    }
  }

  // Sorted like touching_ (trigger index, then other index): the order contacts are reported in.
  auto less = [](const Pair& x, const Pair& y) { return PairLess(x.trigger, x.other, y.trigger, y.other); };
  // The sweep finds pairs in order of position, not of id. The sort is also what makes the binary
  // search valid on the next pass, when this list has become touching_.
  std::sort(touchingNow_.begin(), touchingNow_.end(), less);
  entered_.clear();
  for (const Pair& pair : touchingNow_) {
    if (!std::binary_search(touching_.begin(), touching_.end(), pair, less)) entered_.push_back(pair);
  }
  // Must follow the comparison above, which needs the previous pass's pairs. Pairs that have
  // separated simply vanish here, with no report, and can enter again later.
  touching_.swap(touchingNow_);

  for (const Pair& pair : entered_) {
    const Slot* trigger = Live(pair.trigger);
    const Slot* other = Live(pair.other);
    // An earlier callback in this loop may have removed or disabled either collider, so both ids
    // are looked up again. A skipped pair still stays in touching_ until the next pass.
    if (!trigger || !other || !trigger->desc.enabled || !other->desc.enabled) continue;
    if (onEnter) onEnter(pair.trigger, pair.other);
  }
  updatingContacts_ = false;
}

}  // namespace engine
