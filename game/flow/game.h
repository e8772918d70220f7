// The one controller of a running game: loads the global tuning, restores and saves the
// player's configuration, walks the level catalogue, creates and destroys boards, and turns a
// board's win or loss into the result panels. It also owns the play state, the time scale and
// the game's seeded random source. Relies on game/config (catalogue records), game/board
// (Level), game/ui (MenuManager and panels), game/feedback (sound, haptics, analytics).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/data_errors.h"
#include "engine/core/callback.h"
#include "engine/core/random.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/templates/component_registry.h"
#include "game/flow/game_event.h"
#include "game/flow/game_state.h"
#include "game/flow/accessibility_settings.h"
#include "game/flow/player_configuration.h"
#include "game/flow/singleton.h"

struct Properties;
struct LevelsScriptableStrings;
struct CoinsStatsScriptable;
class Level;
class HapticController;

// How the board created last ended, for the simulator's report.
enum class BoardResult : int32_t { None = 0, Won = 1, Lost = 2 };

class Game : public Singleton<Game> {
 public:
  BRIGADE_COMPONENT(Game)
  using PlayerConfiguration = ::PlayerConfiguration;

  // Prefix of every board template name.
  static constexpr const char* kLevelsFolder = "_Levels/";

  // --- class-wide state ---
  static inline std::shared_ptr<const Properties> properties;  // the "Properties" asset
  static inline engine::Ref<HapticController> haptics;         // on the controller's object
  static inline GameState state = GameState::pause;
  static inline bool useSceneLevel = false;
  // A board asked for by name before the game starts (the simulator's play, the desktop's
  // --board): Start opens "_Levels/" + it instead of the saved level's board, as PlayBoard would
  // (the catalogue indexes stay the saved level's), so that no other board starts first. Start
  // clears it; a board that is refused leaves the saved level's board, with refusedBoard() set.
  static inline std::string openingBoard;
  static inline engine::Ref<Level> currentLevel;               // the board created last
  // Boards are checked before they open (on by default); controller tests that walk stand-in
  // boards (a name and nothing else) switch it off.
  static inline bool checkBoards = true;
  // Every random draw of the game, in a fixed order, comes from here (seed it for replays).
  static engine::Random random;
  static void SetSeed(uint64_t seed) { random.Seed(seed); }

  // --- instance fields ---
  PlayerConfiguration playerConfiguration;
  AccessibilitySettings accessibility;  // reduced motion and larger text, saved on their own keys
  std::shared_ptr<const LevelsScriptableStrings> levelsHolder;  // the level catalogue
  bool isTutorialActive = false;
  int32_t currentLevelIndex = 0;
  int32_t currentSubLevelIndex = 0;
  int32_t levelLoopStartIndex = 0;
  std::shared_ptr<const CoinsStatsScriptable> coinsData;
  engine::Event<> OnCoinsChanged;
  GameEvent* onLevelStarted = nullptr;
  GameEvent* onLevelCompleted = nullptr;
  GameEvent* onLevelFailed = nullptr;
  // None while the current board runs; set by GameWin / GameFail; reset when a board is created.
  BoardResult lastResult = BoardResult::None;
  // Every board starts its random draws from a seed of its own, so that one board's run can be
  // played again on its own. boardSeed is the current board's; nextBoardSeed, when not 0, is the
  // seed the next board created takes (a replay), otherwise one is drawn from the running source.
  // With seedEachBoard off (the simulator's single-board runs) a board goes on with the running
  // source and boardSeed is 0.
  static inline bool seedEachBoard = true;
  uint64_t boardSeed = 0;
  uint64_t nextBoardSeed = 0;
  double boardStartTime = 0;    // game clock when the current board was created, seconds
  int64_t boardStartFrame = 0;  // the frame it was created in (its first frame is the next one)
  int32_t boardStartCoins = 0;  // the balance it started with
  std::string boardName;        // its sub-level name ("Day2_1"), the template without "_Levels/"
  int64_t resultFrame = 0;      // the frame in which lastResult was set
  // The furthest board the player has reached, as its place in the catalogue's play order
  // (kept under its own key, see DataManager::kFurthestBoardKey); -1 before any.
  int32_t furthestBoard = -1;
  // Asset names the scene gives for the catalogue and the coin economy.
  std::string levelsAsset = "Levels";
  std::string coinsAsset = "Coins";

  // --- properties: every write saves all four configuration values ---
  [[nodiscard]] int32_t Coins() const { return playerConfiguration.coins; }
  void SetCoins(int32_t value);  // saves, then raises OnCoinsChanged; a negative value is 0 (logged)
  // Adds delta (negative: spends) without wrapping and never below 0. On a board played aside
  // (a link's, the editor's, the daily kitchen's) the balance rises at most by what the board's
  // guests can pay (BoardPayCeiling) over what it started with.
  void AddCoins(int32_t delta);
  // The most a board's guests can pay: each customer the dearest dish of the catalogue, and the
  // board's reward.
  [[nodiscard]] int32_t BoardPayCeiling() const;
  [[nodiscard]] int32_t LevelIndex() const { return playerConfiguration.levelIndex; }
  void SetLevelIndex(int32_t value);
  [[nodiscard]] int32_t EnableSound() const { return playerConfiguration.enableSound; }
  void SetEnableSound(int32_t value);
  [[nodiscard]] int32_t EnableHaptics() const { return playerConfiguration.enableHaptics; }
  void SetEnableHaptics(int32_t value);
  // The reading and motion settings: each write saves both keys (and applies the text size).
  void SetReduceMotion(int32_t value);
  void SetLargeText(int32_t value);
  // Sub-levels of level currentLevelIndex (0 when that index is outside the catalogue).
  [[nodiscard]] int32_t CurrentSubLevelsCount() const;
  [[nodiscard]] bool IsLastSublevel() const { return currentSubLevelIndex + 1 == CurrentSubLevelsCount(); }
  [[nodiscard]] const CoinsStatsScriptable* CoinsData() const { return coinsData.get(); }

  // --- operations ---
  // state pause and time scale 0 / state play and time scale 1 (ends fast-forward).
  static void Pause();
  static void Play();
  // Credits the coins left on the board, hands its travelling cooks back to the pool and
  // destroys it at the end of the frame.
  void DestroyCurrentLevel();
  // Back to the first sub-level of the current level.
  void RestartLevel();
  // On to the next sub-level (wrapping to levelLoopStartIndex after the last level). The flags
  // are kept for the callers; they change nothing.
  void NextLevel(bool withReward, bool checkLastSublevel);
  // Back one sub-level (wrapping to the last sub-level of the last level).
  void PrevLevel();
  // State play and the HUD refreshed for the board just created.
  void CheckNewLevelSettings();
  // Pauses at once and shows the complete panel one second of real time later; once per board.
  void GameWin();
  // Shows the failed panel at once; ignored unless playing.
  void GameFail();
  // Shows the time's-up panel and holds the board still under it (the card runs in real time);
  // ignored unless playing.
  void PreGameFail();
  // A board that ran out of time goes on (extra time given): its result is cleared, the result
  // panels close and play resumes. Nothing happens unless the board ended on its clock with
  // hearts left.
  void ContinueAfterTimeOut();

  // Replaces the current board with "_Levels/" + subLevelName and applies the new-board
  // settings; the catalogue indexes and the saved level stay as they are (simulator, tools).
  // A board opened this way starts at once: a welcome card on the screen is closed first.
  // False when the board is refused (see refusedBoard); the current board then stays.
  bool PlayBoard(const std::string& subLevelName);
  // Plays "_Levels/" + subLevelName aside from the level list (the daily kitchen): the HUD shows
  // title and no sub-level dots; the result panels' continue goes back to the level list's
  // board where the player was (the saved level and the day counter unchanged), and retry or
  // restart plays the aside board again. False when the board is refused (the player stays).
  bool PlayAsideBoard(const std::string& subLevelName, const std::string& title);
  // The aside board being played, or "" on the level list's boards.
  [[nodiscard]] const std::string& asideBoard() const { return asideBoard_; }

  // The faults of the board refused last; empty once a board has opened. A board whose template
  // fails the board check is never built: the player stays where they were and is told why.
  [[nodiscard]] const engine::DataErrors& refusedBoard() const { return refusedBoard_; }

  // Opens sub-level subLevel of level `level` (the day map). A board behind the furthest one
  // reached is a replay: it and the boards the walk moves on to from it write neither the saved
  // level nor the day counter until the walk is back at the furthest board, so saved progress
  // never moves backwards. False when the indexes are outside the catalogue or the board is refused.
  bool PlayFromMap(int32_t level, int32_t subLevel);
  // True while the walk is on boards behind the furthest one reached (after PlayFromMap).
  [[nodiscard]] bool replayingBehind() const { return walkBehind_; }
  // A board's place in the catalogue's play order (-1 when outside the catalogue).
  [[nodiscard]] int32_t BoardOrder(int32_t level, int32_t subLevel) const;

  // Catalogue walk: each moves the indexes and returns the board template name to create.
  std::string _NextSubLevel();
  std::string _PreviousSubLevel();
  std::string _RestartLevel();
  // rewards[currentSubLevelIndex] of the current level (0 when absent).
  [[nodiscard]] int32_t _GetCurrentSublevelReward() const;

  // The board object created last (also when its template has no Level component).
  [[nodiscard]] engine::GameObject* currentBoard() const { return currentBoard_.get(); }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Instantiates a board template at the origin; it becomes currentLevel.
  void CreateBoard(const std::string& templateName);
  // Whether the board may open; when not, its faults are logged and shown (a notice the player
  // can close when there is a board to stay on).
  bool BoardOpens(const std::string& templateName, bool canStay);
  // The current board replaced by templateName, unless that board is refused (false).
  bool MoveToBoard(const std::string& templateName);
  // Name of sub-level s of level l, or empty (reported) when the indexes fall outside.
  [[nodiscard]] std::string SubLevelTemplate(int32_t level, int32_t subLevel) const;
  [[nodiscard]] int32_t LevelCount() const;
  [[nodiscard]] int32_t SubLevelCountOf(int32_t level) const;
  void SetAnalyticsLevelId();
  engine::Routine ShowCompletedAfterDelay();

  // The walk has reached its board (levelIndex written): it raises furthestBoard and saves it.
  void NoteBoardReached();
  // After a move of the walk from a replay: still behind the furthest board? (see PlayFromMap)
  void UpdateWalkBehind();

  engine::Ref<engine::GameObject> currentBoard_;
  bool walkBehind_ = false;
  std::string asideBoard_, asideTitle_;
  // Boards made again within kQuickRestartFrames of the last one, in a row (MoveToBoard).
  static constexpr int64_t kQuickRestartFrames = 2;
  static constexpr int kMaxQuickRestarts = 8;
  int quickRestarts_ = 0;
  engine::DataErrors refusedBoard_;
};
