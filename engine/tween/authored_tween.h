// Tweens described as data, for animations authored in templates: what value to drive (a kind
// tag), where to, how long, how eased and looped. TweenAnimation binds one such description to one
// target's value and lets code restart it. The scene maps kinds to a target's getter and setter.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <glm/vec4.hpp>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenManager;

// Which value of the target an authored tween drives. The scene supplies the getter and setter.
enum class TweenKind {
  Move,            // world position (xyz)
  LocalMove,       // local position (xyz)
  LocalRotate,     // local Euler angles in degrees (xyz)
  Scale,           // local scale (xyz)
  Color,           // colour (rgba)
  Fade,            // alpha (x)
  Fill,            // image fill amount 0..1 (x)
  AnchoredMove,    // screen rectangle position in pixels (xy)
  Counter,         // whole number shown as text (x, rounded)
  Value,           // any float the owner chooses (x)
};

struct AuthoredTween {
  TweenKind kind = TweenKind::Scale;
  glm::vec4 endValue{0};           // only the kind's components are used
  float duration = 1;              // seconds per loop, >= 0
  float delay = 0;                 // seconds before it starts, >= 0
  Ease ease = kDefaultEase;
  int loops = 1;                   // 1 once, -1 forever
  LoopType loopType = LoopType::Restart;
  bool relative = false;           // endValue is an offset from the value at start
  bool from = false;               // jump to endValue and tween back to the current value
  bool realTime = false;           // runs on while the time scale is 0
  bool autoplay = true;            // starts as soon as it is bound; otherwise waits for Restart
};

// Names as written in data: "Move", "LocalMove", ... and "Restart", "Yoyo".
[[nodiscard]] std::string_view TweenKindName(TweenKind kind);
[[nodiscard]] std::optional<TweenKind> TweenKindFromName(std::string_view name);
[[nodiscard]] std::string_view LoopTypeName(LoopType type);
[[nodiscard]] std::optional<LoopType> LoopTypeFromName(std::string_view name);

// What is wrong with a description read from data ("duration -1 is negative"), or empty when it is fine.
// The loader prefixes the file and field path.
[[nodiscard]] std::string AuthoredTweenFault(const AuthoredTween& authored);

// Makes the tween a description asks for on target's value; it is kept at its end (not auto-killed)
// so that it can be restarted, and starts paused unless authored.autoplay. Counter values are rounded.
Tween StartTween(TweenManager& manager, const AuthoredTween& authored, const void* target,
                 std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set);

// An authored tween bound to one value of one target. It does not own the tween's life: the
// target's KillTweensOf ends it, and a later Restart makes it anew from the current value.
class TweenAnimation {
 public:
  TweenAnimation() = default;

  // Binds the description; makes the tween at once (playing if authored.autoplay). onComplete runs at the
  // end of every play. The manager must outlive this binding's use.
  void Bind(TweenManager& manager, const AuthoredTween& authored, const void* target, std::function<glm::vec4()> get,
            std::function<void(const glm::vec4&)> set, std::function<void()> onComplete = {});
  // Plays from the start, delay included: rewinds the tween, or makes it again if it was killed.
  void Restart();
  // Stops it where it is (a later Restart makes it again).
  void Kill();

  [[nodiscard]] bool bound() const { return manager_ != nullptr; }
  [[nodiscard]] bool IsPlaying() const { return tween_.IsPlaying(); }
  [[nodiscard]] const AuthoredTween& authored() const { return authored_; }
  [[nodiscard]] Tween tween() const { return tween_; }

 private:
  void Create();

  TweenManager* manager_ = nullptr;  // not owned; the game's one manager
  AuthoredTween authored_;
  const void* target_ = nullptr;
  std::function<glm::vec4()> get_;
  std::function<void(const glm::vec4&)> set_;
  std::function<void()> onComplete_;
  Tween tween_;
};

}  // namespace engine
