// Animator parameters and motion playback.
#include "engine/ui/animator.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Turns the listed motions into at most one scale write and one position write per frame. Update
// asks ShouldPlay about each motion, advances its Playback, samples it and combines the results
// with the rest values in rest_, which is indexed by AnimatedProperty. SetBool only changes what
// ShouldPlay reads, so its effect waits for the next Update. OnDisable writes the held rest values
// back and clears playback, so the next activation starts afresh.
void Animator::VisitFields(FieldVisitor& v) {
  BRIGADE_FIELD(v, motions);
  BRIGADE_FIELD(v, parameters);
  BRIGADE_FIELD(v, unscaledTime);
}

void Animator::SetBool(std::string_view name, bool value) {
  for (auto& p : parameters)
    if (p.name == name) {
      p.value = value;
      return;
    }
  parameters.push_back({std::string(name), value});
}

bool Animator::GetBool(std::string_view name) const {
  for (auto& p : parameters)
    if (p.name == name) return p.value;
  return false;
}

bool Animator::IsPlaying(size_t motion) const {
  return motion < playback_.size() && playback_[motion].playing;
}

bool Animator::ShouldPlay(const AnimatorMotion& m) const {
  return m.parameter.empty() ? showing_ : GetBool(m.parameter);
}

void Animator::OnEnable() {
  showing_ = true;
  playback_.assign(motions.size(), Playback{});
}

void Animator::OnDisable() {
  RestoreAll();
  showing_ = false;
}

glm::vec3 Animator::Sample(const AnimatorMotion& m, float time) const {
  float leg = m.duration > 0 ? time / m.duration : 1.0f;
  float eased;
  if (m.loop) {
    float phase = std::fmod(leg, 2.0f);
    // Folds the second leg back so the value returns the way it came: time 0.75 with duration 0.5
    // gives phase 1.5 and u 0.5.
    float u = phase <= 1.0f ? phase : 2.0f - phase;
    eased = u * u * (3.0f - 2.0f * u);  // smooth in and out at both ends of a leg
  } else {
    float u = leg < 1.0f ? leg : 1.0f;
    eased = 1.0f - (1.0f - u) * (1.0f - u);  // eases out into the held value
  }
  return m.from + (m.to - m.from) * eased;
}

glm::vec3 Animator::ReadProperty(AnimatedProperty p) const {
  if (p == AnimatedProperty::Scale) return transform().localScale();
  if (auto* rt = gameObject().GetComponent<RectTransform>()) return glm::vec3(rt->anchoredPosition, 0.0f);
  return transform().localPosition();
}

void Animator::WriteProperty(AnimatedProperty p, glm::vec3 value) {
  if (p == AnimatedProperty::Scale) {
    transform().SetLocalScale(value);
  } else if (auto* rt = gameObject().GetComponent<RectTransform>()) {
    rt->anchoredPosition = glm::vec2(value);
  } else {
    transform().SetLocalPosition(value);
  }
}

void Animator::RestoreAll() {
  for (int p = 0; p < 2; ++p)
    if (rest_[p].held) {
      WriteProperty(static_cast<AnimatedProperty>(p), rest_[p].value);
      rest_[p].held = false;
    }
  for (auto& pb : playback_) pb = Playback{};
}

void Animator::Update() {
  if (playback_.size() != motions.size()) playback_.resize(motions.size());
  float dt = unscaledTime ? clock().unscaledDeltaTime() : clock().deltaTime();

  glm::vec3 scale(1.0f), offset(0.0f);
  bool active[2] = {false, false};
  for (size_t i = 0; i < motions.size(); ++i) {
    const AnimatorMotion& m = motions[i];
    Playback& pb = playback_[i];
    bool play = ShouldPlay(m);
    if (!play) {
      pb = Playback{};
      continue;
    }
    // Time advances only from a motion's second update on, so its first frame samples exactly the
    // from value.
    if (pb.playing) pb.time += dt;
    pb.playing = true;
    int p = static_cast<int>(m.property);
    // Captured once, before the first write, and kept while any motion drives the property.
    // Reading it every frame would compound the result: a rest scale of 2 under a factor of 1.1
    // must stay at 2.2, not grow to 2.42.
    if (!rest_[p].held) {
      rest_[p].value = ReadProperty(m.property);
      rest_[p].held = true;
    }
    // A one-shot that has run its full duration still counts as active, which is what keeps its
    // end value in place.
    active[p] = true;
    glm::vec3 v = Sample(m, pb.time);
    if (m.property == AnimatedProperty::Scale)
      scale *= v;
    else
      offset += v;
  }
  for (int p = 0; p < 2; ++p) {
    if (!rest_[p].held) continue;
    if (!active[p]) {
      WriteProperty(static_cast<AnimatedProperty>(p), rest_[p].value);
      rest_[p].held = false;
    } else {
      WriteProperty(static_cast<AnimatedProperty>(p),
                    p == 0 ? rest_[p].value * scale : rest_[p].value + offset);
    }
  }
}

}  // namespace engine
