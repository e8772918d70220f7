// A character's pose as numbers: how far each limb swings, how the figure rises, leans and
// sways, for each thing a guest, a cook or a waiter may be doing. Pure, so the poses can be tested
// without a scene. Relies on glm only.
#pragma once

#include <glm/vec3.hpp>

namespace characters {

// What the figure is doing; one pose each, blended by the motion component.
enum class Activity { Stand, Walk, Carry, Sit, Eat, Happy, Angry, Impatient };

struct Pose {
  float legLeft = 0.0f, legRight = 0.0f;  // swing forward, degrees (about the hip's x axis)
  float armLeft = 0.0f, armRight = 0.0f;  // swing forward, degrees (about the shoulder's x axis)
  float armSpread = 0.0f;                  // out to the sides, degrees (both arms)
  float lift = 0.0f;                       // figure raised, world units (negative: lowered)
  float lean = 0.0f;                       // figure tipped forward, degrees
  float sway = 0.0f;                       // figure turned about its up axis, degrees
  float headTilt = 0.0f;                   // head nodding forward, degrees
  float squash = 0.0f;                     // 0: as built; > 0 wider and shorter, < 0 taller
};

// The pose of an activity at phase (seconds into it, or the walk's stride phase for Walk and
// Carry); calm drops the hops, shakes and squashes (the reduced-motion setting).
[[nodiscard]] Pose PoseFor(Activity activity, float phase, bool calm);
// a toward b by t (0..1), every number.
[[nodiscard]] Pose Mix(const Pose& a, const Pose& b, float t);

}  // namespace characters
