// The game controller: start-up, the catalogue walk, board creation and the win and loss flow.
#include "game/flow/board_watch.h"
#include "game/flow/game.h"

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "game/board/board_check.h"
#include "game/board/level.h"
#include "game/board/level_tester.h"
#include "engine/assets/asset_database.h"
#include "game/config/coins_stats_scriptable.h"
#include "game/config/levels_scriptable_strings.h"
#include "game/config/properties.h"
#include "game/config/sounds_scriptable.h"
#include "game/feedback/analytics_manager.h"
#include "game/feedback/haptic_controller.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/data_manager.h"
#include "game/flow/fault_notice.h"
#include "game/flow/game_services.h"
#include "game/flow/menu_calls.h"

// Runs the game from start-up to win or loss: it loads settings and progress, walks the level
// catalogue and swaps one board for the next. Each change of board goes through MoveToBoard, which
// checks the new board before the old one is destroyed, and CreateBoard, which resets the result,
// seed and clock. The walk functions move the level indices first, so their callers put them back
// when a board is refused. Boards played aside and replays behind the furthest board leave saved
// progress alone. The state field gates results: while it is pause, no further win or loss is
// taken.
void Game::VisitFields(engine::FieldVisitor& v) {
  Singleton<Game>::VisitFields(v);
  BRIGADE_FIELD(v, isTutorialActive);
  BRIGADE_FIELD(v, levelLoopStartIndex);
  BRIGADE_FIELD(v, onLevelStarted);
  BRIGADE_FIELD(v, onLevelCompleted);
  BRIGADE_FIELD(v, onLevelFailed);
  BRIGADE_FIELD(v, levelsAsset);
  BRIGADE_FIELD(v, coinsAsset);
}

// Shared by the whole game and reseeded in CreateBoard when a board has a seed, so draws made
// between two boards do not alter a seeded one.
engine::Random Game::random;

// --- creation and start ----------------------------------------------------------------------

void Game::Awake() {
  // Must come first: isDuplicate() is answered from this registration. A second controller loads
  // nothing here, and Start turns it away as well.
  RegisterSingleton();
  if (isDuplicate()) return;
  // Data already in place is kept, so properties, levels or coins set before Awake win over the
  // named assets.
  if (!properties) properties = engine::AssetDatabase::Get().Load<Properties>("Properties");
  if (!levelsHolder && !levelsAsset.empty()) levelsHolder = engine::AssetDatabase::Get().Load<LevelsScriptableStrings>(levelsAsset);
  if (!coinsData && !coinsAsset.empty()) coinsData = engine::AssetDatabase::Get().Load<CoinsStatsScriptable>(coinsAsset);
  haptics = gameObject().GetComponent<HapticController>();
}

// Order matters here: the saved configuration is loaded before coins and level are taken from it,
// and furthestBoard is read before it limits the level. A board is created only after that.
void Game::Start() {
  if (isDuplicate()) return;
  if (LevelTester* tester = LevelTester::current.get()) tester->Init();
  GameServices::Get().screenAwake().SetKeepAwake(true);
  currentLevelIndex = 0;
  // One before the first sub-level, so that the _NextSubLevel call below lands on sub-level 0.
  currentSubLevelIndex = -1;
  menu_calls::InitMenus();
  playerConfiguration.Load();
  accessibility.Load();
  accessibility.ApplyTextScale();
  // Passes the loaded balance through the setter, which raises a negative saved value to 0 and
  // tells the OnCoinsChanged listeners about it.
  SetCoins(playerConfiguration.coins);
  currentLevelIndex = playerConfiguration.levelIndex;
  furthestBoard = DataManager::LoadInt(DataManager::kFurthestBoardKey, -1);
  // A saved level index is read as the nearest sound one: not below the first level, not past
  // the catalogue (a content update may have removed levels), and not past the furthest board
  // the player has reached, where that is on record (saves from before the record have none).
  const int32_t levels = LevelCount();
  if (levels > 0) {
    int32_t highest = levels - 1;
    if (furthestBoard >= 0) {
      highest = 0;
      // Finds the last level whose first board has been reached. With levels of 3, 2 and 4 boards,
      // the first boards have orders 0, 3 and 5; a furthestBoard of 4 gives highest = 1, so a
      // saved level 2 is started as 1. Levels without boards have order -1 and are passed over.
      for (int32_t l = 0; l < levels; ++l)
        if (BoardOrder(l, 0) >= 0 && BoardOrder(l, 0) <= furthestBoard) highest = l;
    }
    const int32_t sound = std::clamp(currentLevelIndex, 0, highest);
    if (sound != currentLevelIndex) {
      engine::log::Warning("game: saved levelIndex " + std::to_string(currentLevelIndex) + " is outside the levels reached (0.." +
                           std::to_string(highest) + " of " + std::to_string(levels) + "); starting level " +
                           std::to_string(sound));
      currentLevelIndex = sound;
    }
  }
  SetAnalyticsLevelId();
  // The scene brings its own level: no board is created, and the HUD refresh and the analytics
  // start event below are left out too.
  if (useSceneLevel) return;
  // The walk is advanced even when another board is asked for, so the indices name a real place in
  // the catalogue whichever board opens.
  const std::string first = _NextSubLevel();
  const std::string asked = openingBoard.empty() ? "" : kLevelsFolder + openingBoard;
  // Good for one start only; it is copied into asked before being cleared.
  openingBoard.clear();
  if (!asked.empty() && BoardOpens(asked, false)) {
    CreateBoard(asked);
    menu_calls::CloseWelcomeCard(scene());
  } else {
    // BoardOpens clears refusedBoard_ on each call, so the faults of the asked board are copied
    // here and put back after the first board has been checked.
    engine::DataErrors refused = refusedBoard_;
    if (BoardOpens(first, false)) CreateBoard(first);
    if (!refused.ok()) refusedBoard_ = refused;
    NoteBoardReached();
  }
  CheckNewLevelSettings();
  if (Tarvo::AnalyticsManager* analytics = Tarvo::AnalyticsManager::Instance.get())
    analytics->SendGameStartEvent(properties ? properties->constantReward : 0);
}

// --- saved properties ------------------------------------------------------------------------

void Game::SetCoins(int32_t value) {
  // The one place where the balance changes in this file: it keeps the value at 0 or above and
  // saves it before the listeners hear of it.
  if (value < 0) {
    engine::log::Warning("game: a balance of " + std::to_string(value) + " coins is kept as 0");
    value = 0;
  }
  playerConfiguration.coins = value;
  playerConfiguration.Save();
  OnCoinsChanged.Invoke();
}

void Game::AddCoins(int32_t delta) {
  // Saturates instead of wrapping, so a huge gain stops at the int32_t limit and does not turn
  // negative.
  int32_t value = engine::SaturatingAdd(Coins(), delta);
  // The ceiling holds only for gains on a board played aside; spending and the boards of the level
  // list are not limited by it.
  if (delta > 0 && !asideBoard_.empty()) {
    const int32_t ceiling = engine::SaturatingAdd(boardStartCoins, BoardPayCeiling());
    if (value > ceiling) {
      engine::log::Warning("game: board " + boardName + " pays no more than its guests can (" +
                           std::to_string(BoardPayCeiling()) + " coins)");
      // Starting with 500 coins and a pay ceiling of 350, the balance may reach 850: 840 plus 40
      // is cut to 850. A balance already above the ceiling stays as it is, since a gain must not
      // take coins away.
      value = std::max(Coins(), ceiling);
    }
  }
  SetCoins(std::max(value, 0));
}

// Prices each guest at the dearest dish of the catalogue and adds the constant reward: 12 guests,
// a dearest dish of 40 and a reward of 100 give 580. Negative counts and rewards are taken as 0,
// and without a level or properties their share is 0.
int32_t Game::BoardPayCeiling() const {
  int32_t dearest = 0;
  if (properties)
    for (const FoodData& food : properties->nodes.foods) dearest = std::max(dearest, food.price);
  const int32_t customers = currentLevel ? std::max(currentLevel->customerCount, 0) : 0;
  const int32_t reward = properties ? std::max(properties->constantReward, 0) : 0;
  return engine::SaturatingAdd(engine::SaturatingMultiply(customers, dearest), reward);
}

void Game::SetLevelIndex(int32_t value) {
  playerConfiguration.levelIndex = value;
  playerConfiguration.Save();
}

void Game::SetEnableSound(int32_t value) {
  playerConfiguration.enableSound = value;
  playerConfiguration.Save();
}

void Game::SetEnableHaptics(int32_t value) {
  playerConfiguration.enableHaptics = value;
  playerConfiguration.Save();
}

void Game::SetReduceMotion(int32_t value) {
  // Stores strictly 0 or 1: a value such as 2 switches the setting off.
  accessibility.reduceMotion = value == 1 ? 1 : 0;
  accessibility.Save();
}

void Game::SetLargeText(int32_t value) {
  accessibility.largeText = value == 1 ? 1 : 0;
  accessibility.Save();
  accessibility.ApplyTextScale();
}

int32_t Game::LevelCount() const { return levelsHolder ? static_cast<int32_t>(levelsHolder->Levels.size()) : 0; }

// Gives 0 for a level outside the catalogue, so the walk and BoardOrder can ask about any index
// without checking it first.
int32_t Game::SubLevelCountOf(int32_t level) const {
  if (level < 0 || level >= LevelCount()) return 0;
  return static_cast<int32_t>(levelsHolder->Levels[static_cast<size_t>(level)].subLevels.size());
}

int32_t Game::CurrentSubLevelsCount() const { return SubLevelCountOf(currentLevelIndex); }

int32_t Game::_GetCurrentSublevelReward() const {
  if (currentLevelIndex < 0 || currentLevelIndex >= LevelCount()) return 0;
  const auto& rewards = levelsHolder->Levels[static_cast<size_t>(currentLevelIndex)].rewards;
  // The rewards list is separate from the sub-levels and may be shorter; a board without an entry
  // pays 0.
  if (currentSubLevelIndex < 0 || currentSubLevelIndex >= static_cast<int32_t>(rewards.size())) return 0;
  return rewards[static_cast<size_t>(currentSubLevelIndex)];
}

// --- play state ------------------------------------------------------------------------------

void Game::Pause() {
  state = GameState::pause;
  engine::clock().SetTimeScale(0);
}

void Game::Play() {
  state = GameState::play;
  engine::clock().SetTimeScale(1);
}

// --- catalogue walk --------------------------------------------------------------------------

std::string Game::SubLevelTemplate(int32_t level, int32_t subLevel) const {
  // A bad index is logged as an error and gives an empty name, which BoardOpens lets pass and
  // CreateBoard answers by making no board.
  if (level < 0 || level >= LevelCount() || subLevel < 0 || subLevel >= SubLevelCountOf(level)) {
    engine::log::Error("game: no sub-level " + std::to_string(subLevel) + " in level " + std::to_string(level) +
                       " of the catalogue (" + std::to_string(LevelCount()) + " levels)");
    return {};
  }
  return kLevelsFolder + levelsHolder->Levels[static_cast<size_t>(level)].subLevels[static_cast<size_t>(subLevel)];
}

// Changes both indices before the board is known to open. With levels of 3 and 2 boards, (0,2)
// goes on to (1,0), and (1,1) runs past the end to the first board of levelLoopStartIndex.
std::string Game::_NextSubLevel() {
  currentSubLevelIndex = currentSubLevelIndex + 1;
  if (currentSubLevelIndex > SubLevelCountOf(currentLevelIndex) - 1) {
    currentLevelIndex = currentLevelIndex + 1;
    if (currentLevelIndex > LevelCount() - 1) currentLevelIndex = levelLoopStartIndex;
    currentSubLevelIndex = 0;
  }
  return SubLevelTemplate(currentLevelIndex, currentSubLevelIndex);
}

// Mirrors _NextSubLevel, but wraps to the very last board: with levels of 3 and 2 boards, (1,0)
// goes back to (0,2) and (0,0) to (1,1).
std::string Game::_PreviousSubLevel() {
  currentSubLevelIndex = currentSubLevelIndex - 1;
  if (currentSubLevelIndex < 0) {
    currentLevelIndex = currentLevelIndex - 1;
    if (currentLevelIndex < 0) currentLevelIndex = LevelCount() - 1;
    currentSubLevelIndex = SubLevelCountOf(currentLevelIndex) - 1;
  }
  return SubLevelTemplate(currentLevelIndex, currentSubLevelIndex);
}

// Goes back to the first sub-level of the current level, not to the start of the board in play.
std::string Game::_RestartLevel() {
  currentSubLevelIndex = 0;
  return SubLevelTemplate(currentLevelIndex, 0);
}

// --- boards ----------------------------------------------------------------------------------

bool Game::BoardOpens(const std::string& templateName, bool canStay) {
  // Emptied first so that refusedBoard_ holds the faults of the latest check alone.
  refusedBoard_.Clear();
  // An empty name is a fault of the catalogue walk, already reported: no board is made.
  if (templateName.empty() || !checkBoards) return true;
  if (board::CheckBoardTemplate(templateName, properties.get(), refusedBoard_)) return true;
  refusedBoard_.Report(engine::LogLevel::Error);
  ShowFaultNotice(scene(), "This board cannot be opened", refusedBoard_,
                  canStay ? "You stay on the board you were on. Tap to close."
                          : "Reinstall the game, or mend the board file (brigade-sim validate lists every fault).",
                  canStay);
  return false;
}

bool Game::MoveToBoard(const std::string& templateName) {
  // A board that opens a board again as it starts (its own start events calling a restart) would
  // go round for ever: the same board made again within its first frames is let through a few
  // times in a row, then left as it is.
  const bool quick = currentBoard_.get() && engine::clock().frameCount() - boardStartFrame <= kQuickRestartFrames;
  // One slower change of board sets the count back to 0. A refusal leaves boardStartFrame
  // untouched, so opening a board works again once enough frames have passed.
  quickRestarts_ = quick ? quickRestarts_ + 1 : 0;
  if (quickRestarts_ > kMaxQuickRestarts) {
    engine::log::Error("game: board \"" + templateName + "\" was opened again " + std::to_string(quickRestarts_) +
                       " times as it started; the board stays as it is");
    return false;
  }
  // Checked while the old board still stands: after a refusal the player keeps it, and the notice
  // can be dismissed only in that case.
  if (!BoardOpens(templateName, currentBoard_.get() != nullptr)) return false;
  DestroyCurrentLevel();
  CreateBoard(templateName);
  return true;
}

void Game::CreateBoard(const std::string& templateName) {
  lastResult = BoardResult::None;
  // A seed set for the next board wins and is used once; otherwise seedEachBoard draws one. The
  // final | 1u keeps the drawn seed from being 0, which here means that the generator is not
  // reseeded.
  boardSeed = nextBoardSeed != 0  ? nextBoardSeed
              : seedEachBoard     ? (static_cast<uint64_t>(random.Next()) << 32) | random.Next() | 1u
                                  : 0;
  nextBoardSeed = 0;
  if (boardSeed != 0) random.Seed(boardSeed);
  boardStartTime = engine::clock().timePrecise();
  boardStartFrame = engine::clock().frameCount();
  // The balance from which AddCoins measures the ceiling. MoveToBoard destroys the old board
  // first, so coins collected on leaving it are not counted to the new one.
  boardStartCoins = Coins();
  // rfind with position 0 tests for the prefix only; a name without the folder in front is kept
  // whole.
  boardName = templateName.rfind(kLevelsFolder, 0) == 0 ? templateName.substr(std::string(kLevelsFolder).size()) : templateName;
  // The board's first frame runs at the normal pace whatever screen opened it (a result panel
  // stops the clock), so that it plays alike wherever it is opened.
  engine::clock().SetTimeScale(1);
  // Cleared before the early returns below, so that a board that fails to be created leaves no
  // reference to the previous one.
  currentBoard_.reset();
  currentLevel.reset();
  if (templateName.empty()) return;  // already reported by the walk
  engine::GameObject* board = engine::TemplateLibrary::Get().Instantiate(scene(), templateName, nullptr);
  if (!board) {
    engine::log::Error("game: board template \"" + templateName + "\" could not be created");
    return;
  }
  board->transform().SetPosition(glm::vec3(0.0f));
  board->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  currentBoard_ = board;
  currentLevel = board->GetComponent<Level>();
}

// Coins and cooks are fetched while the level still exists; after the destruction there would be
// nothing left to collect them from.
void Game::DestroyCurrentLevel() {
  if (Level* level = engine::Ref<Level>(Level::current).get()) {
    level->CollectAllCoins();
    // Cooks on their way belong to the pool, not to the board: back they go before it is freed.
    level->ReturnCooksToPool();
  }
  engine::GameObject* board = currentBoard_.get();
  // A level that was not made by CreateBoard has no currentBoard_, so its own object is destroyed
  // instead.
  if (!board && currentLevel) board = &currentLevel->gameObject();
  engine::Destroy(board);
}

void Game::SetAnalyticsLevelId() {
  // The day text counts from 0 and analytics from 1, as the player sees it: a saved 0 is sent as
  // level 1.
  if (Tarvo::AnalyticsManager* analytics = Tarvo::AnalyticsManager::Instance.get())
    analytics->levelID = DataManager::GetUILevelText() + 1;
}

// Three cases in order of precedence: the level tester's child level, a board played aside, then
// the catalogue. Only the last touches the indices, which are restored when the board is refused.
void Game::RestartLevel() {
  if (LevelTester* tester = LevelTester::current.get(); tester && tester->playChildLevel) {
    tester->InstantiateChildLevel();
    return;
  }
  if (!asideBoard_.empty()) {
    PlayAsideBoard(asideBoard_, asideTitle_);
    return;
  }
  const int32_t level = currentLevelIndex, subLevel = currentSubLevelIndex;
  if (!MoveToBoard(_RestartLevel())) {
    currentLevelIndex = level;
    currentSubLevelIndex = subLevel;
    return;
  }
  UpdateWalkBehind();
  if (!walkBehind_) {
    SetLevelIndex(currentLevelIndex);
    NoteBoardReached();
  }
  SetAnalyticsLevelId();
  CheckNewLevelSettings();
}

void Game::NextLevel(bool withReward, bool checkLastSublevel) {
  (void)withReward;
  (void)checkLastSublevel;
  if (!asideBoard_.empty()) {
    // Back to where the player was on the level list; nothing of the list moves.
    if (!MoveToBoard(SubLevelTemplate(currentLevelIndex, currentSubLevelIndex))) return;
    asideBoard_.clear();
    asideTitle_.clear();
    SetAnalyticsLevelId();
    CheckNewLevelSettings();
    return;
  }
  const int32_t level = currentLevelIndex, subLevel = currentSubLevelIndex;
  if (!MoveToBoard(_NextSubLevel())) {
    currentLevelIndex = level;
    currentSubLevelIndex = subLevel;
    return;
  }
  // UpdateWalkBehind may end the replay on this very step, so the earlier state is kept for the
  // decisions below.
  const bool wasBehind = walkBehind_;
  UpdateWalkBehind();
  if (!walkBehind_) {
    // Back from a replay on the furthest board: the day counter counted it when it was first reached.
    const bool newGround = !wasBehind || BoardOrder(currentLevelIndex, currentSubLevelIndex) > furthestBoard;
    // Coming back from a replay does not lower the saved level. In the ordinary walk it is always
    // written, also when the catalogue loops back to an earlier level.
    if (!wasBehind || currentLevelIndex >= LevelIndex()) SetLevelIndex(currentLevelIndex);
    if (newGround) DataManager::SetUILevelText(DataManager::GetUILevelText() + 1);
    NoteBoardReached();
  }
  SetAnalyticsLevelId();
  CheckNewLevelSettings();
}

void Game::PrevLevel() {
  const int32_t level = currentLevelIndex, subLevel = currentSubLevelIndex;
  // Only the indices need restoring, as nothing has been saved at this point.
  if (!MoveToBoard(_PreviousSubLevel())) {
    currentLevelIndex = level;
    currentSubLevelIndex = subLevel;
    return;
  }
  walkBehind_ = false;  // the debug panel's step back is the player's own choice of place
  asideBoard_.clear();
  asideTitle_.clear();
  SetLevelIndex(currentLevelIndex);
  DataManager::SetUILevelText(DataManager::GetUILevelText() - 1);
  SetAnalyticsLevelId();
  CheckNewLevelSettings();
}

// Numbers the boards through the whole catalogue from 0: with levels of 3, 2 and 4 boards, (2,1)
// is 1 + 3 + 2 = 6. An index outside gives -1, which callers use as "no such board".
int32_t Game::BoardOrder(int32_t level, int32_t subLevel) const {
  if (level < 0 || level >= LevelCount() || subLevel < 0 || subLevel >= SubLevelCountOf(level)) return -1;
  int32_t order = subLevel;
  for (int32_t l = 0; l < level; ++l) order += SubLevelCountOf(l);
  return order;
}

void Game::NoteBoardReached() {
  const int32_t order = BoardOrder(currentLevelIndex, currentSubLevelIndex);
  // The record only grows; looping back or replaying an earlier board writes nothing.
  if (order <= furthestBoard) return;
  furthestBoard = order;
  DataManager::SaveInt(DataManager::kFurthestBoardKey, furthestBoard);
}

void Game::UpdateWalkBehind() {
  // Can end a replay but not begin one; PlayFromMap does that. The catalogue looping back to its
  // start is therefore not taken for a replay.
  if (walkBehind_) walkBehind_ = BoardOrder(currentLevelIndex, currentSubLevelIndex) < furthestBoard;
}

// Sets the indices only after the board has opened, so a refusal needs no restoring. An unknown
// place is turned away before SubLevelTemplate would log it as an error.
bool Game::PlayFromMap(int32_t level, int32_t subLevel) {
  const int32_t order = BoardOrder(level, subLevel);
  if (order < 0) return false;
  const std::string name = SubLevelTemplate(level, subLevel);
  if (!MoveToBoard(name)) return false;
  currentLevelIndex = level;
  currentSubLevelIndex = subLevel;
  walkBehind_ = order < furthestBoard;
  if (!walkBehind_) {
    // Choosing an earlier board on the map does not lower the saved level.
    if (currentLevelIndex >= LevelIndex()) SetLevelIndex(currentLevelIndex);
    NoteBoardReached();
  }
  asideBoard_.clear();
  asideTitle_.clear();
  menu_calls::CloseWelcomeCard(scene());
  SetAnalyticsLevelId();
  CheckNewLevelSettings();
  return true;
}

bool Game::PlayAsideBoard(const std::string& subLevelName, const std::string& title) {
  if (!MoveToBoard(kLevelsFolder + subLevelName)) return false;
  // RestartLevel passes these two members in by reference, so clearing them before the assignment
  // would empty the arguments as well.
  asideBoard_ = subLevelName;
  asideTitle_ = title;
  menu_calls::CloseWelcomeCard(scene());
  state = GameState::play;
  // The board stands outside the level list, so the HUD is told of a single sub-level, the first,
  // instead of the player's place in the list.
  menu_calls::RefreshHud(DataManager::GetUILevelText(), 1, 0);
  menu_calls::SetHudTitle(title);
  return true;
}

// Opens a board by name without moving the level indices or saving progress. Unlike PlayAsideBoard
// it leaves no aside name, so NextLevel walks on from the current indices and AddCoins sets no
// ceiling.
bool Game::PlayBoard(const std::string& subLevelName) {
  if (!MoveToBoard(kLevelsFolder + subLevelName)) return false;
  asideBoard_.clear();
  asideTitle_.clear();
  menu_calls::CloseWelcomeCard(scene());
  CheckNewLevelSettings();
  return true;
}

void Game::CheckNewLevelSettings() {
  // Lifts the pause left by a win or loss; without this the new board could not be won or lost.
  state = GameState::play;
  menu_calls::RefreshHud(DataManager::GetUILevelText(), CurrentSubLevelsCount(), currentSubLevelIndex);
}

// --- win and loss ----------------------------------------------------------------------------

void Game::GameWin() {
  if (state == GameState::pause) return;
  // Set at once, though the clock runs on until the routine ends, so that a loss or second win
  // during the delay is ignored.
  state = GameState::pause;
  lastResult = BoardResult::Won;
  resultFrame = engine::clock().frameCount();
  if (Level* level = engine::Ref<Level>(Level::current).get()) level->CollectAllCoins();
  StartRoutine(ShowCompletedAfterDelay());
}

engine::Routine Game::ShowCompletedAfterDelay() {
  // Real time: the board keeps moving during this second, but takes no input.
  const engine::ObjectId won = currentBoard_ ? currentBoard_->id() : engine::ObjectId{};
  co_await engine::WaitSecondsRealtime(1.0f);
  // Another board opened in that second (the day map, a tool): the panel was for the one gone.
  if (!currentBoard_ || currentBoard_->id() != won || lastResult != BoardResult::Won) co_return;
  // A watched run ends on its board: the watcher leaves when they like.
  if (!BoardWatched()) {
    menu_calls::ShowCompletedPanel();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(SoundEffectsEnum::Win);
  }
  engine::clock().SetTimeScale(0);
  Pause();
}

// Unlike a win, a loss shows its panel and stops the clock in the same call, without a delay.
void Game::GameFail() {
  if (state == GameState::pause) return;
  if (Level* level = engine::Ref<Level>(Level::current).get()) level->CollectAllCoins();
  state = GameState::pause;
  lastResult = BoardResult::Lost;
  resultFrame = engine::clock().frameCount();
  if (!BoardWatched()) {
    menu_calls::ShowFailedPanel();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(SoundEffectsEnum::Lose);
  }
  engine::clock().SetTimeScale(0);
  Pause();
}

// Only halts the game and offers the card: lastResult is left alone, as nothing is decided yet.
// ContinueAfterTimeOut is the way back into play.
void Game::PreGameFail() {
  if (state == GameState::pause) return;
  state = GameState::pause;
  // The customers wait with the clock: at any speed nothing is served or lost under the card.
  engine::clock().SetTimeScale(0);
  menu_calls::ShowTimesUpPanel();
}

void Game::ContinueAfterTimeOut() {
  Level* level = Level::current.get();
  // Play resumes only on a live level with hearts left and not after a win; a loss on record is
  // taken back to None just below.
  if (!level || level->currentHeartsCount <= 0 || lastResult == BoardResult::Won) return;
  lastResult = BoardResult::None;
  menu_calls::HideResultPanels();
  Play();
}
