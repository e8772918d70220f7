// DayMap (see day_map.h): building the rows and tiles, the two pages, the taps, the watch bar.
#include "game/features/progress/day_map.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/feedback/haptic_controller.h"
#include "game/flow/game.h"
#include "game/flow/game_state.h"
#include "game/features/progress/map_board_tile.h"
#include "game/features/progress/progress_records.h"
#include "game/features/progress/progress_tracker.h"
#include "game/tutorial/lesson_memory.h"
#include "game/ui/press_owner.h"
#include "game/ui/widget_factory.h"

namespace {
// Shows the map of days and boards over a paused game, with a statistics page beside it. Open
// notes whether a board was running, pauses and builds the days from the game's levels and the
// saved bests; Close resumes play only if that note says so. A tile's press comes in through
// OnBoardPressed or OnWatchPressed, which hide the map first and open it again with a notice if
// the board or run cannot start. Update and LateUpdate keep the open button in step with the
// game's state, and Update also runs the watch bar.
const glm::vec4 kTabOn{0.2f, 0.5f, 0.75f, 1.0f};
const glm::vec4 kTabOff{0.55f, 0.5f, 0.45f, 1.0f};

void Tint(engine::Button* button, const glm::vec4& colour) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->color = colour;
}

// Inserts commas from the right: 1234567 becomes 1234,567 and then 1,234,567. For a negative
// number the loop stops at index 1, so -123456 gives -123,456 and no comma lands behind the minus.
std::string Thousands(int64_t n) {
  std::string digits = std::to_string(n);
  for (int i = static_cast<int>(digits.size()) - 3; i > (n < 0 ? 1 : 0); i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return digits;
}
}  // namespace

void DayMap::VisitFields(engine::FieldVisitor& v) {
  BRIGADE_FIELD(v, openButton);
  BRIGADE_FIELD(v, mapPanel);
  BRIGADE_FIELD(v, daysPage);
  BRIGADE_FIELD(v, statsPage);
  BRIGADE_FIELD(v, daysTab);
  BRIGADE_FIELD(v, statsTab);
  BRIGADE_FIELD(v, closeButton);
  BRIGADE_FIELD(v, list);
  BRIGADE_FIELD(v, scroll);
  BRIGADE_FIELD(v, notice);
  BRIGADE_FIELD(v, dayTemplate);
  BRIGADE_FIELD(v, boardTemplate);
  BRIGADE_FIELD(v, statServed);
  BRIGADE_FIELD(v, statLost);
  BRIGADE_FIELD(v, statCoins);
  BRIGADE_FIELD(v, statWon);
  BRIGADE_FIELD(v, statStreak);
  BRIGADE_FIELD(v, statStars);
  BRIGADE_FIELD(v, watchBar);
  BRIGADE_FIELD(v, watchLabel);
  BRIGADE_FIELD(v, leaveButton);
}

void DayMap::Awake() { FeatureRegistry::Enter(*this); }

void DayMap::OnDestroy() {
  FeatureRegistry::Leave(*this);
}

void DayMap::Start() {
  // Lasting listeners: the animated buttons clear the run-time ones whenever they are switched off.
  const auto bind = [this](engine::Button* b, void (DayMap::*op)()) {
    if (b) b->onClick.AddPersistentListener(engine::Callback<>::Bind(this, op));
  };
  bind(openButton.get(), &DayMap::Open);
  bind(closeButton.get(), &DayMap::Close);
  bind(daysTab.get(), &DayMap::ShowDays);
  bind(statsTab.get(), &DayMap::ShowStatistics);
  // The page's own backdrop lies inside the safe area; a dim on the canvas root reaches the
  // screen's edges, and the backdrop keeps only its hold on the presses.
  if (mapPanel) {
    // Climbs three levels from the panel to the canvas root; if one is missing, or the panel has
    // no image, no dim is made and the backdrop keeps its colour.
    engine::Transform* safe = mapPanel->transform().parent() ? mapPanel->transform().parent()->parent() : nullptr;
    engine::Transform* root = safe ? safe->parent() : nullptr;
    auto* backdrop = mapPanel->GetComponent<engine::Image>();
    if (root && backdrop) {
      engine::Image* dim = widgets::Panel(root->gameObject(), "MapDim", widgets::Place::Fill(), backdrop->color, "", false);
      dim->transform().SetAsFirstSibling();
      dim_ = &dim->gameObject();
      // Cleared only after the dim has taken the colour; left as it was, the two would darken the
      // page twice.
      backdrop->color.a = 0.0f;
    }
  }
  // Comes after the dim is made, so that it starts hidden along with the panel; it lies outside
  // the panel and needs its own switch.
  ShowPanel(false);
  if (watchBar) watchBar->SetActive(false);
}

void DayMap::ShowPanel(bool shown) {
  if (mapPanel) mapPanel->SetActive(shown);
  if (dim_) dim_->SetActive(shown);
}

bool DayMap::isOpen() const { return mapPanel && mapPanel->activeSelf(); }

// Hiding the map switches off the panel but not the page inside it, so the page's own flag is not
// enough.
bool DayMap::statisticsShown() const { return isOpen() && statsPage && statsPage->activeSelf(); }

void DayMap::Open() {
  const ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>(&scene());
  if (isOpen() || (tracker && tracker->watching())) return;
  // Taken before the pause below; afterwards it could no longer tell a running board from one
  // already held.
  resumeOnClose_ = Game::state == GameState::play;
  ShowPanel(true);
  Game::Pause();
  Say("");
  ShowDays();
}

// Leaves the game's state as it stands, for when a chosen board or a watched run is about to take
// over; Close is the one that starts play again.
void DayMap::Hide() {
  ShowPanel(false);
  resumeOnClose_ = false;
}

void DayMap::Close() {
  if (!isOpen()) return;
  // Copied first because Hide clears the flag.
  const bool resume = resumeOnClose_;
  Hide();
  if (resume) Game::Play();
}

void DayMap::ShowDays() {
  if (daysPage) daysPage->SetActive(true);
  if (statsPage) statsPage->SetActive(false);
  Tint(daysTab.get(), kTabOn);
  Tint(statsTab.get(), kTabOff);
  // Built afresh at each showing, so stars and boards won since the last look are up to date.
  Build();
}

void DayMap::ShowStatistics() {
  if (daysPage) daysPage->SetActive(false);
  if (statsPage) statsPage->SetActive(true);
  Tint(daysTab.get(), kTabOff);
  Tint(statsTab.get(), kTabOn);
  FillStatistics();
}

void DayMap::Say(const std::string& text) {
  if (notice) notice->text = text;
}

std::vector<MapBoardTile*> DayMap::tiles() const {
  std::vector<MapBoardTile*> out;
  for (const auto& t : tiles_)
    if (t) out.push_back(t.get());
  return out;
}

std::string DayMap::ChapterTitle(int32_t level) { return "Chapter " + std::to_string(level + 1); }

void DayMap::Build() {
  // The tiles hang under the rows, so only the rows are destroyed here; both lists are emptied so
  // that TileButton finds no old tile.
  for (const auto& row : rows_)
    if (row) engine::Destroy(row.get());
  rows_.clear();
  tiles_.clear();
  const Game* game = Game::Instance.get();
  if (!game || !game->levelsHolder || !list) return;
  const auto& levels = game->levelsHolder->Levels;
  engine::TemplateLibrary& templates = engine::TemplateLibrary::Get();
  const int32_t furthest = std::max(game->furthestBoard, 0);
  float y = 0.0f;
  int32_t currentDay = 0;
  for (size_t l = 0; l < levels.size(); ++l) {
    engine::GameObject* row = templates.Instantiate(scene(), dayTemplate, &list->gameObject());
    if (!row) {
      engine::log::Warning("DayMap: day template '" + dayTemplate + "' could not be made");
      return;
    }
    rows_.push_back(row);
    if (auto* rect = row->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0.0f, -y};
    auto* title = row->transform().Find("Title");
    if (auto* text = title ? title->gameObject().GetComponent<engine::Text>() : nullptr)
      text->text = ChapterTitle(static_cast<int32_t>(l));
    auto* holder = row->transform().Find("Boards");
    const auto& boards = levels[l].subLevels;
    const auto n = static_cast<float>(boards.size());
    // Tiles stay kTileStep apart until the row would need more than kRowWidth, then close up; a
    // day without boards skips the division.
    const float step = n > 0 ? std::min(kTileStep, kRowWidth / n) : kTileStep;
    for (size_t s = 0; s < boards.size(); ++s) {
      engine::GameObject* object = templates.Instantiate(scene(), boardTemplate, holder ? &holder->gameObject() : row);
      MapBoardTile* tile = object ? object->GetComponent<MapBoardTile>() : nullptr;
      if (!tile) {
        engine::log::Warning("DayMap: board template '" + boardTemplate + "' gives no MapBoardTile");
        if (object) engine::Destroy(object);
        return;
      }
      const auto level = static_cast<int32_t>(l), subLevel = static_cast<int32_t>(s);
      // The name must match as well as the position, so a board of another name at the same
      // indices is not marked as current.
      const bool inPlay = level == game->currentLevelIndex && subLevel == game->currentSubLevelIndex &&
                          game->boardName == boards[s];
      // With furthest at 4, a board of order 4 is reached and one of order 5 is locked, unless it
      // is the board in play.
      const bool reached = game->BoardOrder(level, subLevel) <= furthest || inPlay;
      const MapBoardTile::Reach reach = inPlay    ? MapBoardTile::Reach::Current
                                        : reached ? MapBoardTile::Reach::Reached
                                                  : MapBoardTile::Reach::Locked;
      if (inPlay) currentDay = level;
      tile->Set(level, subLevel, reach, LoadBest(boards[s]).stars, HasBestRun(boards[s]));
      // Centres the row on 0: 4 tiles lie at -1.5, -0.5, 0.5 and 1.5 steps, 5 tiles at -2 to 2.
      if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {(static_cast<float>(s) - (n - 1.0f) / 2.0f) * step, 0.0f};
      tiles_.push_back(tile);
    }
    y += kRowHeight + kRowGap;
  }
  // Each row added a gap after itself, so the last one is taken off; with no rows that would be
  // negative, hence the floor of 0.
  list->sizeDelta.y = std::max(0.0f, y - kRowGap);
  // The day in play in view, with the day before it above (the stars just earned).
  ScrollToDay(currentDay - 1);
}

const engine::RectTransform* DayMap::TileButton(int32_t level, int32_t subLevel) {
  if (!isOpen()) return nullptr;
  for (const auto& ref : tiles_) {
    const MapBoardTile* tile = ref.get();
    if (!tile || tile->level() != level || tile->subLevel() != subLevel || !tile->button) continue;
    ScrollToDay(level);
    return tile->button->gameObject().GetComponent<engine::RectTransform>();
  }
  return nullptr;
}

// Row n starts at n times the row height plus gap, as Build lays them: with day index 3 in play
// Build asks for 2, which puts the day before at the top. Day 0 asks for -1, which becomes 0.
void DayMap::ScrollToDay(int32_t level) {
  if (scroll) scroll->SetScrollOffset(static_cast<float>(std::max(level, 0)) * (kRowHeight + kRowGap));
}

void DayMap::FillStatistics() {
  const PlayStatistics s = LoadStatistics();
  const auto set = [](const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
  };
  set(statServed, Thousands(s.dishesServed));
  set(statLost, Thousands(s.customersLost));
  set(statCoins, Thousands(s.coinsEarned));
  set(statWon, Thousands(s.boardsWon));
  set(statStreak, Thousands(s.bestStreak));
  int stars = 0, boards = 0;
  if (const Game* game = Game::Instance.get(); game && game->levelsHolder) {
    // Bests are looked up for each board the levels name now, so the total follows that list: 20
    // boards read as stars out of 60.
    for (const auto& level : game->levelsHolder->Levels) {
      for (const std::string& board : level.subLevels) {
        stars += LoadBest(board).stars;
        ++boards;
      }
    }
  }
  set(statStars, std::to_string(stars) + " / " + std::to_string(boards * 3));
}

void DayMap::OnBoardPressed(const MapBoardTile& tile) {
  Game* game = Game::Instance.get();
  if (!game || !isOpen()) return;
  if (tile.reach() == MapBoardTile::Reach::Locked) {
    Say("Win the boards before it first");
    HapticController::PlayDirect(engine::HapticPreset::Warning);
    return;
  }
  Hide();
  // The player chose this board: its lesson plays again, finished or not.
  lesson_memory::SetNextStart(lesson_memory::NextStart::Shown);
  const bool opened = game->PlayFromMap(tile.level(), tile.subLevel());
  // Reset before the result is looked at, so a board that fails to open does not leave the lesson
  // forced for the next one.
  lesson_memory::SetNextStart(lesson_memory::NextStart::AsSaved);  // for this board only
  if (!opened) {
    // Open clears the notice and rebuilds the tiles, so the message comes after it and the pressed
    // tile is not read again.
    Open();
    Say("This board cannot be opened");
  }
}

void DayMap::OnWatchPressed(const MapBoardTile& tile) {
  Game* game = Game::Instance.get();
  ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>(&scene());
  if (!game || !tracker || !isOpen() || !game->levelsHolder) return;
  const auto& levels = game->levelsHolder->Levels;
  const std::string& board = levels[static_cast<size_t>(tile.level())].subLevels[static_cast<size_t>(tile.subLevel())];
  std::string why;
  Hide();
  if (!tracker->Watch(board, why)) {
    Open();
    Say(why);
    return;
  }
  // No star count equals -1, so the next Update of the run writes the label, even if the last run
  // ended on the marker 9.
  shownStars_ = -1;
}

void DayMap::OfferButton() {
  const ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>(&scene());
  const bool watching = tracker && tracker->watching();
  // The button shows only while a board is in play: not under an overlay (a result panel, the
  // time's-up card, the cookbook, the settings, the welcome card), not during a lesson step that
  // holds the board, nor while a best run plays.
  const Game* game = Game::Instance.get();
  const bool offered = !watching && Game::state == GameState::play && game && game->lastResult == BoardResult::None &&
                       !press_owner::OverlayShown(scene());
  if (openButton && openButton->gameObject().activeSelf() != offered) openButton->gameObject().SetActive(offered);
}

// Asked again after every Update of the frame: an overlay shown by a later Update (the clock's
// time's-up card) hides the button before the frame is drawn, not a frame after it.
void DayMap::LateUpdate() { OfferButton(); }

void DayMap::Update() {
  OfferButton();
  ProgressTracker* tracker = FeatureRegistry::Find<ProgressTracker>(&scene());
  const bool watching = tracker && tracker->watching();
  if (watchBar && watchBar->activeSelf() != watching) watchBar->SetActive(watching);
  if (!watching) return;
  // What the bar says: the run under way, then how it ended.
  const int stars = tracker->watchDone() ? std::max(1, tracker->lastOutcome().stars) : 0;
  // Here 9 is no star count but marks a run that ended without a win; once set, neither branch
  // writes again until OnWatchPressed resets it.
  if (tracker->watchDone() && tracker->lastOutcome().result != BoardResult::Won && shownStars_ != 9) {
    shownStars_ = 9;
    if (watchLabel) watchLabel->text = "The run ends here";
  } else if (stars != shownStars_ && shownStars_ != 9) {
    // 0 stands for a run still going and a finished one counts as at least 1, so the text changes
    // when the run ends: 2 stars give "Best run: 2 stars".
    shownStars_ = stars;
    if (watchLabel)
      watchLabel->text = stars == 0 ? "Watching your best run"
                                    : "Best run: " + std::to_string(stars) + (stars == 1 ? " star" : " stars");
  }
  // The player's finger is held off the board while the run plays; a tap on Leave ends it.
  for (const engine::Pointer::Event& e : tracker->playerEventsWhileWatching()) {
    if (e.kind != engine::Pointer::EventKind::Release || !leaveButton) continue;
    if (leaveButton->ContainsScreenPoint(e.position)) {
      tracker->LeaveWatch();
      return;
    }
  }
}
