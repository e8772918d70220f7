// The loading scene's title card: pops the game's logo in (the badge drawn by game/art, named
// in the scene) and holds it for firstLogoLength seconds of real time (the pop), then tells the
// loading controller that the first logo is done (CustomLoading::StartSecondLogo). When the app
// has start-up work pending as the card comes up (startup_work.h), the card stands still instead,
// its logo at rest, and goes as soon as the work is done.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/templates/component_registry.h"
#include "game/startup/custom_loading.h"

class LogoSequence : public engine::Component {
 public:
  BRIGADE_COMPONENT(LogoSequence)

  std::string title = "Brigade";
  float firstLogoLength = 1.0f;  // seconds of real time
  engine::Ref<CustomLoading> loading;
  engine::Ref<engine::GameObject> badge;  // the logo picture that pops in; none: nothing moves

  [[nodiscard]] bool finished() const { return finished_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  engine::Routine Show();
  bool finished_ = false;
};
