// DayMap: the player's map of the days. Its HUD button (under the coin counter, shown while a
// board is in play) opens a page
// with a row per day of the level list and a tile per board: stars of the best result, the board
// in play framed, boards not reached yet locked. A tap on a reached board plays it (a board
// behind the furthest one reached is a replay: saved progress stays where it is); "Best" plays
// the board's best run on the board, with a bar to leave it. A second page lists the statistics.
// While the map is open the game is paused, as under the cookbook.
// Relies on Game (catalogue, PlayFromMap), ProgressTracker (records, watching), the save store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/flow/feature_registry.h"

class MapBoardTile;

class DayMap : public engine::Component {
 public:
  BRIGADE_COMPONENT(DayMap)


  // Rows of the map: a day's title and its tiles, canvas units.
  static constexpr float kRowHeight = 440.0f;
  static constexpr float kRowGap = 24.0f;
  static constexpr float kTileWidth = 180.0f;
  static constexpr float kTileStep = 210.0f;  // tile to tile, narrowed when a day has many boards
  static constexpr float kRowWidth = 920.0f;

  // --- fields, set in the template ---
  engine::Ref<engine::Button> openButton;  // the HUD's map button
  engine::Ref<engine::GameObject> mapPanel;
  engine::Ref<engine::GameObject> daysPage;
  engine::Ref<engine::GameObject> statsPage;
  engine::Ref<engine::Button> daysTab;
  engine::Ref<engine::Button> statsTab;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::RectTransform> list;  // the scroll view's content: the rows
  engine::Ref<engine::ScrollRect> scroll;
  engine::Ref<engine::Text> notice;         // why a tap did nothing
  std::string dayTemplate = "UI/MapDay";
  std::string boardTemplate = "UI/MapBoard";
  engine::Ref<engine::Text> statServed, statLost, statCoins, statWon, statStreak, statStars;
  engine::Ref<engine::GameObject> watchBar;  // over the HUD's top bar while a best run plays
  engine::Ref<engine::Text> watchLabel;
  engine::Ref<engine::RectTransform> leaveButton;  // tapped by the player's own (held-off) finger

  void VisitFields(engine::FieldVisitor& v) override;

  // Opens the map on the days page (pausing the game); Close goes back to the board.
  void Open();
  void Close();
  void ShowDays();
  void ShowStatistics();
  [[nodiscard]] bool isOpen() const;
  [[nodiscard]] bool statisticsShown() const;

  // Scrolls the days page so that day `level` (from 0) is at its top.
  void ScrollToDay(int32_t level);

  // A tile's taps.
  void OnBoardPressed(const MapBoardTile& tile);
  void OnWatchPressed(const MapBoardTile& tile);

  // The tile button of sub-level subLevel of level `level` on the open map, its day scrolled into
  // view; null when the map is closed or has no such tile.
  [[nodiscard]] const engine::RectTransform* TileButton(int32_t level, int32_t subLevel);

  // A row's title: a level of the level list is a chapter ("Chapter 3"). "Day" is the HUD's word,
  // which counts the boards played, so a row never names a day the HUD would contradict.
  [[nodiscard]] static std::string ChapterTitle(int32_t level);

  // The tiles built at the last Open, in play order.
  [[nodiscard]] std::vector<MapBoardTile*> tiles() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Shows the open button only while a board is in play and nothing is drawn over it.
  void OfferButton();
  void Build();
  void FillStatistics();
  void Say(const std::string& text);
  // Closes the map without touching the play state (a board was just opened from it).
  void Hide();

  // Shows or hides the page with the dim behind it, which also covers the notch bands outside
  // the safe area (the page itself stays inside it).
  void ShowPanel(bool shown);

  std::vector<engine::Ref<engine::GameObject>> rows_;
  engine::Ref<engine::GameObject> dim_;  // on the canvas root, behind the safe area
  std::vector<engine::Ref<MapBoardTile>> tiles_;
  bool resumeOnClose_ = false;  // the game was in play when the map opened
  int shownStars_ = -1;         // what the watch bar says, to write it only on a change
};
