// The value types a tween can drive (float, int counter, vec2, vec3, vec4 colour) and how each
// travels through the manager's one internal form, a glm::vec4. Relies on GLM only.
#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

template <class T>
struct TweenValueTraits;  // only the types below can be tweened

template <>
struct TweenValueTraits<float> {
  static glm::vec4 ToVec4(float v) { return {v, 0, 0, 0}; }
  static float FromVec4(const glm::vec4& v) { return v.x; }
};

// Counters step through whole numbers: the eased value is rounded to the nearest integer.
template <>
struct TweenValueTraits<int> {
  static glm::vec4 ToVec4(int v) { return {static_cast<float>(v), 0, 0, 0}; }
  static int FromVec4(const glm::vec4& v) { return static_cast<int>(std::lround(v.x)); }
};

template <>
struct TweenValueTraits<glm::vec2> {
  static glm::vec4 ToVec4(const glm::vec2& v) { return {v, 0, 0}; }
  static glm::vec2 FromVec4(const glm::vec4& v) { return {v.x, v.y}; }
};

template <>
struct TweenValueTraits<glm::vec3> {
  static glm::vec4 ToVec4(const glm::vec3& v) { return {v, 0}; }
  static glm::vec3 FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};

template <>
struct TweenValueTraits<glm::vec4> {
  static glm::vec4 ToVec4(const glm::vec4& v) { return v; }
  static glm::vec4 FromVec4(const glm::vec4& v) { return v; }
};

}  // namespace engine
