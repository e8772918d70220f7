// ProgressTracker: watches every board the game plays and keeps the player's records. It notes
// the pointer events of the run from the board's first frame, the patience the served customers
// had left and the hearts kept; when the board is won it gives the stars, keeps the best result
// and the run that made it (a replay file in the save store), and adds to the statistics. A board
// the game only shows (BoardWatched: a best run, the bot proving a board) leaves no records;
// a board played under the linked name keeps no best, as another board sits there each time. It also
// plays a best run back on the board ("watch best run"): the finger is held off the board, the
// recorded events feed it frame by frame, the balance is put back afterwards.
// Lives on the game controller's object and updates before the other components (UpdateBeforeOthers).
// Relies on Game (board seed, start frame and balance, lastResult), Level::current, the pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "game/model/run_record.h"
#include "game/record/service_margin.h"
#include "game/flow/game.h"
#include "game/features/progress/progress_records.h"
#include "game/model/star_rules.h"
#include "game/flow/board_watch.h"
#include "game/flow/feature_registry.h"

class ProgressTracker : public engine::Component, public BoardWatch {
 public:
  BRIGADE_COMPONENT(ProgressTracker)

  // A fast-forward held from outside the game (the simulator's --speed): recorded with each run
  // so that its replay plays at the same pace.
  float drivenSpeed = 1.0f;

  // --- fields ---
  std::string starsAsset = "Stars";

  // How the board that ended last went.
  struct Outcome {
    std::string board;
    BoardResult result = BoardResult::None;
    int stars = 0;            // 1..3 when won
    BoardBest numbers;        // this run's
    float patienceLeft = 0;   // mean fraction of patience the served customers had left
    StarVerdict verdict;      // when won: what each star needed and which the run got
    bool newBest = false;     // it became the board's best (and its run the best run)
    bool firstWin = false;    // won with no earlier best (newBest then beats nothing)
    bool watched = false;     // a best run played back, not the player's
  };
  [[nodiscard]] const Outcome& lastOutcome() const { return outcome_; }
  [[nodiscard]] const StarRules& rules() const;

  // Plays board's best run on the board, from wherever the player is; false (with why) when
  // there is none or it was recorded by another version of the game or its content.
  bool Watch(const std::string& board, std::string& why);
  // Back to the board the player was on when they started watching, balance as it was.
  void LeaveWatch();
  [[nodiscard]] bool watching() const { return watching_; }
  [[nodiscard]] const std::string& watchedBoard() const { return watched_.board; }
  // The watched run has played to its end.
  [[nodiscard]] bool watchDone() const;
  // The player's own presses and releases this frame while watching (they never reach the board).
  [[nodiscard]] const std::vector<engine::Pointer::Event>& playerEventsWhileWatching() const { return taps_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void NewBoard();
  // The board went away or ended: its served and lost customers count; a result adds the rest.
  void Finish(BoardResult result);
  void QueueWatchedEvents(int64_t upToFrame);
  [[nodiscard]] engine::Pointer* pointer();
  [[nodiscard]] const std::string& contentVersion();

  std::shared_ptr<const StarRules> rules_;
  Outcome outcome_;
  // The board being noted.
  engine::ObjectId board_{};
  bool open_ = false;  // noted and not yet finished
  bool keepRecords_ = true;  // the player's own play (not spectated when it was noted)
  bool pressedOnCard_ = false;  // a press of the run went to the welcome card, which a replay lacks
  std::vector<RecordedEvent> events_;
  ServiceMargin margin_;
  // Watching.
  bool watching_ = false;
  RunRecord watched_;
  size_t nextEvent_ = 0;
  int32_t returnLevel_ = 0, returnSubLevel_ = 0;
  std::vector<engine::Pointer::Event> taps_;
};
