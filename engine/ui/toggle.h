// An on/off switch: a click flips it, onValueChanged reports the new value, and an optional
// object (a check mark) is shown exactly while it is on.
#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Ref<GameObject> graphic;  // shown while on
  Event<bool> onValueChanged;

  [[nodiscard]] std::string_view TypeName() const override { return "Toggle"; }
  void VisitFields(FieldVisitor& v) override;

  [[nodiscard]] bool isOn() const { return isOn_; }
  // Sets the value; raises onValueChanged when it changed.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

 protected:
  void OnClick() override { SetIsOn(!isOn_); }
  void OnEnable() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace engine
