// The title card of the loading scene.
#include "game/startup/logo_sequence.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/world/tweens.h"
#include "game/startup/startup_work.h"

namespace {
// The badge grows from this fraction of its size to its full size, with a small overshoot.
constexpr float kPopFrom = 0.6f;
constexpr float kPopSeconds = 0.45f;
}  // namespace

void LogoSequence::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, title);
  BRIGADE_FIELD(v, firstLogoLength);
  BRIGADE_FIELD(v, loading);
  BRIGADE_FIELD(v, badge);
}

void LogoSequence::Start() {
  if (!loading) loading = scene().FindObjectOfType<CustomLoading>(true);
  StartRoutine(Show());
}

engine::Routine LogoSequence::Show() {
  engine::log::Info("startup: showing the \"" + title + "\" title card");
  if (startup_work::Pending()) {
    // Work behind the card from the start (the app's, between frames): the card stands still,
    // its logo at rest, for as long as the work takes; a pop would only stall on the way.
    startup_work::SetScreenStill(true);
    while (startup_work::Pending()) co_await engine::NextFrame();
    startup_work::SetScreenStill(false);
    finished_ = true;
    if (CustomLoading* l = loading.get()) l->StartSecondLogo();
    co_return;
  }
  if (engine::GameObject* b = badge.get()) {
    engine::Transform& t = b->transform();
    const float rest = t.localScale().x;
    t.SetLocalScale(glm::vec3(rest * kPopFrom));
    engine::DOScale(t, rest, kPopSeconds).SetEase(engine::Ease::OutBack).SetIgnoreTimeScale();
  }
  co_await engine::WaitSecondsRealtime(firstLogoLength);
  finished_ = true;
  if (CustomLoading* l = loading.get()) l->StartSecondLogo();
}
