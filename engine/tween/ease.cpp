// Penner easing formulas. Back uses the usual overshoot 1.70158; elastic uses amplitude 1 and
// period 0.3 (0.45 for in-out), which is what designers expect from the named curves.
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

// Four parabolas with joints at t = 1/d, 2/d and 2.5/d, where the curve touches 1. As n is d
// squared, the first reaches exactly 1 at its joint. Each later one is centred midway between its
// joints and dips to 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t becomes about
// -0.0455 and the result is 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InPower(float t, int power) {
  float r = 1;
  for (int i = 0; i < power; ++i) r *= t;
  return r;
}
// The In curve turned about its centre: t = 0.25 with power 2 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int power) { return 1 - InPower(1 - t, power); }
// Two half-size curves that meet at 0.5: with power 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOutPower(float t, int power) {
  return t < 0.5f ? InPower(2 * t, power) / 2 : 1 - InPower(2 - 2 * t, power) / 2;
}

float OutElastic(float t) {
  constexpr float period = 0.3f;
  // A quarter period of shift puts the sine at -1 for t = 0, so the curve starts at 0. At t = 1
  // the formula still gives about 1.0005, which EvaluateEase hides by returning 1 itself.
  constexpr float shift = period / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

// Read by both name lookups; the array size must match when a curve is added.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames = {{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},       {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},     {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},     {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},       {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},       {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // The early returns make the ends exact where a formula misses them: InExpo would give about
  // 0.001 at 0. They also keep t inside the range where the square roots of the Circ curves are
  // real.
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    // Negative until t passes 1.70158 / 2.70158, about 0.63: at t = 0.5 it is about -0.088.
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      // u runs from -1 to 0, which mirrors InBack: t = 0.5 gives about 1.088.
      const float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::InOutBack: {
      // Both halves give 0.5 at the middle whatever s is, so the overshoot can be changed without
      // a jump.
      constexpr float s = kBackOvershootInOut;
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic: return 1 - OutElastic(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: {
      constexpr float period = 0.45f;
      constexpr float shift = period / 4;
      // u runs from -1 to 1. At u = 0 the wave is -1, so both branches give 0.5 and join.
      const float u = 2 * t - 1;
      const float wave = std::sin((u - shift) * 2 * kPi / period);
      return t < 0.5f ? -0.5f * std::pow(2.0f, 10 * u) * wave : 0.5f * std::pow(2.0f, -10 * u) * wave + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half is a bounce at half size, the first one mirrored: t = 0.25 gives (1 - 0.765625) /
    // 2, about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which then runs as linear.
  return t;
}

std::string_view EaseName(Ease ease) {
  for (const auto& [e, name] : kNames)
    if (e == ease) return name;
  return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& [e, n] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace engine
