// Faults shown to the player: a full-screen canvas with a title, the fault lines (file, field
// path, what was expected) and advice. The game start uses it when its core files are broken
// (game/app/fault_screen.h); the game controller when a board it was asked to open is refused.
// Built from a description made in code, so it needs nothing from the content folder.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/data_errors.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"

// The template description of the canvas (sorted above everything below sortingOrder).
nlohmann::json FaultCanvasDescription(const std::string& title, const engine::DataErrors& faults,
                                      const std::string& advice, int sortingOrder);

// Builds the canvas in scene; with dismissible, a tap anywhere closes it.
engine::GameObject* ShowFaultNotice(engine::Scene& scene, const std::string& title, const engine::DataErrors& faults,
                                    const std::string& advice, bool dismissible);

// Closes its object when the pointer is released over the screen (any time scale).
class DismissOnTap : public engine::Component {
 public:
  BRIGADE_COMPONENT(DismissOnTap)
  void VisitFields(engine::FieldVisitor&) override {}

 protected:
  void Update() override;

 private:
  bool armed_ = false;  // the release of a press begun before the notice opened does not count
};
