// The title card of the loading scene.
#include "game/startup/logo_sequence.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

void LogoSequence::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, title);
  BRIGADE_FIELD(v, firstLogoLength);
  BRIGADE_FIELD(v, loading);
}

void LogoSequence::Start() {
  if (!loading) loading = scene().FindObjectOfType<CustomLoading>(true);
  StartRoutine(Show());
}

engine::Routine LogoSequence::Show() {
  engine::log::Info("startup: showing the \"" + title + "\" title card");
  co_await engine::WaitSecondsRealtime(firstLogoLength);
  finished_ = true;
  if (CustomLoading* l = loading.get()) l->StartSecondLogo();
}
