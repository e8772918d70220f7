// A scene component that answers a game event with the callbacks written in the scene: its
// listener registers with the event while the component is enabled, and the scene's "onTriggered"
// actions run each time the event is raised (the game scene arms the level timer this way).
#pragma once

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "game/flow/game_event.h"

class GameEventResponder : public engine::Component {
 public:
  BRIGADE_COMPONENT(GameEventResponder)

  GameEventListener listener;

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, listener); }

 protected:
  void OnEnable() override { listener.AddSelf(); }
  void OnDisable() override { listener.RemoveSelf(); }
};
