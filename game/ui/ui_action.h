// Scene-set handlers for interface controls: a template names an operation ("PanelGame.OpenCookBook")
// on a target object, optionally with a text argument, and a click runs it. Operations are
// looked up in a table that this folder fills; unknown names are reported once when bound.
// The scene-wide managers need no target: "Game.PreGameFail" with none runs on Game::Instance.
// Relies on engine/scene and engine/core/callback.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/scene/fields.h"

struct UiAction {
  engine::Ref<engine::GameObject> target;  // the object whose component runs the operation (none: a manager)
  std::string action;                      // "Type.Operation"
  std::string argument;                    // for operations that take a text

  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, target);
    BRIGADE_FIELD(v, action);
    BRIGADE_FIELD(v, argument);
  }

  // Runs the operation on the target's component of the named type; false (and a warning) when
  // the target, the component or the operation is missing.
  bool Run() const;
};

namespace ui_actions {

using Operation = std::function<void(engine::Component& target, const std::string& argument)>;

// Adds an operation under "Type.Operation"; Type is the component's registered type name.
void Register(const std::string& name, Operation op);
// Lets actions of Type without a target run on the component instance() returns (a manager).
void RegisterInstance(const std::string& type, std::function<engine::Component*()> instance);
// Whether the name is known.
[[nodiscard]] bool Has(std::string_view name);
// A persistent listener running the action (the binding's owner keys it).
engine::Callback<> MakeListener(const void* owner, const UiAction& action);
// Fills the table with this folder's operations; safe to call more than once.
void RegisterUiActions();

}  // namespace ui_actions
