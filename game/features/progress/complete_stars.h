// CompleteStars: the stars of the board just won, over the complete panel's card. When the panel
// opens they pop in one after another (real time: the game is paused under the panel), earned ones
// gold with a tap of the haptics, the rest grey; under them a line per star says what it needed
// ("Kept 2 hearts"), a missed one beginning "Missed:"; a line under the panel says when the run is
// a new best.
// It sits on the day map's canvas, over the main one, and follows the panel's showing.
// Relies on ProgressTracker's last outcome and MenuManager's complete panel.
#pragma once

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <glm/vec4.hpp>

class CompleteStars : public engine::Component {
 public:
  BRIGADE_COMPONENT(CompleteStars)

  static constexpr float kFirstDelay = 0.15f;  // real seconds after the panel opens
  static constexpr float kBetween = 0.25f;     // from one star to the next
  static constexpr float kPopSeconds = 0.3f;

  engine::Ref<engine::GameObject> row;  // the stars and the note, shown with the panel
  engine::Ref<engine::Image> star0, star1, star2;
  engine::Ref<engine::Text> note;
  engine::Ref<engine::Text> need0, need1, need2;  // what each star needed

  static constexpr glm::vec4 kEarnedColour{0.16f, 0.45f, 0.2f, 1.0f};
  static constexpr glm::vec4 kMissedColour{0.62f, 0.3f, 0.25f, 1.0f};

  void VisitFields(engine::FieldVisitor& v) override;

  // Stars shown on the panel now (0 before a board was won).
  [[nodiscard]] int shownStars() const { return shown_; }

 protected:
  void Update() override;

 private:
  void Pop();

  int shown_ = 0;
  bool panelShown_ = false;
};
