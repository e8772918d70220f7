// LiveProof: "Prove it" played on the board in the running game. The human-handed bot plays a
// board aside from the level list, fast-forwarded, while the player's finger is held off the board
// (a bar over the HUD's top says so and offers Stop); when the board ends, or on Stop, the game
// goes back to the player's board with their balance as it was, and the result says whether the
// bot won and how much patience its customers had left. The board played leaves no records.
// Lives on the proof bar's canvas (content/templates/UI/ProofBar.json), which the game scene
// holds; it updates before the other components (UpdateBeforeOthers), so the bot's moves are
// queued before the board reads the pointer.
// Relies on Game (PlayAsideBoard, lastResult), BoardWatch, the bot (through the feature hooks), ServiceMargin, the pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/record/service_margin.h"
#include "game/flow/feature_hooks.h"
#include "game/flow/proof_hooks.h"
#include "game/record/proof_settings.h"
#include "game/flow/board_watch.h"
#include "game/flow/feature_registry.h"

class Level;

class LiveProof : public engine::Component, public BoardWatch {
 public:
  BRIGADE_COMPONENT(LiveProof)

  LiveProof();
  ~LiveProof() override;


  // The one set of proof settings: speed, time limit and board seed (every proof of a board draws
  // the same customers and orders, so proving it again gives the same result).
  static constexpr float kSpeed = kProofSettings.speed;
  static constexpr float kMaxSeconds = kProofSettings.maxSeconds;
  static constexpr uint64_t kBoardSeed = kProofSettings.boardSeed;
  // Real seconds the bar shows how the board ended before the game goes back.
  static constexpr float kShowResultSeconds = 1.5f;
  // The balance put aside while proving, kept until it is given back (a game closed mid-proof
  // gives it back at its next start).
  static constexpr const char* kCoinsKey = "proof_coins";

  // --- fields, set in the template ---
  engine::Ref<engine::GameObject> bar;            // shown while proving
  engine::Ref<engine::Text> label;                // what the bar says
  engine::Ref<engine::RectTransform> stopButton;  // tapped by the player's own (held-off) finger
  engine::Ref<engine::Text> stopLabel;            // "Stop", then "Back" once the board has ended

  void VisitFields(engine::FieldVisitor& v) override;

  // Plays "_Levels/" + subLevelName (already in the template library, as a linked board is) with
  // the bot. False, with why (a sentence for the player), when it cannot start: a proof or a best
  // run is already playing, or the board does not pass the board checks; the game is then
  // unchanged.
  bool Start(const std::string& subLevelName, std::string& why);
  // Ends the proof at once and goes back (result: stopped, unless the board had already ended).
  void Stop();
  [[nodiscard]] bool running() const { return running_; }
  // The last proof's result (finished false while one runs, and before the first).
  [[nodiscard]] const LiveProofResult& result() const { return result_; }
  // Raised once when a proof is over and the game is back on the player's board.
  engine::Event<> onFinished;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The board has ended: the numbers are read and the bar says how it went.
  void NoteEnd(Level& level);
  // The board's numbers and the margins so far into the result.
  void ReadBoard(const Level& level);
  // Back to the player's board and balance; the result is final.
  void GoBack();
  void Say(const std::string& text);
  [[nodiscard]] engine::Pointer* pointer();

  bool running_ = false;
  LiveProofResult result_;
  std::string board_;                  // the sub-level being proved
  engine::Ref<Level> level_;           // its board
  std::unique_ptr<BoardPlayer> bot_;
  engine::Pointer hands_;              // the bot queues here; its events go on to the real pointer
  ServiceMargin margin_;
  double startReal_ = 0.0;             // real clock when the proof started
  double endedReal_ = -1.0;            // real clock when the board ended (-1: still playing)
};
