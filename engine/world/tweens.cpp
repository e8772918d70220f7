// Scene tween manager and transform tweens.
#include "engine/world/tweens.h"

#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

namespace engine {

namespace {
// Gives a scene one TweenManager, made on first request, and builds transform tweens on it. The
// transform calls find the manager through the object's own scene and hand over a getter, a setter
// and an end value. DOValue, DOKill, DOComplete and IsTweening use the active scene's manager,
// with the target's address as key.
struct SceneTweens {
  TweenManager manager;
};
}  // namespace

TweenManager& Tweens(Scene& scene) {
  if (auto* t = scene.GetService<SceneTweens>()) return t->manager;
  auto& t = scene.AddService(std::make_unique<SceneTweens>());
  TweenManager* m = &t.manager;
  // The hook and the listener keep a bare pointer to the manager, so the service must stay at one
  // address while the scene runs them. The early return above keeps a second hook from stepping
  // the tweens twice a frame.
  scene.AddHook(Scene::Phase::Tweens, [m] { m->Update(clock().deltaTime(), clock().unscaledDeltaTime()); });
  // The tweens' getters and setters hold their transform by reference, so they must be gone before
  // it is. Keys are addresses, hence a separate Kill for the object, its transform and each
  // component.
  scene.AddDestroyListener([m](GameObject& o) {
    m->Kill(&o);
    m->Kill(&o.transform());
    for (auto& c : o.components()) m->Kill(c.get());
  });
  return *m;
}

TweenManager& Tweens() {
  Scene* s = Scene::active();
  assert(s && "no active scene for tweens");
  return Tweens(*s);
}

static TweenManager& ManagerOf(Transform& t) { return Tweens(t.gameObject().scene()); }

Tween DOMove(Transform& t, const glm::vec3& end, float duration) {
  return ManagerOf(t).To<glm::vec3>(
      &t, [&t] { return t.position(); }, [&t](glm::vec3 v) { t.SetPosition(v); }, end, duration);
}

Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration) {
  return ManagerOf(t).To<glm::vec3>(
      &t, [&t] { return t.localPosition(); }, [&t](glm::vec3 v) { t.SetLocalPosition(v); }, end, duration);
}

static Tween LocalAxis(Transform& t, int axis, float end, float duration) {
  return ManagerOf(t).To<float>(
      &t, [&t, axis] { return t.localPosition()[axis]; },
      [&t, axis](float v) {
        // The position is read afresh at each step and one axis replaced, so an X tween and a Y
        // tween can run together without undoing each other.
        glm::vec3 p = t.localPosition();
        p[axis] = v;
        t.SetLocalPosition(p);
      },
      end, duration);
}

Tween DOLocalMoveX(Transform& t, float end, float duration) { return LocalAxis(t, 0, end, duration); }
Tween DOLocalMoveY(Transform& t, float end, float duration) { return LocalAxis(t, 1, end, duration); }
Tween DOLocalMoveZ(Transform& t, float end, float duration) { return LocalAxis(t, 2, end, duration); }

Tween DOScale(Transform& t, const glm::vec3& end, float duration) {
  return ManagerOf(t).To<glm::vec3>(
      &t, [&t] { return t.localScale(); }, [&t](glm::vec3 v) { t.SetLocalScale(v); }, end, duration);
}

Tween DOScale(Transform& t, float end, float duration) { return DOScale(t, glm::vec3(end), duration); }

Tween DOLocalRotate(Transform& t, const glm::vec3& eulerDegrees, float duration) {
  return ManagerOf(t).To<glm::vec3>(
      &t, [&t] { return t.localEulerAngles(); }, [&t](glm::vec3 v) { t.SetLocalEulerAngles(v); }, eulerDegrees,
      duration);
}

Tween DOValue(const void* target, float from, float to, float duration, std::function<void(float)> set) {
  return Tweens().FromTo<float>(target, from, to, duration, std::move(set));
}

int DOKill(const void* target, bool complete) {
  Scene* s = Scene::active();
  return s ? Tweens(*s).Kill(target, complete) : 0;
}

int DOComplete(const void* target) {
  Scene* s = Scene::active();
  return s ? Tweens(*s).Complete(target) : 0;
}

bool IsTweening(const void* target) {
  Scene* s = Scene::active();
  return s && Tweens(*s).IsTweening(target);
}

}  // namespace engine
