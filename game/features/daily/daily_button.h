// The "Daily" button (on the HUD, and on the day map): opens the board of the day (made and proved when the game started,
// kept as the template "_Levels/Daily") aside from the level list, shows the streak of days
// played on a badge, and writes the day's result to the save when its board ends. The button is
// shown only while there is a board of the day and it is not the one being played. The day's
// board pays once: played again after it was finished that day (a retry included), it pays
// nothing (the balance is put aside until the player leaves it). Its result panels say the
// streak and that the next board comes tomorrow.
// Relies on Game (PlayAsideBoard, lastResult), Level::current, BalanceAside and daily_record.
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

class Game;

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
  // The result panels' lines about the day (optional): written when the day's board ends.
  engine::Ref<engine::Text> completedLine, failedLine;

  // Where the balance waits while the day's board is played again.
  static constexpr const char* kReplayCoinsKey = "daily/replay_coins";
  // What the result panels say of the day: the streak as it stands, and tomorrow's board.
  static std::string ResultLine(int streak, bool replay);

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
  // A new board of the day is a replay once the day was finished; leaving it gives the balance back.
  void FollowReplay(Game& game);
  void WriteResultLines(const std::string& line);
  engine::Ref<engine::GameObject> recordedBoard_;  // the daily board whose result is saved
  engine::Ref<engine::GameObject> seenBoard_;      // the daily board last looked at for a replay
  bool replaying_ = false;                         // that board pays nothing
  std::string shownLine_;
  int shownStreak_ = -1;
};
