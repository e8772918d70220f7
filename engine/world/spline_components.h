// Splines as components: SplineComputer holds the world control points of a path, SplineFollower
// carries its object along one at a speed (game time), PathGenerator keeps a ribbon mesh along
// its spline for the renderer, in a colour.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/spline/ribbon.h"
#include "engine/spline/spline.h"
#include "engine/templates/component_registry.h"

namespace engine {

class SplineComputer final : public Component {
 public:
  BRIGADE_COMPONENT(SplineComputer)
  // Replaces the control points (world space).
  void SetPoints(const std::vector<glm::vec3>& points);
  [[nodiscard]] const std::vector<glm::vec3>& points() const { return spline_.Points(); }
  [[nodiscard]] int pointCount() const { return static_cast<int>(spline_.Points().size()); }
  [[nodiscard]] const Spline& spline() const { return spline_; }
  [[nodiscard]] float Length() const { return spline_.Length(); }
  [[nodiscard]] glm::vec3 Evaluate(float distance) const { return spline_.Evaluate(distance); }
  // Bumped whenever the points change, so dependants rebuild only then.
  [[nodiscard]] unsigned revision() const { return revision_; }

 private:
  Spline spline_;
  unsigned revision_ = 0;
};

class SplineFollower final : public Component {
 public:
  BRIGADE_COMPONENT(SplineFollower)
  float followSpeed = 1.0f;  // world units per second of game time
  bool follow = true;
  bool faceDirection = true;

  // Follows a spline from its start (null: stops following).
  void SetSpline(SplineComputer* spline);
  [[nodiscard]] SplineComputer* spline() const { return spline_.get(); }
  void Restart(float distance = 0.0f);
  void Clear() { SetSpline(nullptr); }
  [[nodiscard]] float distance() const { return distance_; }
  [[nodiscard]] bool atEnd() const;
  // Called once when the follower reaches the end.
  std::function<void()> onEndReached;

  void VisitFields(FieldVisitor& v) override {
    BRIGADE_FIELD(v, followSpeed);
    BRIGADE_FIELD(v, follow);
    BRIGADE_FIELD(v, faceDirection);
  }

 protected:
  void Update() override;

 private:
  void Place();
  Ref<SplineComputer> spline_;
  float distance_ = 0.0f;
  bool ended_ = false;
};

class PathGenerator final : public Component {
 public:
  [[nodiscard]] DrawKind drawKind() const override { return DrawKind::Path; }
  BRIGADE_COMPONENT(PathGenerator)
  float width = 0.35f;
  glm::vec4 color{1.0f};
  int segmentsPerUnit = 3;
  float height = 0.05f;  // lift above the spline so the ribbon sits on the floor
  bool dashed = false;   // drawn as dashes of kDashLength with gaps as long (a state shown by shape)

  static constexpr float kDashLength = 0.4f;  // world units
  // The ribbon's arrow pattern: chevrons pointing the way the spline runs, one every
  // arrowSpacing world units (0: none), in arrowColor, kept arrowMargin away from both ends.
  float arrowSpacing = 0.0f;
  glm::vec4 arrowColor{0.0f, 0.0f, 0.0f, 0.35f};
  float arrowMargin = 0.0f;
  // Offset of the pattern, in lengths of one tile (v runs along the spline): lowering v moves
  // the chevrons towards the end. What a scrolling material offset is to a textured ribbon.
  glm::vec2 textureOffset{0.0f};
  // A darker rim round the ribbon, edgeWidth world units each side, just under it (0: none; a
  // dashed ribbon has none), so a light ribbon reads on a light floor.
  float edgeWidth = 0.0f;
  glm::vec4 edgeColor{0.0f, 0.0f, 0.0f, 0.25f};

  // The ribbon along the spline of this object (rebuilt when the spline changed).
  const RibbonMesh& mesh();
  // The rim under it (rebuilt when the spline or the widths changed); empty without edgeWidth.
  const RibbonMesh& edge();
  // The strip on top of the ribbon that the chevrons are painted on (BuildChevronStrip; rebuilt
  // when the spline, width or height changed, not as the offset scrolls); empty when
  // arrowSpacing is 0.
  const RibbonMesh& arrows();
  // Where the chevrons lie on it now: arrowSpacing apart, the phase from textureOffset.
  [[nodiscard]] ChevronPattern arrowPattern() const;
  void VisitFields(FieldVisitor& v) override {
    BRIGADE_FIELD(v, width);
    BRIGADE_FIELD(v, color);
    BRIGADE_FIELD(v, segmentsPerUnit);
    BRIGADE_FIELD(v, height);
    BRIGADE_FIELD(v, dashed);
    BRIGADE_FIELD(v, arrowSpacing);
    BRIGADE_FIELD(v, arrowColor);
    BRIGADE_FIELD(v, arrowMargin);
    BRIGADE_FIELD(v, textureOffset);
    BRIGADE_FIELD(v, edgeWidth);
    BRIGADE_FIELD(v, edgeColor);
  }

 private:
  RibbonMesh mesh_;
  unsigned builtRevision_ = ~0u;
  float builtWidth_ = -1;
  bool builtDashed_ = false;
  RibbonMesh arrows_;
  unsigned arrowsRevision_ = ~0u;
  float arrowsBuiltWidth_ = -1.0f;
  float arrowsBuiltHeight_ = 0.0f;
  int arrowsBuiltSegments_ = 0;
  RibbonMesh edge_;
  unsigned edgeRevision_ = ~0u;
  float edgeBuiltWidth_ = -1.0f;
};

}  // namespace engine
