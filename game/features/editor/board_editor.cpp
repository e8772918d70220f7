// BoardEditor (see board_editor.h): opening and closing, the board being made and its checks,
// the edits the buttons make, and trying, proving and sharing the board.
#include "game/features/editor/board_editor.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "game/board/level.h"
#include "game/boardlink/board_export.h"
#include "game/boardlink/linked_board.h"
#include "game/config/properties.h"
#include "game/features/editor/player_boards.h"
#include "game/flow/proof_hooks.h"
#include "game/flow/balance_aside.h"
#include "game/flow/data_manager.h"
#include "game/flow/feature_hooks.h"
#include "game/flow/game.h"
#include "game/flow/game_services.h"
#include "game/flow/game_state.h"
#include "game/ui/menu_manager.h"
#include "game/ui/press_owner.h"

namespace {

// The name a made board carries inside its template and link.
constexpr const char* kBoardName = "Made";
// What the HUD says while a made board is tried.
constexpr const char* kTryTitle = "Your board";


// A check's fault as the player reads it: the field it names in the editor's words (the message
// stays the checker's own, so it matches what `brigade-sim validate` says of the same board).
std::string PlayerWords(const std::string& fault) {
  // "Level: no chain of the board's stations can make dish 1 ('Fries'): dish Fries: no free plate
  // station" reads "Nothing here can make Fries: no free plate station".
  const size_t chain = fault.find("no chain of the board's stations can make dish");
  const size_t named = fault.find("('", chain), closed = fault.find("'): ", named);
  if (chain != std::string::npos && named != std::string::npos && closed != std::string::npos) {
    const std::string dish = fault.substr(named + 2, closed - named - 2);
    std::string why = fault.substr(closed + 4);
    if (why.rfind("dish " + dish + ": ", 0) == 0) why = why.substr(dish.size() + 7);
    return "Nothing here can make " + dish + ": " + why;
  }
  static const std::pair<const char*, const char*> kFields[] = {
      {"Level.possibleOrderIndexes", "Dishes"}, {"Level.forcedOrderIndexes", "First orders"},
      {"Level.customerCount", "Guests"},         {"Level.timeLimit", "Clock"},
      {"Elements.tablesHolder", "Tables"},       {"NodeController.startPower", "Power"},
      {"NodeController.productIndex", "Kind"},   {"NodeController.type", "Kind"}};
  for (const auto& [field, words] : kFields) {
    const size_t at = fault.find(field);
    if (at != std::string::npos) return words + fault.substr(at + std::string(field).size());
  }
  return fault;
}

}  // namespace

void BoardEditor::VisitFields(engine::FieldVisitor&) {}

const NodesScriptable* BoardEditor::Catalogue() { return Game::properties ? &Game::properties->nodes : nullptr; }

void BoardEditor::Awake() { FeatureRegistry::Enter(*this); }

void BoardEditor::Start() {
  // A game closed while a board of the player's was tried gives the balance back now.
  EndTry();
}

void BoardEditor::OnDestroy() {
  FeatureRegistry::Leave(*this);
}

bool BoardEditor::isOpen() const { return page_ && canvas_ && canvas_->activeSelf(); }

void BoardEditor::Open() {
  if (isOpen() || proving_) return;
  if (const auto& closeMap = LiveFeatureHooks().closeDayMap) closeMap();
  MenuManager::DisableAllMenus();
  if (!loaded_) LoadDraft();
  if (!canvas_) BuildScreen();
  if (!canvas_) return;
  // The map or the settings it was opened from paused the game: back on the board, a board
  // still in play goes on.
  resumeOnClose_ = !Game::Instance || Game::Instance->lastResult == BoardResult::None;
  Game::Pause();
  canvas_->SetActive(true);
  if (tryBar_) tryBar_->SetActive(false);
  HideBoards();
  RefreshAll();
  if (!loadNote_.empty()) Say(loadNote_, true);
  else SayState();
  loadNote_.clear();
}

void BoardEditor::Close() {
  if (!isOpen()) return;
  canvas_->SetActive(false);
  dragging_ = 0;
  pressedEntry_ = -1;
  if (resumeOnClose_) Game::Play();
  resumeOnClose_ = false;
}

// --- the board being made ----------------------------------------------------------------------

void BoardEditor::LoadDraft() {
  loaded_ = true;
  engine::DataErrors errors;
  const nlohmann::json* base = engine::TemplateLibrary::Get().Load(kBaseBoard, errors);
  if (!base) {
    for (const std::string& line : errors.lines()) engine::log::Warning("editor: " + line);
    base_ = nlohmann::json::object();
  } else {
    base_ = *base;
  }
  palette_ = Catalogue() ? editor::BuildPalette(*Catalogue()) : std::vector<editor::PaletteGroup>{};
  engine::KeyValueStore& store = DataManager::store();
  const std::string kept = store.GetString(kDraftKey, "");
  draft_ = editor::BoardDraft::FromTemplate(base_);
  if (!kept.empty()) {
    std::string why;
    if (auto link = boardlink::ReadBoardLink(kept, why)) {
      draft_ = editor::BoardDraft::FromTemplate(link->board);
      boardName_ = store.GetString(kDraftNameKey, "");
    } else {
      // Kept aside, never dropped: a later game may read it.
      store.SetString(kDamagedDraftKey, kept);
      loadNote_ = "Your last board could not be read, so a new one is started";
      engine::log::Warning("editor: the kept board is damaged (" + why + "); kept under " + kDamagedDraftKey);
    }
  }
  faults_ = editor::CheckDraft(draft_, base_, Game::properties.get());
  selected_ = 0;
}

nlohmann::json BoardEditor::Template(const std::string& name) const { return draft_.ToTemplate(base_, name); }

void BoardEditor::SaveDraft() {
  boardlink::BoardLink link;
  link.board = Template(kBoardName);
  DataManager::store().SetString(kDraftKey, boardlink::WriteBoardLink(link));
  DataManager::store().SetString(kDraftNameKey, boardName_);
}

void BoardEditor::Changed() {
  faults_ = editor::CheckDraft(draft_, base_, Game::properties.get());
  if (selected_ != 0 && !draft_.Find(selected_)) selected_ = 0;
  SaveDraft();
  RefreshAll();
  SayState();
}

void BoardEditor::SayState() {
  if (faults_.ok()) {
    Say(proved() ? "Proved, and ready to share" : "No faults: try it, prove it, share it");
    return;
  }
  size_t count = 0;
  for (const auto& [id, lines] : faults_.byElement) count += lines.size();
  const auto& [id, lines] = *faults_.byElement.begin();
  const editor::DraftElement* e = draft_.Find(id);
  Say((count == 1 ? std::string() : std::to_string(count) + " faults. ") + (e ? e->name + ": " : std::string()) +
          PlayerWords(lines.front()),
      true);
}

bool BoardEditor::proved() const { return proof_ && provedTemplate_ == Template(kBoardName).dump(); }

bool BoardEditor::Shareable() {
  if (faults_.ok()) return true;
  const auto& [id, lines] = *faults_.byElement.begin();
  const editor::DraftElement* e = draft_.Find(id);
  Say("Mend this first: " + (e ? e->name + ": " : std::string()) + PlayerWords(lines.front()), true);
  if (e) Select(id);
  return false;
}

// --- edits ---------------------------------------------------------------------------------------

void BoardEditor::Undo() {
  if (draft_.Undo()) Changed();
}

void BoardEditor::Redo() {
  if (draft_.Redo()) Changed();
}

void BoardEditor::NewBoard() {
  draft_ = editor::BoardDraft::FromTemplate(base_);
  boardName_.clear();
  selected_ = 0;
  proof_.reset();
  HideBoards();
  Changed();
  Say("A new board, started from a small kitchen");
}

void BoardEditor::Select(int id) {
  selected_ = draft_.Find(id) ? id : 0;
  RefreshMarkers();
  RefreshPicked();
}

int BoardEditor::PlaceEntry(size_t group, size_t entry) {
  return PlaceEntryAt(group, entry, FreeSquareNear({0.0f, 0.0f}));
}

int BoardEditor::PlaceEntryAt(size_t group, size_t entry, glm::vec2 boardPoint) {
  if (group >= palette_.size() || entry >= palette_[group].entries.size()) return 0;
  if (draft_.elements().size() >= kMaxElements) {
    Say("The kitchen is full: " + std::to_string(kMaxElements) + " things at most", true);
    return 0;
  }
  editor::DraftElement element = palette_[group].entries[entry].element;
  element.position = ClampToView(boardPoint);
  const int id = draft_.Place(element);
  selected_ = id;
  popped_ = id;
  Changed();
  return id;
}

void BoardEditor::ToggleStartActive() {
  const editor::DraftElement* e = draft_.Find(selected_);
  if (!e || e->kind != editor::ElementKind::Station) return;
  if (draft_.SetStart(selected_, !e->startActive, e->startPower)) Changed();
}

void BoardEditor::ChangePower(int by) {
  const editor::DraftElement* e = draft_.Find(selected_);
  const NodesScriptable* catalogue = Catalogue();
  if (!e || !catalogue || e->kind != editor::ElementKind::Station) return;
  const Node* node = catalogue->Get(e->type, e->productIndex);
  const int highest = std::max(1, node ? node->maxPower : 1);
  const int power = std::clamp(e->startPower + by, 1, highest);
  if (power == e->startPower) {
    Say(power == highest ? "This station's power goes no higher" : "Power starts at 1", true);
    return;
  }
  if (draft_.SetStart(selected_, e->startActive, power)) Changed();
}

void BoardEditor::TurnObstacle() {
  const editor::DraftElement* e = draft_.Find(selected_);
  if (!e || e->kind != editor::ElementKind::Obstacle) return;
  if (!draft_.SetTurn(selected_, std::fmod(e->turn + 90.0f, 360.0f))) return;
  Changed();
}

void BoardEditor::RemoveSelected() {
  if (selected_ != 0 && draft_.Remove(selected_)) {
    selected_ = 0;
    Changed();
  }
}

void BoardEditor::ChangeCustomers(int by) {
  editor::DraftLevel level = draft_.level();
  level.customerCount = std::clamp(level.customerCount + by, kMinCustomers, kMaxCustomers);
  if (level == draft_.level()) return;
  draft_.SetLevel(level);
  Changed();
}

void BoardEditor::ChangeClock(int by) {
  editor::DraftLevel level = draft_.level();
  const int steps = static_cast<int>(std::size(kClockSteps));
  int at = 0;
  for (int i = 0; i < steps; ++i)
    if (kClockSteps[i] <= level.timeLimit + 0.01f) at = i;
  at = std::clamp(at + by, 0, steps - 1);
  level.timeLimit = kClockSteps[at];
  if (level == draft_.level()) return;
  draft_.SetLevel(level);
  Changed();
}

void BoardEditor::CycleDish(int food) {
  editor::DraftLevel level = draft_.level();
  auto& possible = level.possibleOrderIndexes;
  auto& forced = level.forcedOrderIndexes;
  const auto inPossible = std::find(possible.begin(), possible.end(), food);
  const auto inForced = std::find(forced.begin(), forced.end(), food);
  // Offered, then also one of the first orders (later guests still draw it), then taken off.
  if (inForced != forced.end()) {
    forced.erase(std::remove(forced.begin(), forced.end(), food), forced.end());
    possible.erase(std::remove(possible.begin(), possible.end(), food), possible.end());
  } else if (inPossible != possible.end()) {
    forced.push_back(food);
  } else {
    possible.push_back(food);
  }
  draft_.SetLevel(level);
  Changed();
}

// --- try, prove, share ---------------------------------------------------------------------------

bool BoardEditor::HoldForPlay() {
  if (!Shareable()) return false;
  nlohmann::json board = Template(boardlink::kLinkedBoard);
  engine::DataErrors errors;
  if (!boardlink::CheckBoardJson(board, Game::properties.get(), errors)) {
    Say("This board cannot be played: " + (errors.lines().empty() ? std::string() : errors.lines().front()), true);
    return false;
  }
  engine::TemplateLibrary::Get().Put(std::string(Game::kLevelsFolder) + boardlink::kLinkedBoard, std::move(board));
  return true;
}

void BoardEditor::TryIt() {
  Game* game = Game::Instance.get();
  if (!game || !HoldForPlay()) return;
  canvas_->SetActive(false);
  resumeOnClose_ = false;
  // The coins lying on the player's board are theirs before the board goes.
  if (Level* level = Level::current.get()) level->CollectAllCoins();
  BalanceAside(kTryCoinsKey).Keep(*game);
  if (!game->PlayAsideBoard(boardlink::kLinkedBoard, kTryTitle)) {
    EndTry();
    canvas_->SetActive(true);
    Say("This board cannot be played", true);
    return;
  }
  Game::Play();
  trying_ = true;
  tryEnded_ = false;
  if (tryBar_) tryBar_->SetActive(true);
}

void BoardEditor::ReturnToGame() {
  Game* game = Game::Instance.get();
  MenuManager::DisableAllMenus();
  if (game && game->asideBoard() == boardlink::kLinkedBoard) game->NextLevel(false, false);
  engine::clock().SetTimeScale(1.0f);
}

void BoardEditor::EndTry() {
  trying_ = false;
  if (tryBar_) tryBar_->SetActive(false);
  BalanceAside(kTryCoinsKey).GiveBack(Game::Instance.get());
}

void BoardEditor::UpdateTrying() {
  if (!trying_) return;
  const Game* game = Game::Instance.get();
  if (game && game->asideBoard() == boardlink::kLinkedBoard) {
    tryEnded_ = game->lastResult != BoardResult::None;
    return;
  }
  // The board was left: through its result panel's continue (back to the editor), or for
  // another board the player chose from the map or the daily kitchen (they stay there).
  EndTry();
  if (!tryEnded_) return;
  Open();
  Say("Back from trying your board");
}

void BoardEditor::Share() {
  if (!Shareable()) return;
  boardlink::BoardLink link;
  link.board = Template(kBoardName);
  if (proved()) link.proof = proof_;
  // A whole address with the board after it, which opens the game on the board for whoever
  // follows it: the page's own in the browser, elsewhere where the browser game is published.
  std::string address = GameServices::Get().sharing().PageAddress();
  if (address.empty() && Game::properties) address = Game::properties->shareAddress;
  sharedLink_ = address + boardlink::WriteBoardLink(link);
  std::string fault;
  editor::PlayerBoards boards(DataManager::store());
  if (boardName_.empty()) {
    std::string ignored;
    const size_t count = boards.List(ignored).size();
    boardName_ = "My board " + std::to_string(count + 1);
  }
  SaveDraft();
  const bool kept = boards.Save(boardName_, link, fault);
  const engine::LinkShared shared = GameServices::Get().sharing().ShareLink(sharedLink_, "A Brigade board");
  const bool copied = shared != engine::LinkShared::Failed;
  std::string said = shared == engine::LinkShared::SheetOpened ? "Link ready to send"
                     : copied                                   ? "Link copied"
                                                                : "The link could not be copied";
  said += kept ? " and \"" + boardName_ + "\" kept in your boards" : " (" + fault + ")";
  if (link.proof) said += ", with the bot's proof";
  Say(said, !copied || !kept);
}

void BoardEditor::ExportFile() {
  if (!Shareable()) return;
  // A board name as the content folder takes it: letters, digits and '_'.
  std::string name;
  for (char c : boardName_.empty() ? std::string("MyBoard") : boardName_)
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  if (!boardlink::IsBoardName(name)) name = "MyBoard";
  std::string where;
  const std::string text = boardlink::ExportBoardTemplate(Template(name), name);
  if (GameServices::Get().sharing().SaveFile(name + ".json", text, where))
    Say("Saved " + name + ".json in " + where + ": your board as a file, to keep or to pass on");
  else
    Say("The file could not be saved", true);
}

void BoardEditor::OpenSaved(size_t index) {
  editor::PlayerBoards boards(DataManager::store());
  std::string fault;
  const auto list = boards.List(fault);
  if (index >= list.size()) return;
  std::string why;
  auto link = boardlink::ReadBoardLink(list[index].link, why);
  if (!link) {
    Say("\"" + list[index].name + "\" could not be read: " + why, true);
    return;
  }
  draft_ = editor::BoardDraft::FromTemplate(link->board);
  boardName_ = list[index].name;
  proof_ = link->proof;
  provedTemplate_ = proof_ ? Template(kBoardName).dump() : std::string();
  selected_ = 0;
  HideBoards();
  Changed();
  Say("Editing \"" + boardName_ + "\"");
}

void BoardEditor::RemoveSaved(size_t index) {
  editor::PlayerBoards boards(DataManager::store());
  std::string fault;
  const auto list = boards.List(fault);
  if (index >= list.size()) return;
  boards.Remove(list[index].name);
  if (list[index].name == boardName_) boardName_.clear();
  RefreshBoardsList();
}

void BoardEditor::ProveIt() {
  const editor::ProofHooks& proof = editor::LiveProofHooks();
  if (!proof.start || !proof.running || !proof.report) {
    Say("The bot cannot prove boards in this build", true);
    return;
  }
  if (!HoldForPlay()) return;
  std::string why;
  canvas_->SetActive(false);
  resumeOnClose_ = false;
  if (!proof.start(boardlink::kLinkedBoard, why)) {
    canvas_->SetActive(true);
    Say(why.empty() ? "The bot cannot play this board" : why, true);
    return;
  }
  proving_ = true;
  provingTemplate_ = Template(kBoardName).dump();
}

void BoardEditor::UpdateProof() {
  const editor::ProofHooks& proof = editor::LiveProofHooks();
  if (!proving_ || !proof.running || proof.running()) return;
  proving_ = false;
  const LiveProofResult report = proof.report();
  Open();
  const auto percent = [](float f) { return std::to_string(static_cast<int>(std::lround(f * 100.0f))) + "%"; };
  if (report.finished && report.won) {
    proof_ = boardlink::BoardProof{report.meanMargin, report.minMargin};
    provedTemplate_ = provingTemplate_;
    Say("Proved: the bot won with " + percent(report.meanMargin) + " of the guests' patience to spare (" +
        percent(report.minMargin) + " at the least). Share it with the proof");
  } else if (report.stopped) {
    Say("The proof was stopped: the board is not proved", true);
  } else {
    const std::string how = report.reason == "hearts" ? "guests walked out"
                            : report.reason == "timer" ? "the clock ran out"
                                                       : "the board did not end";
    Say("The bot lost (" + how + ", " + std::to_string(report.served) + " of " + std::to_string(report.customers) +
            " served): give the guests an easier kitchen and prove it again",
        true);
  }
}

// The try bar shows while a made board is tried and nothing covers the board: its canvas lies
// over every panel's, so under the settings, the map or a result panel it would be drawn bright
// over their dim (and take no press there).
void BoardEditor::OfferTryBar() {
  if (!tryBar_) return;
  const bool offered = trying_ && !press_owner::OverlayShown(scene());
  if (tryBar_->activeSelf() != offered) tryBar_->SetActive(offered);
}

// Asked again after every Update: a panel shown by a later Update hides the bar before the frame
// is drawn.
void BoardEditor::LateUpdate() { OfferTryBar(); }

void BoardEditor::Update() {
  UpdateTrying();
  OfferTryBar();
  UpdateProof();
  if (!isOpen()) return;
  // A window resized or a phone turned: the plan is fitted again.
  if (planArea_ && planArea_->rect().size() != laidOut_) RefreshAll();
  HandlePointer();
}
