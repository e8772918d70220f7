// BoardEditor: the screen where a player makes a board. A top-down plan of the kitchen on a
// grid, where stations, tables and obstacles from a palette of the whole catalogue are placed,
// dragged and removed; a bar for the picked element (start state, power, turn, delete); the
// level's customers, clock and dishes; undo and redo. The board's faults are checked after every
// edit, the way `brigade-sim validate` checks a shipped board, and shown on the element they
// name; a board with faults cannot be tried, proved or shared.
// "Try it" plays the board in the game scene with a bar to come back; "Prove it" lets the bot,
// with a person's hands, play it fast on the board and report its margin; "Share" keeps the
// board in the player's list and copies its link (with the proof mark when the board proved is
// the board shared). The board being made is kept in the save store after every edit.
// It is a page over the game scene (the game pauses while it is open), so that trying a board is
// one tap away and the catalogue, the board builder and the bot are at hand.
// Relies on BoardDraft, PlayerBoards, Game (catalogue, aside boards), the save store, LiveProof.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/templates/component_registry.h"
#include "game/model/board_link.h"
#include "game/features/editor/board_draft.h"
#include "game/features/editor/editor_palette.h"
#include "game/flow/feature_registry.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class BoardEditor : public engine::Component {
 public:
  BRIGADE_COMPONENT(BoardEditor)


  // The save store key of the board being made (its link, without a proof mark).
  static constexpr const char* kDraftKey = "editor/draft";
  // The player's balance while a board of theirs is tried: a tried board pays nothing, so the
  // balance is given back when the try ends (or at the next start, when the game closed mid-try).
  static constexpr const char* kTryCoinsKey = "editor/try_coins";
  // Its name in the player's list, once it has one.
  static constexpr const char* kDraftNameKey = "editor/draft.name";
  // Where a draft that could not be read is kept, so that it is never lost.
  static constexpr const char* kDamagedDraftKey = "editor/draft.damaged";
  // The shipped board whose camera, floor and holders a made board takes, and whose stations a
  // new board starts from.
  static constexpr const char* kBaseBoard = model::kBaseBoard;
  // The part of the kitchen floor the plan shows (board x and z), and canvas units per world unit
  // before the plan is fitted to the screen.
  static constexpr float kViewMinX = -4.5f, kViewMaxX = 4.5f, kViewMinZ = -5.5f, kViewMaxZ = 7.0f;
  static constexpr float kUnit = 76.0f;
  // A fingertip on the narrowest phones, canvas units: no control, and no station's chip on the
  // plan, is smaller across.
  static constexpr float kFingertip = 110.0f;
  // The boards page opens under the finger that tapped "Boards": its buttons (Back lies at that
  // spot) take presses only this long after it shows, real seconds, so the second tap of a
  // double tap does not close it again.
  static constexpr float kBoardsPageArmSeconds = 0.35f;
  // Customer counts and clock settings the steppers go through.
  static constexpr int kMinCustomers = 1, kMaxCustomers = 20;
  // Elements one kitchen holds at most (the shipped boards use up to about twenty).
  static constexpr size_t kMaxElements = model::kMaxElements;
  static constexpr float kClockSteps[] = {0, 30, 45, 60, 90, 120, 180, 300};

  void VisitFields(engine::FieldVisitor& v) override;

  // Opens the editor on the board being made (closing the day map or settings under it).
  void Open();
  // Back to the game where the player was.
  void Close();
  [[nodiscard]] bool isOpen() const;
  // The page of the player's boards ("Boards") is shown.
  [[nodiscard]] bool boardsShown() const { return boardsPage_ && boardsPage_->activeInHierarchy(); }

  // The buttons' actions.
  void Undo();
  void Redo();
  void TryIt();
  void ProveIt();
  void Share();
  void ShowBoards();
  void HideBoards();
  void NewBoard();
  void ExportFile();
  // Opens a board of the player's list (index in PlayerBoards::List) for editing.
  void OpenSaved(size_t index);
  void RemoveSaved(size_t index);
  // The palette: shows a group, places an entry at a free square near the middle or at a point
  // of the board (world x, z).
  void ShowGroup(size_t group);
  int PlaceEntry(size_t group, size_t entry);
  int PlaceEntryAt(size_t group, size_t entry, glm::vec2 boardPoint);
  void Select(int id);
  // The picked element's bar.
  void ToggleStartActive();
  void ChangePower(int by);
  void TurnObstacle();
  void RemoveSelected();
  // The level's settings.
  void ChangeCustomers(int by);
  void ChangeClock(int by);
  // A dish's tap: not asked for -> possible -> forced (asked first, in tap order) -> not asked.
  void CycleDish(int foodIndex);

  [[nodiscard]] const editor::BoardDraft& draft() const { return draft_; }
  [[nodiscard]] const editor::DraftFaults& faults() const { return faults_; }
  [[nodiscard]] int selected() const { return selected_; }
  [[nodiscard]] const std::string& status() const { return status_; }
  // The link the last Share made ("#board=v1...."), and whether it carried the proof mark.
  [[nodiscard]] const std::string& sharedLink() const { return sharedLink_; }
  [[nodiscard]] bool proved() const;
  // The board being made as a template named name.
  [[nodiscard]] nlohmann::json Template(const std::string& name) const;

  // Where things are on the screen, in pointer pixels (for the bot and tests): a board point,
  // and the named controls ("Try", "Prove", "Share", "Undo", "Redo", "Close", "Boards", "Delete",
  // "Power+", "Power-", "StartOn", "Turn", "Customers+", "Customers-", "Clock+", "Clock-",
  // "Tab<group>", "Item<entry>", "Dish<food>", "TryBack"); nothing when hidden or unknown.
  [[nodiscard]] std::optional<glm::vec2> ScreenPointOfBoard(glm::vec2 boardPoint) const;
  [[nodiscard]] std::optional<glm::vec2> ScreenPointOf(const std::string& control) const;
  // The rectangle of a named control while it is shown; also the editor's entries on other
  // screens ("Editor" on the day map, "OpenEditor" in the settings). Null otherwise.
  [[nodiscard]] const engine::RectTransform* ControlRect(const std::string& control) const;
  // The chip of element id on the plan (null when there is none).
  [[nodiscard]] const engine::RectTransform* ChipRect(int id) const;
  [[nodiscard]] bool trying() const { return trying_; }
  [[nodiscard]] bool proving() const { return proving_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // Building and refreshing the screen (board_editor_layout.cpp).
  void BuildScreen();
  void BuildTopBar(engine::GameObject& page);
  void BuildPlan(engine::GameObject& page);
  void BuildPickedBar(engine::GameObject& page);
  void BuildPalette(engine::GameObject& page);
  void BuildLevelRows(engine::GameObject& page);
  void BuildBottomBar(engine::GameObject& page);
  void BuildBoardsPage(engine::GameObject& page);
  void BuildTryBar();
  // Sizes the plan to the room it has on this screen (unit_).
  void LayoutPlan();
  void RefreshAll();
  void RefreshMarkers();
  void RefreshPicked();
  void RefreshPalette();
  void RefreshLevel();
  void RefreshBoardsList();
  void Say(const std::string& text, bool fault = false);
  // Says whether the board has faults (the first of them) or is ready.
  void SayState();
  [[nodiscard]] glm::vec2 PlanPoint(glm::vec2 boardPoint) const;  // canvas units from the plan's centre
  // The catalogue the palette and the checks read (null before the game has loaded it).
  static const NodesScriptable* Catalogue();

  // The pointer on the plan and the palette (board_editor_input.cpp).
  void HandlePointer();
  [[nodiscard]] std::optional<glm::vec2> BoardPointAt(glm::vec2 screenPoint) const;
  [[nodiscard]] int ElementAt(glm::vec2 boardPoint) const;
  // The free square nearest the point (none of the other elements too close), exceptId aside.
  [[nodiscard]] glm::vec2 FreeSquareNear(glm::vec2 boardPoint, int exceptId = 0) const;
  static glm::vec2 ClampToView(glm::vec2 boardPoint);

  // The board being made and its checks (board_editor.cpp).
  void LoadDraft();
  void Changed();
  void SaveDraft();
  [[nodiscard]] bool Shareable();
  // Holds the board under the linked board's name, checked; false (said) when it is refused.
  bool HoldForPlay();
  void ReturnToGame();
  // The try is over, whichever way: its bar goes and the balance is given back.
  void EndTry();
  void UpdateTrying();
  void OfferTryBar();
  void UpdateProof();

  // The screen's objects.
  engine::Ref<engine::GameObject> canvas_, page_, boardsPage_, tryBar_;
  engine::Ref<engine::RectTransform> planArea_, plan_, markerLayer_, boardsList_, door_;
  float unit_ = kUnit;          // canvas units per world unit on this screen
  glm::vec2 laidOut_{0.0f};     // the plan area LayoutPlan last sized the plan for
  engine::Ref<engine::Image> selectionRing_, dragShadow_;
  engine::Ref<engine::Text> statusText_, pickedName_, customersText_, clockText_, startText_, powerText_;
  engine::Ref<engine::GameObject> pickedControls_, powerControls_, turnControl_, startControl_;
  engine::Ref<engine::GameObject> levelRow_;  // guests and clock, in the picked bar's place while nothing is picked
  engine::Ref<engine::Button> undoButton_, redoButton_;
  std::vector<engine::Ref<engine::Image>> tabs_;
  engine::Ref<engine::RectTransform> itemRow_;
  std::vector<engine::Ref<engine::RectTransform>> items_;
  std::vector<engine::Ref<engine::Image>> dishRings_;
  std::vector<engine::Ref<engine::Text>> dishOrder_;
  std::map<std::string, engine::Ref<engine::RectTransform>> controls_;
  std::map<int, engine::Ref<engine::RectTransform>> markers_;

  // What is being made.
  nlohmann::json base_;
  editor::BoardDraft draft_;
  editor::DraftFaults faults_;
  std::vector<editor::PaletteGroup> palette_;
  size_t group_ = 0;
  int selected_ = 0;
  std::string status_;
  std::string loadNote_;  // why the kept board was not read, said when the editor opens
  std::string boardName_;  // its name in the player's list once shared or kept
  std::string sharedLink_;
  // The proof of the board as it was proved (its template text), kept while the board is unchanged.
  std::optional<boardlink::BoardProof> proof_;
  std::string provedTemplate_;
  std::string provingTemplate_;  // the board as it went to the proof under way

  // The pointer: an element being dragged, a palette entry pressed.
  int dragging_ = 0;
  glm::vec2 pressedAt_{0.0f};  // screen pixels of the press under way
  glm::vec2 dragFrom_{0.0f};
  bool dragMoved_ = false;
  int pressedEntry_ = -1;
  int popped_ = 0;  // the element placed last: its marker pops in once
  bool pressedOnPlan_ = false;

  // Away from the screen.
  bool resumeOnClose_ = false;
  bool trying_ = false, proving_ = false;
  bool tryEnded_ = false;  // the board tried has a result (its panel is up)
  bool loaded_ = false;
};
