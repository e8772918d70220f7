// The HUD's one-line notification: shows a message by activating its own object.
// Relies on engine/ui Text.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/text.h"

class NotificationUI : public engine::Component {
 public:
  BRIGADE_COMPONENT(NotificationUI)

  engine::Ref<engine::Text> notificationText;

  void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, notificationText); }

  // Writes the message and shows the widget (nothing hides it again).
  void ShowNotification(const std::string& _message);
};
