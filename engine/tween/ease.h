// Easing curves for tweens: the classic Penner set, mapping progress 0..1 to eased progress.
// Names are stable strings so templates can name a curve ("OutBounce"); pure maths, no state.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease every tween gets unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; t is clamped, and 0 and 1 map exactly to 0 and 1.
// Back and elastic curves leave [0, 1] in between (overshoot); that is intended.
[[nodiscard]] float EvaluateEase(Ease ease, float t);

// The curve's name as written in data ("InOutQuad").
[[nodiscard]] std::string_view EaseName(Ease ease);
// The curve of a name as written in data; empty when the name is unknown (case matters).
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
