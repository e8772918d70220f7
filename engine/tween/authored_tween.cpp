// Authored tweens: names of kinds and loop types, checks of data, and the binding that restarts.
#include "engine/tween/authored_tween.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Both kind lookups below search these rows, so a new kind needs a row here and a larger array
// size.
constexpr std::array<std::pair<TweenKind, std::string_view>, 10> kKindNames = {{
    {TweenKind::Move, "Move"},
    {TweenKind::LocalMove, "LocalMove"},
    {TweenKind::LocalRotate, "LocalRotate"},
    {TweenKind::Scale, "Scale"},
    {TweenKind::Color, "Color"},
    {TweenKind::Fade, "Fade"},
    {TweenKind::Fill, "Fill"},
    {TweenKind::AnchoredMove, "AnchoredMove"},
    {TweenKind::Counter, "Counter"},
    {TweenKind::Value, "Value"},
}};

// Cuts the six decimals of std::to_string for messages: 0.5 comes as "0.500000" and leaves as
// "0.5". The point stops the loop, so 100 keeps its own zeros.
std::string Number(float v) {
  std::string s = std::to_string(v);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::string_view TweenKindName(TweenKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "Value";
}

std::optional<TweenKind> TweenKindFromName(std::string_view name) {
  for (const auto& [k, n] : kKindNames)
    if (n == name) return k;
  return std::nullopt;
}

std::string_view LoopTypeName(LoopType type) { return type == LoopType::Yoyo ? "Yoyo" : "Restart"; }

std::optional<LoopType> LoopTypeFromName(std::string_view name) {
  if (name == "Restart") return LoopType::Restart;
  if (name == "Yoyo") return LoopType::Yoyo;
  return std::nullopt;
}

std::string AuthoredTweenFault(const AuthoredTween& authored) {
  // Only the first fault found is returned. The finite test is needed because NaN < 0 is false and
  // would pass the range test.
  if (!std::isfinite(authored.duration) || authored.duration < 0)
    return "duration " + Number(authored.duration) + " is not a time of 0 seconds or more";
  if (!std::isfinite(authored.delay) || authored.delay < 0)
    return "delay " + Number(authored.delay) + " is not a time of 0 seconds or more";
  if (authored.loops == 0 || authored.loops < -1)
    return "loops " + std::to_string(authored.loops) + " is neither -1 (forever) nor a count of 1 or more";
  if (authored.loops == -1 && authored.duration <= 0) return "loops -1 (forever) needs a duration above 0";
  // All four components must be finite, even those the kind does not use.
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(authored.endValue[i])) return "endValue[" + std::to_string(i) + "] is not a finite number";
  return {};
}

Tween StartTween(TweenManager& manager, const AuthoredTween& authored, const void* target,
                 std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set) {
  // Only what reaches the setter is rounded, and only x: 2.5 is shown as 3, while the tween itself
  // goes on blending in fractions.
  if (authored.kind == TweenKind::Counter) {
    set = [set = std::move(set)](const glm::vec4& v) { set(glm::vec4(std::round(v.x), v.y, v.z, v.w)); };
  }
  Tween t = manager.Make(target, std::move(get), std::move(set), authored.endValue, authored.duration)
                .SetEase(authored.ease)
                .SetLoops(authored.loops, authored.loopType)
                .SetDelay(authored.delay)
                .SetRelative(authored.relative)
                .SetIgnoreTimeScale(authored.realTime)
                .SetAutoKill(false);
  // Must follow SetRelative, since From clears that flag once it has worked out both ends. It
  // calls the setter at once, so the target jumps even if the tween is delayed or paused. With
  // value 2 and a relative endValue of 5, it jumps to 7 and returns to 2.
  if (authored.from) t.From(authored.relative);
  if (!authored.autoplay) t.Pause();
  return t;
}

void TweenAnimation::Bind(TweenManager& manager, const AuthoredTween& authored, const void* target,
                          std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                          std::function<void()> onComplete) {
  // The former tween goes first, or it would keep driving its value with no handle here to stop
  // it.
  tween_.Kill();
  manager_ = &manager;
  authored_ = authored;
  target_ = target;
  get_ = std::move(get);
  set_ = std::move(set);
  onComplete_ = std::move(onComplete);
  Create();
}

void TweenAnimation::Create() {
  // The getter and setter are passed as copies, so that Create can run again after a kill.
  tween_ = StartTween(*manager_, authored_, target_, get_, set_);
  if (onComplete_) tween_.OnComplete(onComplete_);
}

void TweenAnimation::Restart() {
  if (!manager_) return;
  // A live tween is rewound and keeps the start value it captured; a dead one is built again and
  // reads its start afresh.
  if (tween_.IsActive()) {
    tween_.Restart();
    return;
  }
  Create();
  // Create leaves the tween paused when autoplay is off, but a restart has to play.
  tween_.Play();
}

void TweenAnimation::Kill() { tween_.Kill(); }

}  // namespace engine
