// Tweens of scene things: each scene has one TweenManager stepped in its tween phase (game time
// scaled, real time for tweens set to ignore the time scale); tweens whose target is an object,
// its transform or one of its components die with it. Targets are addresses: DOKill(&transform).
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/scene/scene.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// The tween manager of a scene (made and hooked into the frame on first use).
TweenManager& Tweens(Scene& scene);
// The active scene's tween manager.
TweenManager& Tweens();

Tween DOMove(Transform& t, const glm::vec3& end, float duration);
Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);
Tween DOScale(Transform& t, const glm::vec3& end, float duration);
Tween DOScale(Transform& t, float end, float duration);
Tween DOLocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration);
// A float from one value to another handed to set each step; target keys Kill/Complete.
Tween DOValue(const void* target, float from, float to, float duration, std::function<void(float)> set);
// Stops every tween of target (without completion, unless complete). Returns how many.
int DOKill(const void* target, bool complete = false);
// Jumps every tween of target to its end, running completions. Returns how many.
int DOComplete(const void* target);
// Whether target has a running tween.
bool IsTweening(const void* target);

}  // namespace engine
