// A small data-driven animator: named boolean parameters, and motions that a template lists.
// A motion tied to a parameter plays while the parameter is true (a looping pulse of scale or
// position); a motion with no parameter plays each time the object is shown (a show animation).
// Motions on the same property combine: scales multiply the rest scale, offsets add to the rest
// position. When the last motion of a property stops, the property returns to its rest value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace engine {

enum class AnimatedProperty { Scale, Position };

template <>
struct EnumNames<AnimatedProperty> {
  static std::vector<std::string_view> names() { return {"Scale", "Position"}; }
};

struct AnimatorMotion {
  std::string parameter;  // the bool that plays it; empty: plays when the object is shown
  AnimatedProperty property = AnimatedProperty::Scale;
  // Scale: multipliers of the rest scale. Position: offsets from the rest position (canvas units
  // on a RectTransform's anchoredPosition, else local units of the Transform).
  glm::vec3 from{1.0f};
  glm::vec3 to{1.1f};
  float duration = 0.5f;  // seconds of one leg (from -> to), > 0
  bool loop = true;       // true: from -> to -> from ... while playing; false: once, then holds `to`

  void VisitFields(FieldVisitor& v) {
    BRIGADE_FIELD(v, parameter);
    BRIGADE_FIELD(v, property);
    BRIGADE_FIELD(v, from);
    BRIGADE_FIELD(v, to);
    BRIGADE_FIELD(v, duration);
    BRIGADE_FIELD(v, loop);
  }
};

struct AnimatorParameter {
  std::string name;
  bool value = false;

  void VisitFields(FieldVisitor& v) {
    BRIGADE_FIELD(v, name);
    BRIGADE_FIELD(v, value);
  }
};

class Animator : public Component {
 public:
  std::vector<AnimatorMotion> motions;
  std::vector<AnimatorParameter> parameters;  // start values; SetBool adds missing names
  bool unscaledTime = false;                  // run on the real clock (on while paused)

  [[nodiscard]] std::string_view TypeName() const override { return "Animator"; }
  void VisitFields(FieldVisitor& v) override;

  // Sets a parameter (adding it when unknown); motions tied to it start or stop next update.
  void SetBool(std::string_view name, bool value);
  // A parameter's value; false for an unknown name.
  [[nodiscard]] bool GetBool(std::string_view name) const;
  // Whether motion i is playing now.
  [[nodiscard]] bool IsPlaying(size_t motion) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Playback {
    bool playing = false;
    float time = 0.0f;
  };
  struct Rest {
    bool held = false;  // some motion has moved the property away from value
    glm::vec3 value{0.0f};
  };

  [[nodiscard]] bool ShouldPlay(const AnimatorMotion& m) const;
  [[nodiscard]] glm::vec3 Sample(const AnimatorMotion& m, float time) const;
  [[nodiscard]] glm::vec3 ReadProperty(AnimatedProperty p) const;
  void WriteProperty(AnimatedProperty p, glm::vec3 value);
  void RestoreAll();

  std::vector<Playback> playback_;
  Rest rest_[2];
  bool showing_ = false;  // the show motions have been started for this activation
};

}  // namespace engine
