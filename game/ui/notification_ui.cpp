// The HUD's notification line.
#include "game/ui/notification_ui.h"

#include "engine/scene/game_object.h"

// Writes the message before activating the object, and a repeated call replaces the text.
void NotificationUI::ShowNotification(const std::string& _message) {
  if (notificationText) notificationText->text = _message;
  gameObject().SetActive(true);
}
