// HintBooster (see hint_booster.h): the press, the price, the hand and the button's face.
#include "game/features/hints/hint_booster.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/game_object.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/tweens.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/config/coins_stats_scriptable.h"
#include "game/feedback/analytics_manager.h"
#include "game/feedback/haptic_controller.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/data_manager.h"
#include "game/flow/game.h"
#include "game/flow/game_state.h"
#include "game/stations/tower.h"
#include "game/tutorial/tutorial_hand.h"

namespace {

// Runs the hint button from the press to the paid hint. OnHintPressed takes a move from the
// planner, settles its price and hands it to Show, which lays the dots and starts the hand; Update
// takes the hint down once it is made, too old or out of play, and refreshes the button's face.
// Counts, free hints and the planner's memory belong to one board, so NewBoard must clear them
// before a press on another board is priced. Times are in real seconds, so a hint runs out at any
// game speed.
constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeUnits = 14.0f;  // canvas units either side
constexpr float kShakeTurns = 3.0f;
const glm::vec4 kLabelColour{0.36f, 0.25f, 0.17f, 1.0f};    // the floor's dark brown, as the template sets it
const glm::vec4 kRefusedColour{0.85f, 0.18f, 0.12f, 1.0f};  // a refusal on the label
const glm::vec4 kPriceColour{1.0f, 1.0f, 1.0f, 1.0f};       // on the dark price badge
const glm::vec4 kShortColour{1.0f, 0.45f, 0.4f, 1.0f};      // a price the balance cannot pay

// Falls back to a default-built asset when there is no game or it holds no coin data, so callers
// read prices without a null check.
const CoinsStatsScriptable& Prices() {
  static const CoinsStatsScriptable defaults;
  const Game* game = Game::Instance.get();
  const CoinsStatsScriptable* coins = game ? game->CoinsData() : nullptr;
  return coins ? *coins : defaults;
}

// Looks along the outgoing lines of the first station, so a line drawn the other way does not
// count. An index outside the board's nodes, or a node with no tower, reads as no link.
bool LinkPresent(const Level& level, int from, int to) {
  const auto station = [&](int i) -> const NodeController* {
    return i >= 0 && i < static_cast<int>(level.nodes.size()) ? level.nodes[static_cast<size_t>(i)].get() : nullptr;
  };
  const NodeController* a = station(from);
  const NodeController* b = station(to);
  if (!a || !b || !a->tower || !b->tower) return false;
  for (const auto& ref : a->tower->linesOut) {
    if (const Line* line = ref.get(); line && line->receivingTower.get() == b->tower.get()) return true;
  }
  return false;
}

double Now() { return engine::clock().realtimePrecise(); }

}  // namespace

void HintBooster::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, booster);
  BRIGADE_FIELD(v, coinIcon);
  BRIGADE_FIELD(v, label);
  BRIGADE_FIELD(v, hand);
  BRIGADE_FIELD(v, trailDot);
  BRIGADE_FIELD(v, trailDots);
  BRIGADE_FIELD(v, glideSeconds);
  BRIGADE_FIELD(v, showSeconds);
  BRIGADE_FIELD(v, messageSeconds);
}

void HintBooster::Awake() { FeatureRegistry::Enter(*this); }

void HintBooster::Start() {
  // A lasting listener: the animated button clears the run-time ones whenever it is switched off.
  if (engine::Button* button = booster.button.get())
    button->onClick.AddPersistentListener(engine::Callback<>::Bind(this, &HintBooster::OnHintPressed));
  if (TutorialHand* h = hand.get()) h->gameObject().SetActive(false);
  if (engine::RectTransform* dot = trailDot.get()) {
    trail_.push_back(dot);
    engine::GameObject* parent = dot->transform().parent() ? &dot->transform().parent()->gameObject() : nullptr;
    // The template's own dot is the first of the trail, so 9 dots need 8 copies. A copy that fails
    // is left out, and LayTrail spaces the dots by how many there really are.
    for (int32_t i = 1; i < trailDots; ++i) {
      engine::GameObject* copy = engine::CopyObject(dot->gameObject(), parent);
      if (auto* rect = copy ? copy->GetComponent<engine::RectTransform>() : nullptr) trail_.push_back(rect);
    }
  }
  // Kept before RefreshFace first moves the text, since the free face overwrites both values and
  // the priced face has to restore them.
  if (auto* rect = PriceRect()) {
    pricedTextPosition_ = rect->anchoredPosition;
    pricedTextSize_ = rect->sizeDelta;
  }
  LayTrail(false);
  RefreshFace();
}

engine::RectTransform* HintBooster::PriceRect() const {
  engine::Text* text = booster.txtPrice.get();
  return text ? text->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void HintBooster::LayTrail(bool shown) {
  const size_t n = trail_.size();
  for (size_t i = 0; i < n; ++i) {
    engine::RectTransform* dot = trail_[i].get();
    if (!dot) continue;
    if (shown) {
      // Spreads the dots evenly with one on each end: of 9, the dot at index 2 sits 2/8 = 0.25 of
      // the way along. A lone dot goes to the middle, which also avoids dividing by zero.
      const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
      dot->SetPosition(shown_.start + (shown_.end - shown_.start) * t);
    }
    if (dot->gameObject().activeSelf() != shown) dot->gameObject().SetActive(shown);
  }
}

void HintBooster::OnDestroy() {
  FeatureRegistry::Leave(*this);
}

int32_t HintBooster::FreeHintsLeft() const {
  const CoinsStatsScriptable& prices = Prices();
  const int32_t day = DataManager::GetUILevelText() + 1;
  if (day > prices.FreeHintDays()) return 0;
  const int32_t left = prices.FreeHintsPerBoard() - freeUsed_;
  return left > 0 ? left : 0;
}

bool HintBooster::TutorialHint() {
  const Level* level = Level::current.get();
  return level && level->currentTutorialNodeIndex >= 0 &&
         level->currentTutorialNodeIndex < static_cast<int>(level->tutorialNodes.size());
}

int32_t HintBooster::PriceNow() const { return TutorialHint() || FreeHintsLeft() > 0 ? 0 : Prices().HintCost(); }

// Everything counted per board starts again here. Update and OnHintPressed both call it when the
// level's id differs from board_, whichever notices first.
void HintBooster::NewBoard() {
  Level* level = Level::current.get();
  board_ = level ? level->id() : engine::ObjectId{};
  planner_.Forget();
  shows_.clear();
  hintsOnBoard_ = 0;
  freeUsed_ = 0;
  coinsSpent_ = 0;
  Hide();
}

void HintBooster::Update() {
  Level* level = Level::current.get();
  if (level && level->id() != board_) NewBoard();
  if (showing_) {
    const bool stale = !level || Game::state != GameState::play || Now() - shownAt_ >= showSeconds;
    if (stale || ShownMoveDone()) Hide();
  }
  RefreshFace();
}

void HintBooster::OnHintPressed() {
  Level* level = Level::current.get();
  Game* game = Game::Instance.get();
  if (!level || !game || Game::state != GameState::play || game->lastResult != BoardResult::None) {
    Refuse("Not now");
    return;
  }
  // A click may arrive before Update has seen the new level; without this the press would be
  // priced with the last board's free hints.
  if (level->id() != board_) NewBoard();
  // One plan, from the board as it stands now: the player may have drawn anything since.
  BoardMove move = planner_.Next(scene(), *level, true);
  // A draw already shown 3 times is given up on the next request and the planner asked again,
  // until it offers a draw under the limit, a cut or nothing. Cuts are not counted.
  while (move.kind == BoardMove::Kind::Draw && shows_[{move.from, move.to}] >= kMaxShowsOfOneMove) {
    planner_.GiveUp(move.from, move.to);
    move = planner_.Next(scene(), *level, false);
  }
  if (move.kind == BoardMove::Kind::None) {
    Hide();
    Refuse("All set!");
    return;
  }
  // Asking again for the hint on the screen shows it again for nothing.
  const bool again = showing_ && move == shown_;
  const int32_t price = again ? 0 : PriceNow();
  if (game->Coins() < price) {
    Refuse("Need " + std::to_string(price) + " coins");
    return;
  }
  if (price > 0) {
    game->AddCoins(-price);
    coinsSpent_ += price;
  }
  if (!again) {
    ++hintsOnBoard_;
    if (price == 0 && !TutorialHint()) ++freeUsed_;
    if (Tarvo::AnalyticsManager* analytics = Tarvo::AnalyticsManager::Instance.get())
      analytics->SendBoosterUsed(kBoosterName);
  }
  // Repeats of a hint still on the screen count here too, so three quick presses use up a move's
  // showings though only the first may cost coins.
  if (move.kind == BoardMove::Kind::Draw) ++shows_[{move.from, move.to}];
  Show(move);
}

void HintBooster::Show(const BoardMove& move) {
  shown_ = move;
  showing_ = true;
  shownAt_ = Now();
  ++serial_;
  HapticController::PlayDirect(engine::HapticPreset::LightImpact);
  LayTrail(true);
  if (TutorialHand* h = hand.get()) {
    h->gameObject().SetActive(true);
    h->Glide(move.start, move.end, glideSeconds);
  }
}

void HintBooster::Hide() {
  if (showing_) LayTrail(false);
  showing_ = false;
  if (TutorialHand* h = hand.get(); h && h->gameObject().activeSelf()) {
    h->PointEffector(nullptr, false, true);  // stops the glide
    h->gameObject().SetActive(false);
  }
}

// A draw is done once the link exists; a cut is done once its line is gone or the link is missing.
// Without a level there is nothing left to wait for, so that counts as done.
bool HintBooster::ShownMoveDone() const {
  const Level* level = Level::current.get();
  if (!level) return true;
  switch (shown_.kind) {
    case BoardMove::Kind::Draw: return LinkPresent(*level, shown_.from, shown_.to);
    case BoardMove::Kind::Cut: {
      const Line* line = shown_.line.get();
      return !line || line->gameObject().destroyed() || !LinkPresent(*level, shown_.from, shown_.to);
    }
    case BoardMove::Kind::None: return true;
  }
  return true;
}

void HintBooster::Refuse(const std::string& message) {
  messageUntil_ = Now() + messageSeconds;
  if (label) {
    label->text = message;
    label->color = kRefusedColour;
  }
  // Empties the remembered key so that RefreshFace writes the face again when the message runs
  // out; with the old key still there it would see no change and leave the refusal on the label.
  face_.clear();
  HapticController::PlayDirect(engine::HapticPreset::Warning);
  SoundManager::Play(SoundEffectsEnum::LineRefused);
  engine::Button* button = booster.button.get();
  auto* rect = button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // A shake on the spot, in real time so that it shows at any game speed.
  engine::DOComplete(rect);
  // Read after DOComplete has brought any earlier shake to its end; read in the middle of one, the
  // button would creep aside with repeated refusals.
  const glm::vec2 home = rect->anchoredPosition;
  engine::Ref<engine::RectTransform> handle(rect);
  engine::DOValue(rect, 0.0f, 1.0f, kShakeSeconds,
                  [handle, home](float v) {
                    if (!handle) return;
                    // Three swings that fade to nothing: at v = 1/12 the sine is 1 and the offset
                    // 11/12 of 14, about 12.8 units; at v = 1 it is 0, so the button ends at home.
                    const float x = std::sin(v * kShakeTurns * 6.2831853f) * (1.0f - v) * kShakeUnits;
                    handle->anchoredPosition = home + glm::vec2(x, 0.0f);
                  })
      .SetEase(engine::Ease::Linear)
      .SetIgnoreTimeScale(true);
}

void HintBooster::RefreshFace() {
  if (Now() < messageUntil_) return;  // the refusal keeps the label until its time is up
  const int32_t free = TutorialHint() ? 1 : FreeHintsLeft();
  const int32_t price = free > 0 ? 0 : Prices().HintCost();
  const Game* game = Game::Instance.get();
  const bool short_ = game && game->Coins() < price;
  // Only a change of face writes the texts (no strings built in a steady frame).
  char key[48];
  // Holds what the face depends on: 2 free hints give "2/0/0", a price of 30 with 20 coins gives
  // "0/30/1".
  std::snprintf(key, sizeof key, "%d/%d/%d", free, price, short_ ? 1 : 0);
  if (face_ == key) return;
  face_ = key;
  if (label) {
    label->text = "Hint";
    label->color = kLabelColour;
  }
  if (free > 0) {
    if (booster.txtPrice) booster.txtPrice->text = "Free";
  } else {
    booster.Init(price);
  }
  if (booster.txtPrice) booster.txtPrice->color = short_ ? kShortColour : kPriceColour;
  if (engine::Image* coin = coinIcon.get()) coin->gameObject().SetActive(free == 0);
  if (engine::RectTransform* rect = PriceRect()) {
    rect->anchoredPosition = free > 0 ? glm::vec2(0.0f, pricedTextPosition_.y) : pricedTextPosition_;
    rect->sizeDelta = free > 0 ? glm::vec2(0.0f, pricedTextSize_.y) : pricedTextSize_;
  }
}
