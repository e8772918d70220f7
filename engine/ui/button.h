// A tappable widget: a press released over it while interactable raises onClick. Listeners set
// by templates ("onClick": [{"target": "@x", "method": "Type.Operation"}]) are persistent and
// bound when the button awakes; game code adds and removes run-time ones.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/templates/persistent_call.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;
  std::vector<PersistentCall> onClickCalls;  // the template's listeners

  [[nodiscard]] std::string_view TypeName() const override { return "Button"; }
  void VisitFields(FieldVisitor& v) override {
    Selectable::VisitFields(v);
    Visit(v, "onClick", onClickCalls);
  }

 protected:
  void Awake() override {
    Selectable::Awake();
    BindPersistentCalls(onClickCalls, onClick, gameObject().name);
  }
  void OnClick() override { onClick.Invoke(); }
};

}  // namespace engine
