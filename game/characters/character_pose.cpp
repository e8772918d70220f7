// The poses: a stride of opposite arms and legs, a seated figure with its legs forward, a fork
// to the mouth, a cheer with a hop, a stamp with fists out.
#include "game/characters/character_pose.h"

#include <cmath>

namespace characters {
namespace {

constexpr float kTau = 6.2831853f;

float Wave(float phase, float hertz) { return std::sin(phase * hertz * kTau); }

}  // namespace

Pose PoseFor(Activity activity, float phase, bool calm) {
  Pose p;
  const float motion = calm ? 0.0f : 1.0f;
  switch (activity) {
    case Activity::Stand:
      p.armLeft = p.armRight = 3.0f * Wave(phase, 0.4f);
      p.squash = 0.02f * Wave(phase, 0.4f) * motion;  // breathing
      break;
    case Activity::Walk:
    case Activity::Carry: {
      // phase is the stride: one full step of both legs per unit.
      const float s = std::sin(phase * kTau);
      p.legLeft = 32.0f * s;
      p.legRight = -32.0f * s;
      if (activity == Activity::Walk) {
        p.armLeft = -28.0f * s;
        p.armRight = 28.0f * s;
      } else {
        p.armLeft = p.armRight = 120.0f;  // holding something up in front, steady
      }
      if (activity == Activity::Walk) p.lift = 0.05f * std::fabs(std::cos(phase * kTau)) * motion;
      p.lean = 5.0f;
      break;
    }
    case Activity::Sit:
      p.legLeft = p.legRight = 80.0f;
      p.lift = -0.26f;
      p.armLeft = p.armRight = 30.0f;
      p.headTilt = 4.0f * Wave(phase, 0.25f);
      break;
    case Activity::Eat: {
      p.legLeft = p.legRight = 80.0f;
      p.lift = -0.26f;
      // Alternate hands to the mouth, the head bobbing to meet them.
      const float bite = 0.5f + 0.5f * Wave(phase, 2.0f);
      p.armLeft = 40.0f + 90.0f * bite;
      p.armRight = 40.0f + 90.0f * (1.0f - bite);
      p.headTilt = 8.0f * bite;
      p.squash = 0.04f * bite * motion;
      break;
    }
    case Activity::Happy: {
      const float hop = std::fabs(Wave(phase, 1.5f));
      p.armLeft = p.armRight = 165.0f;
      p.armSpread = 25.0f;
      p.lift = 0.22f * hop * motion;
      p.squash = (hop < 0.2f ? 0.12f : -0.08f) * motion;
      p.headTilt = -10.0f;
      break;
    }
    case Activity::Angry:
      p.armLeft = p.armRight = 55.0f + 25.0f * Wave(phase, 3.0f) * motion;
      p.armSpread = 35.0f;
      p.sway = 14.0f * Wave(phase, 4.0f) * motion;  // shaking the head and shoulders
      p.lean = 8.0f;
      p.headTilt = 12.0f;
      p.squash = 0.05f * motion;
      break;
    case Activity::Impatient:
      p.legLeft = p.legRight = 80.0f;
      p.lift = -0.26f;
      p.armLeft = p.armRight = 15.0f;
      p.armSpread = 40.0f;                           // hands on the hips
      p.sway = 8.0f * Wave(phase, 1.2f) * motion;    // looking round for the waiter
      p.headTilt = -6.0f;
      break;
  }
  return p;
}

Pose Mix(const Pose& a, const Pose& b, float t) {
  const auto lerp = [t](float x, float y) { return x + (y - x) * t; };
  Pose p;
  p.legLeft = lerp(a.legLeft, b.legLeft);
  p.legRight = lerp(a.legRight, b.legRight);
  p.armLeft = lerp(a.armLeft, b.armLeft);
  p.armRight = lerp(a.armRight, b.armRight);
  p.armSpread = lerp(a.armSpread, b.armSpread);
  p.lift = lerp(a.lift, b.lift);
  p.lean = lerp(a.lean, b.lean);
  p.sway = lerp(a.sway, b.sway);
  p.headTilt = lerp(a.headTilt, b.headTilt);
  p.squash = lerp(a.squash, b.squash);
  return p;
}

}  // namespace characters
