// The "Daily" button (on the HUD, and on the day map): opens the board of the day (made and proved when the game started,
// kept as the template "_Levels/Daily") aside from the level list, shows the streak of days
// played on a badge, and writes the day's result to the save when its board ends. The button is
// shown only while there is a board of the day and it is not the one being played.
// Relies on Game (PlayAsideBoard, lastResult), Level::current and daily_record.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "game/features/daily/daily_date.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DailyButton : public engine::Component {
 public:
  BRIGADE_COMPONENT(DailyButton)

  // The date the board of the day was made for, and its title; set by whoever made it (the apps
  // at start-up). No date: there is no daily board and the button stays hidden.
  static inline std::optional<DailyDate> boardDate;
  static inline std::string boardTitle;

  engine::Ref<engine::Button> button;      // the button itself, shown and hidden
  engine::Ref<engine::GameObject> badge;   // the streak badge, hidden at 0
  engine::Ref<engine::Text> streakText;    // the streak's number on the badge
  // Pressed first when set (the day map's close button: the map goes, the board plays on).
  engine::Ref<engine::Button> closeFirst;

  // The HUD's title on the board of the day.
  static constexpr const char* kTitle = "Daily";

  // Opens the board of the day (the button's click).
  void OnPressed();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Refresh();
  engine::Ref<engine::GameObject> recordedBoard_;  // the daily board whose result is saved
  int shownStreak_ = -1;
};
