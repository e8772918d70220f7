// HintBooster: the HUD's hint button. A press asks the game's planner (game/planner/board_planner.h)
// for the next gesture on the board as it stands and shows it with the tutorial's hand: gliding
// from station to station for a line to draw, across a line to cut. It pauses nothing and
// changes nothing on the board; the player draws the line. Hints are free while the board's
// tutorial runs, and the first hints of a board are free on the first days; then each costs
// coins (both numbers from the coin asset, "Coins"); without enough coins the button says so,
// shakes and sounds the refusal. Each hint shown is reported as the "hint" booster.
// Relies on Game (coins, coinsData, state), Level::current, TutorialHand, AnalyticsManager.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/hint_view.h"
#include "game/planner/board_planner.h"
#include "game/ui/panel_game.h"
#include "game/flow/feature_registry.h"

class TutorialHand;

class HintBooster : public engine::Component, public HintView {
 public:
  BRIGADE_COMPONENT(HintBooster)

  // The booster name in analytics events ("booster_hint_used").
  static constexpr const char* kBoosterName = "hint";
  // Times one move may be shown on a board while it still is not made; then the planner gives
  // it up (a line the player cannot draw there is not hinted for ever).
  static constexpr int kMaxShowsOfOneMove = 3;

  // The hint button most recently created.

  // --- fields, set in the template ---
  PanelGame::Booster booster;           // the button and its price label
  engine::Ref<engine::Image> coinIcon;  // beside the price; hidden while hints are free
  engine::Ref<engine::Text> label;      // under the button: "Hint", or why a press was refused
  engine::Ref<TutorialHand> hand;       // the hand that shows the gesture, hidden between hints
  engine::Ref<engine::RectTransform> trailDot;  // one dot of the trail along the gesture; copied
  int32_t trailDots = 9;                // dots from the gesture's start to its end
  float glideSeconds = 0.9f;            // one pass of the hand along the gesture, real seconds
  float showSeconds = 6.0f;             // how long a hint stays up unless made sooner, real seconds
  float messageSeconds = 1.6f;          // how long a refusal stays on the label, real seconds

  void VisitFields(engine::FieldVisitor& v) override;

  // The button's click (the button lives on this component's object): shows the next move, charging for it unless it is free; refuses (and
  // says why) when the board is not in play, nothing is left to do, or coins are short.
  void OnHintPressed();
  // What the next press costs on the current board: 0 during its tutorial or while free hints
  // are left.
  [[nodiscard]] int32_t PriceNow() const;
  // Free hints left on this board (0 after the free days); tutorial hints do not use them up.
  [[nodiscard]] int32_t FreeHintsLeft() const;

  // A hint is on the screen, and which move it shows (its gesture in screen pixels).
  [[nodiscard]] bool showing() const override { return showing_; }
  [[nodiscard]] const BoardMove& shownMove() const override { return shown_; }
  // Counts the hints shown (a new number for each press that shows one).
  [[nodiscard]] int hintSerial() const override { return serial_; }
  [[nodiscard]] const engine::Button* hintButton() const override { return booster.button.get(); }
  // Hints shown and coins paid for them on the current board.
  [[nodiscard]] int hintsOnBoard() const { return hintsOnBoard_; }
  [[nodiscard]] int coinsSpentOnBoard() const { return coinsSpent_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void NewBoard();
  void Show(const BoardMove& move);
  void Hide();
  // The shown move was made (its line drawn or gone) or cannot be any more.
  [[nodiscard]] bool ShownMoveDone() const;
  void Refuse(const std::string& message);
  void RefreshFace();
  // The board's tutorial is waiting for a line (its hints are free).
  [[nodiscard]] static bool TutorialHint();

  // Lays the trail's dots along the gesture and shows them (or hides them all).
  void LayTrail(bool shown);
  // The price text's rectangle (null without a price text).
  [[nodiscard]] engine::RectTransform* PriceRect() const;

  BoardPlanner planner_;
  std::vector<engine::Ref<engine::RectTransform>> trail_;  // trailDot and its copies
  engine::ObjectId board_{};
  BoardMove shown_;
  bool showing_ = false;
  double shownAt_ = 0;
  int serial_ = 0;
  int hintsOnBoard_ = 0;
  int freeUsed_ = 0;  // free hints of the first days used on this board
  int coinsSpent_ = 0;
  std::map<std::pair<int, int>, int> shows_;  // times each draw was shown on this board
  double messageUntil_ = -1;
  std::string face_;  // what RefreshFace wrote last
  // The price text's place beside the coin, as the template lays it; while hints are free the
  // coin is hidden and the text takes the whole badge.
  glm::vec2 pricedTextPosition_{0.0f};
  glm::vec2 pricedTextSize_{0.0f};
};
