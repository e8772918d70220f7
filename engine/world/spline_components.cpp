// Spline components.
#include "engine/world/spline_components.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

namespace engine {

// Counts up even when the new points equal the old ones; PathGenerator compares this number with
// the one it last built from.
void SplineComputer::SetPoints(const std::vector<glm::vec3>& points) {
  spline_.SetPoints(points);
  ++revision_;
}

// Places the object on the spline's start at once, without waiting for Update. With null the
// object stays where it is.
void SplineFollower::SetSpline(SplineComputer* spline) {
  spline_ = spline;
  distance_ = 0;
  ended_ = false;
  if (spline) Place();
}

// A negative distance becomes 0. One past the end is accepted here: the next Update that follows
// trims it to the length and, as ended_ is cleared, calls onEndReached.
void SplineFollower::Restart(float distance) {
  distance_ = std::max(0.0f, distance);
  ended_ = false;
  if (spline_) Place();
}

// Judged by distance, not by ended_, so it can be true before onEndReached has run.
bool SplineFollower::atEnd() const { return spline_ && distance_ >= spline_->Length(); }

void SplineFollower::Place() {
  SplineComputer* s = spline_.get();
  if (!s) return;
  transform().SetPosition(s->Evaluate(distance_));
  if (faceDirection) {
    // Only yaw is taken from the tangent: +Z gives 0 degrees, +X gives 90. A near-zero tangent has
    // no direction, so the last rotation is kept.
    glm::vec3 t = s->spline().Tangent(distance_);
    if (glm::dot(t, t) > 1e-8f) transform().SetEulerAngles({0.0f, glm::degrees(std::atan2(t.x, t.z)), 0.0f});
  }
}

void SplineFollower::Update() {
  SplineComputer* s = spline_.get();
  if (!s || !follow) return;
  distance_ = std::min(distance_ + followSpeed * clock().deltaTime(), s->Length());
  Place();
  if (!ended_ && distance_ >= s->Length()) {
    // Set before the callback, so that a Restart or SetSpline made inside it clears the flag and
    // the new run can end in its turn.
    ended_ = true;
    if (onEndReached) onEndReached();
  }
}

const RibbonMesh& PathGenerator::mesh() {
  auto* s = gameObject().GetComponent<SplineComputer>();
  if (!s) {
    mesh_ = {};
    return mesh_;
  }
  if (s->revision() != builtRevision_ || width != builtWidth_ || dashed != builtDashed_) {
    const float length = s->Length();
    // Dashes need pieces shorter than a dash.
    const float perUnit = std::max(static_cast<float>(segmentsPerUnit), dashed ? 3.0f / kDashLength : 0.0f);
    // Dashed at 3 segments per unit, perUnit is 3 / 0.4 = 7.5, so a length of 1.9 gives 14.25,
    // rounded up to 15 pieces.
    int segments = std::max(1, static_cast<int>(std::ceil(length * perUnit)));
    BuildRibbon(s->spline(), width, glm::vec3(0, 1, 0), segments, mesh_);
    for (auto& p : mesh_.positions) p.y += height;
    if (dashed) {
      // Each piece is two triangles (six indices) in order along the spline; keep the pieces
      // whose middle falls in a dash.
      std::vector<uint32_t>& indices = mesh_.indices;
      size_t kept = 0;
      for (int i = 0; i < segments; ++i) {
        const float middle = (static_cast<float>(i) + 0.5f) * length / static_cast<float>(segments);
        // Even slots are dashes, odd ones gaps: a middle at 0.2 is slot 0 and kept, 0.6 is slot 1
        // and dropped, 0.9 is slot 2 and kept.
        if (static_cast<int>(middle / kDashLength) % 2 != 0) continue;
        // Compacts in place: kept never passes the index being read, so nothing is overwritten
        // before it is copied.
        for (int k = 0; k < 6; ++k) indices[kept++] = indices[static_cast<size_t>(i) * 6 + static_cast<size_t>(k)];
      }
      indices.resize(kept);
    }
    builtRevision_ = s->revision();
    builtWidth_ = width;
    builtDashed_ = dashed;
  }
  return mesh_;
}

const RibbonMesh& PathGenerator::edge() {
  auto* s = gameObject().GetComponent<SplineComputer>();
  if (!s || edgeWidth <= 0.0f || dashed) {
    edge_.positions.clear();
    edge_.normals.clear();
    edge_.uvs.clear();
    edge_.indices.clear();
    // Makes the revision test below fail when the rim is wanted again, so the emptied mesh is
    // rebuilt.
    edgeRevision_ = ~0u;
    return edge_;
  }
  const float wide = width + 2.0f * edgeWidth;
  if (s->revision() != edgeRevision_ || wide != edgeBuiltWidth_) {
    const int segments = std::max(1, static_cast<int>(std::ceil(s->Length() * static_cast<float>(segmentsPerUnit))));
    BuildRibbon(s->spline(), wide, glm::vec3(0, 1, 0), segments, edge_);
    // At 0.6 of the ribbon's lift (0.03 against 0.05) the rim stays beneath it and the two don't
    // share a plane.
    for (auto& p : edge_.positions) p.y += height * 0.6f;
    edgeRevision_ = s->revision();
    edgeBuiltWidth_ = wide;
  }
  return edge_;
}

ChevronPattern PathGenerator::arrowPattern() const {
  ChevronPattern pattern;
  pattern.spacing = arrowSpacing;
  // A chevron sits where the tile's v is a whole number: s / spacing + offset.v = k.
  pattern.phase = -textureOffset.y - std::floor(-textureOffset.y);
  pattern.size = width * 0.7f;
  pattern.thickness = width * 0.2f;
  pattern.margin = arrowMargin;
  pattern.lift = height + 0.01f;
  return pattern;
}

const RibbonMesh& PathGenerator::arrows() {
  auto* s = gameObject().GetComponent<SplineComputer>();
  if (!s || arrowSpacing <= 0.0f) {
    arrows_.positions.clear();
    arrows_.normals.clear();
    arrows_.uvs.clear();
    arrows_.indices.clear();
    arrowsRevision_ = ~0u;
    return arrows_;
  }
  const int segments = std::max(1, static_cast<int>(std::ceil(s->Length() * static_cast<float>(segmentsPerUnit))));
  // Comparing the segment count also catches a changed segmentsPerUnit.
  if (s->revision() != arrowsRevision_ || width != arrowsBuiltWidth_ || height != arrowsBuiltHeight_ ||
      segments != arrowsBuiltSegments_) {
    BuildChevronStrip(s->spline(), arrowPattern(), glm::vec3(0, 1, 0), segments, arrows_);
    arrowsRevision_ = s->revision();
    arrowsBuiltWidth_ = width;
    arrowsBuiltHeight_ = height;
    arrowsBuiltSegments_ = segments;
  }
  return arrows_;
}

}  // namespace engine
