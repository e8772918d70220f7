// Shape geometry. Every shape is seen as a core (point, segment, chain of segments or box) grown
// by a radius: casts become ray casts against the grown core, and overlaps become distance
// tests between cores. The closest-point and separating-axis routines are the classic ones from
// real-time collision detection practice.
#include "engine/physics/shape_geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vector_relational.hpp>

namespace engine::shape_geometry {
namespace {

// Answers casts, point distances and overlaps for each collider shape by visiting its variant and
// handing the work to a few segment, sphere and box routines. Cast adds the swept radius to the
// shape and picks a ray routine, turning into the box's own frame for boxes. Overlap reduces a
// sphere, capsule or path link to a segment with a radius for SegmentTouches, while two boxes go
// to BoxesOverlap. Nothing is kept between calls. Cast directions must be unit length, because
// RaySphere solves its quadratic with a leading coefficient of 1 and distances are read straight
// from the ray parameter.
constexpr float kEpsilon = 1e-9f;
// Added to |R| in the box-box test so that nearly parallel edges do not produce a false axis.
constexpr float kParallelSlack = 1e-6f;
// Each step keeps about 0.618 of the interval, so 48 steps shrink 0..1 to roughly 1e-10, finer
// than a float can resolve near 1.
constexpr int kGoldenSteps = 48;

// Inherits every lambda's call operator into one overload set, so std::visit picks the branch by
// shape type. A shape type that no branch accepts fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Keeps the nearer of two optional hits.
void KeepNearer(std::optional<CastHit>& best, const std::optional<CastHit>& candidate) {
  // The strict comparison keeps the earlier candidate on a tie, so the order of calls decides
  // which normal survives.
  if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
}

// The fallback covers a vector too short to divide by, such as a hit on a sphere of radius 0,
// where the contact is the centre itself.
glm::vec3 NormalOr(const glm::vec3& v, const glm::vec3& fallback) {
  const float len = glm::length(v);
  return len > kEpsilon ? v / len : fallback;
}

float DistanceSqPointSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // The threshold applies to the squared length, so a segment shorter than about 3e-5 counts as
  // the point a. For p (3,4,0) and a segment from the origin to (2,0,0), t is 6/4 = 1.5, clamped
  // to 1, and the result is 1 + 16 = 17.
  float t = len2 > kEpsilon ? glm::dot(p - a, ab) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const glm::vec3 d = p - (a + ab * t);
  return glm::dot(d, d);
}

// Finds the closest parameters s on p1-q1 and t on p2-q2, first as if the second were an endless
// line, then corrected for its ends. For (0,0,0)-(2,0,0) and (3,1,0)-(3,5,0), s is 1.5 clamped to
// 1 and t is -0.25 clamped to 0, giving a squared distance of 2.
float DistanceSqSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2) {
  const glm::vec3 d1 = q1 - p1;
  const glm::vec3 d2 = q2 - p2;
  const glm::vec3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kEpsilon && e <= kEpsilon) return glm::dot(r, r);
  if (a <= kEpsilon) {
    // The first segment is a point here, so s stays 0 and only its projection on the second
    // segment matters.
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= kEpsilon) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // The denominator vanishes for parallel segments, where no single s is best. Starting from 0
      // is enough, since t and, if t gets clamped, s are worked out again below.
      s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the closest point to an end of the second segment, so the s found for the
      // unclamped t no longer fits and must be projected again from that end.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const glm::vec3 d = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(d, d);
}

// ---- Boxes in their own frame -------------------------------------------------------------

glm::vec3 ToBoxFrame(const BoxShape& box, const glm::vec3& worldPoint) {
  // The conjugate undoes the rotation only for a unit quaternion, so box rotations must be
  // normalised.
  return glm::conjugate(box.rotation) * (worldPoint - box.centre);
}

float DistancePointLocalBox(const glm::vec3& p, const glm::vec3& half) {
  // Axes on which the point is within the box contribute 0, so a point inside gives 0. With half
  // extents of 1, the point (4,5,0) leaves (3,4,0), a distance of 5.
  const glm::vec3 outside = glm::max(glm::abs(p) - half, glm::vec3(0.0f));
  return glm::length(outside);
}

// Ray against an axis-aligned box centred at the origin; the start must lie outside it.
std::optional<CastHit> RayLocalBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& half,
                                   float maxT) {
  // Starting at minus infinity lets a box behind the start, or one around it, end with a negative
  // entry, which the last check rejects.
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  glm::vec3 normal(0.0f);
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces can't be divided by its direction. It either runs
    // between them for its whole length or misses the box.
    if (std::fabs(d[i]) < kEpsilon) {
      if (std::fabs(o[i]) > half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    // The last face plane crossed is where the ray really enters, so its axis gives the normal.
    // From (-3,0,0) along +x with half extents of 1, x gives 2 and 4, so the hit is at 2 with
    // normal (-1,0,0).
    if (t1 > enter) {
      enter = t1;
      normal = glm::vec3(0.0f);
      normal[i] = d[i] > 0.0f ? -1.0f : 1.0f;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return std::nullopt;
  }
  if (enter < 0.0f || enter > maxT) return std::nullopt;
  return CastHit{enter, normal};
}

// ---- Rays against grown cores ---------------------------------------------------------------

// Ray against a sphere; a start inside the sphere is no hit.
std::optional<CastHit> RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& centre,
                                 float radius, float maxT) {
  const glm::vec3 m = o - centre;
  const float b = glm::dot(m, d);
  const float c = glm::dot(m, m) - radius * radius;
  // A negative c means the start is inside, and a positive b means the ray moves away from the
  // centre. A start exactly on the surface and heading inwards passes, and hits at distance 0.
  if (c < 0.0f || b > 0.0f) return std::nullopt;
  const float disc = b * b - c;
  if (disc < 0.0f) return std::nullopt;
  // The smaller root is the entry point; the max absorbs rounding just below 0. A centre 5 units
  // ahead with radius 2 gives b = -5, c = 21, disc = 4 and t = 3.
  const float t = std::max(0.0f, -b - std::sqrt(disc));
  if (t > maxT) return std::nullopt;
  return CastHit{t, NormalOr(m + d * t, -d)};
}

// Ray against a capsule; a start inside the capsule is no hit.
std::optional<CastHit> RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a,
                                  const glm::vec3& b, float radius, float maxT) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  if (len2 <= kEpsilon) return RaySphere(o, d, a, radius, maxT);
  // This must come before the partial tests: a ray starting midway along the capsule, outside both
  // end spheres, would otherwise report an end sphere from within.
  if (DistanceSqPointSegment(o, a, b) < radius * radius) return std::nullopt;

  std::optional<CastHit> best;
  // The curved side: solve in the plane across the axis, keep roots between the end caps.
  const glm::vec3 ao = o - a;
  // Removing the part along the axis turns the side into a circle test. The remaining direction is
  // no longer unit length, so qa has to stay in the quadratic.
  const glm::vec3 dAcross = d - ab * (glm::dot(d, ab) / len2);
  const glm::vec3 oAcross = ao - ab * (glm::dot(ao, ab) / len2);
  const float qa = glm::dot(dAcross, dAcross);
  // A ray parallel to the axis has no entry through the curved side and can only meet the round
  // ends.
  if (qa > kEpsilon) {
    const float qb = glm::dot(oAcross, dAcross);
    const float qc = glm::dot(oAcross, oAcross) - radius * radius;
    const float disc = qb * qb - qa * qc;
    if (disc >= 0.0f) {
      const float t = (-qb - std::sqrt(disc)) / qa;
      const float s = glm::dot(ao + d * t, ab) / len2;
      // s is the hit's position along the axis. Outside 0..1 the endless cylinder was hit beyond
      // the capsule, which the end spheres settle.
      if (t >= 0.0f && t <= maxT && s >= 0.0f && s <= 1.0f) {
        const glm::vec3 p = o + d * t;
        best = CastHit{t, NormalOr(p - (a + ab * s), -d)};
      }
    }
  }
  // The round ends (their flat discs lie inside them, so they need no test of their own).
  KeepNearer(best, RaySphere(o, d, a, radius, maxT));
  KeepNearer(best, RaySphere(o, d, b, radius, maxT));
  return best;
}

// Ray against a box grown by `radius` (a box with rounded edges and corners), in the box frame.
std::optional<CastHit> RayRoundedLocalBox(const glm::vec3& o, const glm::vec3& d,
                                          const glm::vec3& half, float radius, float maxT) {
  if (radius <= 0.0f) {
    // The strict comparison leaves a start lying on a face able to hit at distance 0.
    if (glm::all(glm::lessThan(glm::abs(o), half))) return std::nullopt;
    return RayLocalBox(o, d, half, maxT);
  }
  if (DistancePointLocalBox(o, half) < radius) return std::nullopt;
  // The grown box is the union of three slabs (the box pushed out along one axis each) and
  // the twelve edges as capsules (their ends make the corner spheres).
  std::optional<CastHit> best;
  // The slabs go first, so where a slab and an edge capsule tie, the flat face's normal is kept.
  for (int axis = 0; axis < 3; ++axis) {
    glm::vec3 slab = half;
    slab[axis] += radius;
    KeepNearer(best, RayLocalBox(o, d, slab, maxT));
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int j = (axis + 1) % 3;
    const int k = (axis + 2) % 3;
    // The two bits of corner choose the signs on the other two axes, giving four edges per axis.
    // For axis 0 and corner 1, the edge runs along x at +half y and -half z.
    for (int corner = 0; corner < 4; ++corner) {
      glm::vec3 a(0.0f);
      a[j] = (corner & 1) ? half[j] : -half[j];
      a[k] = (corner & 2) ? half[k] : -half[k];
      glm::vec3 b = a;
      a[axis] = -half[axis];
      b[axis] = half[axis];
      KeepNearer(best, RayCapsule(o, d, a, b, radius, maxT));
    }
  }
  return best;
}

// ---- Cores against shapes, for overlaps -----------------------------------------------------

// Distance from a segment to a box. The distance from a point moving along a segment to a
// convex set is convex in the segment parameter, so a golden-section search finds its minimum.
float DistanceSegmentBox(const glm::vec3& p, const glm::vec3& q, const BoxShape& box) {
  const glm::vec3 a = ToBoxFrame(box, p);
  const glm::vec3 b = ToBoxFrame(box, q);
  const glm::vec3 ab = b - a;
  const float len = glm::length(ab);
  if (len <= kEpsilon) return DistancePointLocalBox(a, box.halfExtents);
  const glm::vec3 dir = ab / len;
  // RayLocalBox does not report a start inside the box, so that case is tested first. Here dir is
  // unit length, so len limits the ray to the segment.
  if (glm::all(glm::lessThanEqual(glm::abs(a), box.halfExtents)) ||
      RayLocalBox(a, dir, box.halfExtents, len)) {
    return 0.0f;
  }
  auto at = [&](float t) { return DistancePointLocalBox(a + ab * t, box.halfExtents); };
  constexpr float kInvPhi = 0.6180339887f;
  float lo = 0.0f;
  float hi = 1.0f;
  // The two probes sit at about 0.382 and 0.618. After the interval shrinks, one old probe falls
  // exactly where a new one is needed (0.618 * 0.618 = 0.382), so each step evaluates the distance
  // just once.
  float x1 = hi - kInvPhi * (hi - lo);
  float x2 = lo + kInvPhi * (hi - lo);
  float f1 = at(x1);
  float f2 = at(x2);
  for (int i = 0; i < kGoldenSteps; ++i) {
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kInvPhi * (hi - lo);
      f1 = at(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kInvPhi * (hi - lo);
      f2 = at(x2);
    }
  }
  // The probes approach the ends of the segment without landing on them, so both ends are measured
  // as well.
  return std::min({f1, f2, at(0.0f), at(1.0f)});
}

// Separating-axis test between two oriented boxes (touching counts as overlapping).
bool BoxesOverlap(const BoxShape& boxA, const BoxShape& boxB) {
  const glm::mat3 ma = glm::mat3_cast(boxA.rotation);
  const glm::mat3 mb = glm::mat3_cast(boxB.rotation);
  const glm::vec3& ea = boxA.halfExtents;
  const glm::vec3& eb = boxB.halfExtents;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // The matrix columns are the boxes' axes in world space, so r[i][j] is the cosine between
      // axis i of A and axis j of B.
      r[i][j] = glm::dot(ma[i], mb[j]);
      absR[i][j] = std::fabs(r[i][j]) + kParallelSlack;
    }
  }
  const glm::vec3 offset = boxB.centre - boxA.centre;
  const glm::vec3 t(glm::dot(offset, ma[0]), glm::dot(offset, ma[1]), glm::dot(offset, ma[2]));
  // A's face axes: the boxes are apart if the centre offset exceeds the sum of both half-widths on
  // that axis.
  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  // B's face axes, with the offset, held in A's frame, projected onto each one through r.
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
  }
  // The nine axes Ai x Bj.
  for (int i = 0; i < 3; ++i) {
    // The cross axis is left at its natural length, because the offset and both half-widths scale
    // with it alike.
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// True when the segment p-q grown by `radius` touches the path's pieces through points
// first..last (first < last).
bool SegmentTouchesPathPoints(const glm::vec3& p, const glm::vec3& q, float radius, const PathShape& path,
                              size_t first, size_t last) {
  const float reach = radius + path.radius;
  // A box reject per piece first: a long path near a small shape meets few pieces.
  const glm::vec3 lo = glm::min(p, q) - reach;
  // The reach already includes the path's radius, so the pieces are compared by their bare points.
  const glm::vec3 hi = glm::max(p, q) + reach;
  // i names the end point of a piece, so neighbouring ranges must share a point: 0..8 and 8..16
  // cover every piece, while 0..8 and 9..16 skip the one from 8 to 9.
  for (size_t i = first + 1; i <= last; ++i) {
    const glm::vec3& a = path.points[i - 1];
    const glm::vec3& b = path.points[i];
    if (glm::any(glm::lessThan(glm::max(a, b), lo)) || glm::any(glm::greaterThan(glm::min(a, b), hi))) continue;
    if (DistanceSqSegmentSegment(p, q, a, b) <= reach * reach) return true;
  }
  return false;
}

// True when the segment p-q grown by `radius` touches the shape.
bool SegmentTouches(const glm::vec3& p, const glm::vec3& q, float radius, const ColliderShape& shape) {
  return std::visit(
      Overloaded{
          [&](const SphereShape& s) {
            const float reach = radius + s.radius;
            return DistanceSqPointSegment(s.centre, p, q) <= reach * reach;
          },
          [&](const CapsuleShape& c) {
            const float reach = radius + c.radius;
            return DistanceSqSegmentSegment(p, q, c.a, c.b) <= reach * reach;
          },
          [&](const BoxShape& b) { return DistanceSegmentBox(p, q, b) <= radius; },
          [&](const PathShape& path) {
            // Returning here also keeps size() - 1 below from wrapping around on an empty path.
            if (path.points.empty()) return false;
            if (path.points.size() == 1) {
              const float reach = radius + path.radius;
              return DistanceSqPointSegment(path.points[0], p, q) <= reach * reach;
            }
            return SegmentTouchesPathPoints(p, q, radius, path, 0, path.points.size() - 1);
          },
      },
      shape);
}

}  // namespace

Aabb BoundsOf(const ColliderShape& shape, float margin) {
  Aabb box = std::visit(
      Overloaded{
          [](const SphereShape& s) { return Aabb{s.centre - s.radius, s.centre + s.radius}; },
          [](const CapsuleShape& c) {
            return Aabb{glm::min(c.a, c.b) - c.radius, glm::max(c.a, c.b) + c.radius};
          },
          [](const BoxShape& b) {
            const glm::mat3 m = glm::mat3_cast(b.rotation);
            // Taking absolute values adds up the reach of all three box axes on each world axis.
            // Half extents (2,1,1) turned 90 degrees about z give (1,2,1).
            const glm::mat3 absM(glm::abs(m[0]), glm::abs(m[1]), glm::abs(m[2]));
            const glm::vec3 extent = absM * b.halfExtents;
            return Aabb{b.centre - extent, b.centre + extent};
          },
          [](const PathShape& path) {
            // An empty path gets a point-sized box at the origin, yet the exact tests report no
            // hit or overlap for it.
            if (path.points.empty()) return Aabb{};
            Aabb out{path.points[0], path.points[0]};
            for (const glm::vec3& p : path.points) {
              out.min = glm::min(out.min, p);
              out.max = glm::max(out.max, p);
            }
            out.min -= path.radius;
            out.max += path.radius;
            return out;
          },
      },
      shape);
  box.min -= margin;
  box.max += margin;
  return box;
}

bool SegmentMeetsAabb(const Aabb& box, const glm::vec3& origin, const glm::vec3& dir,
                      float maxDistance) {
  // The interval starts as the whole segment, so a start inside the box counts as meeting it,
  // unlike in RayLocalBox. With x bounds of 2..4, a segment from 0 of length 1 gives enter 2 and
  // exit 1, a miss.
  float enter = 0.0f;
  float exit = maxDistance;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < kEpsilon) {
      if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
      continue;
    }
    float t1 = (box.min[i] - origin[i]) / dir[i];
    float t2 = (box.max[i] - origin[i]) / dir[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  return true;
}

std::optional<CastHit> Cast(const ColliderShape& shape, const glm::vec3& origin,
                            const glm::vec3& dir, float radius, float maxDistance) {
  return std::visit(
      Overloaded{
          [&](const SphereShape& s) {
            return RaySphere(origin, dir, s.centre, s.radius + radius, maxDistance);
          },
          [&](const CapsuleShape& c) {
            return RayCapsule(origin, dir, c.a, c.b, c.radius + radius, maxDistance);
          },
          [&](const BoxShape& b) {
            const glm::vec3 o = ToBoxFrame(b, origin);
            const glm::vec3 d = glm::conjugate(b.rotation) * dir;
            std::optional<CastHit> hit = RayRoundedLocalBox(o, d, b.halfExtents, radius, maxDistance);
            // Rotation keeps lengths, so the distance found in the box frame holds in the world
            // and only the normal has to be turned back.
            if (hit) hit->normal = b.rotation * hit->normal;
            return hit;
          },
          [&](const PathShape& path) -> std::optional<CastHit> {
            const float reach = path.radius + radius;
            const auto& pts = path.points;
            if (pts.empty()) return std::nullopt;
            if (pts.size() == 1) return RaySphere(origin, dir, pts[0], reach, maxDistance);
            // A start inside any link is inside the path as a whole.
            for (size_t i = 1; i < pts.size(); ++i) {
              if (DistanceSqPointSegment(origin, pts[i - 1], pts[i]) < reach * reach) return std::nullopt;
            }
            std::optional<CastHit> best;
            for (size_t i = 1; i < pts.size(); ++i) {
              KeepNearer(best, RayCapsule(origin, dir, pts[i - 1], pts[i], reach, maxDistance));
            }
            return best;
          },
      },
      shape);
}

float DistanceToPoint(const ColliderShape& shape, const glm::vec3& point) {
  return std::visit(
      Overloaded{
          [&](const SphereShape& s) { return std::max(0.0f, glm::length(point - s.centre) - s.radius); },
          [&](const CapsuleShape& c) {
            return std::max(0.0f, std::sqrt(DistanceSqPointSegment(point, c.a, c.b)) - c.radius);
          },
          [&](const BoxShape& b) { return DistancePointLocalBox(ToBoxFrame(b, point), b.halfExtents); },
          [&](const PathShape& path) {
            // Infinity keeps an empty path outside any finite distance limit.
            if (path.points.empty()) return std::numeric_limits<float>::infinity();
            // The zero-length segment measures the first point, which covers a path of one point,
            // for which the loop does nothing.
            float best = DistanceSqPointSegment(point, path.points[0], path.points[0]);
            for (size_t i = 1; i < path.points.size(); ++i) {
              best = std::min(best, DistanceSqPointSegment(point, path.points[i - 1], path.points[i]));
            }
            return std::max(0.0f, std::sqrt(best) - path.radius);
          },
      },
      shape);
}

bool Overlap(const ColliderShape& a, const ColliderShape& b) {
  return std::visit(
      Overloaded{
          [&](const SphereShape& s) { return SegmentTouches(s.centre, s.centre, s.radius, b); },
          [&](const CapsuleShape& c) { return SegmentTouches(c.a, c.b, c.radius, b); },
          [&](const PathShape& path) {
            if (path.points.size() == 1) {
              return SegmentTouches(path.points[0], path.points[0], path.radius, b);
            }
            // An empty path skips the loop and touches nothing.
            for (size_t i = 1; i < path.points.size(); ++i) {
              if (SegmentTouches(path.points[i - 1], path.points[i], path.radius, b)) return true;
            }
            return false;
          },
          [&](const BoxShape& box) {
            if (const auto* other = std::get_if<BoxShape>(&b)) return BoxesOverlap(box, *other);
            // b is not a box here, so the swapped call takes another branch and the recursion ends
            // after one step.
            return Overlap(b, a);
          },
      },
      a);
}

// These are the shapes that reduce to one segment with a radius, which is what
// SegmentTouchesPathPoints needs.
bool TakesPathPieces(const ColliderShape& a) {
  return std::holds_alternative<SphereShape>(a) || std::holds_alternative<CapsuleShape>(a);
}

bool OverlapPathPiece(const ColliderShape& a, const PathShape& path, size_t first, size_t last) {
  assert(first < last && last < path.points.size() && "path piece out of range");
  if (const auto* s = std::get_if<SphereShape>(&a)) return SegmentTouchesPathPoints(s->centre, s->centre, s->radius, path, first, last);
  const auto* c = std::get_if<CapsuleShape>(&a);
  assert(c && "path pieces are tested against spheres and capsules only");
  // With asserts compiled out, any other shape yields false instead of dereferencing a null
  // pointer.
  return c && SegmentTouchesPathPoints(c->a, c->b, c->radius, path, first, last);
}

}  // namespace engine::shape_geometry
