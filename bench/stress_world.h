// A board brought to a busy, steady state for measurements: the game scene on a content folder
// that overlays bench/boards/ on content/ (a temporary folder of links), the board started, lines
// laid from every cook station, the loss switched off, and coins kept on the floor.
// Header only: shared by the benchmark programs and `brigade-sim bench`.
// Relies on GameSession, Game::PlayBoard, Level, Line, CookPool, Coin and the template library.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/app/game_session.h"
#include "game/board/elements.h"
#include "game/board/level.h"
#include "game/board/line.h"
#include "game/board/node_controller.h"
#include "game/config/properties.h"
#include "game/flow/game.h"
#include "game/service/coin.h"
#include "game/service/customer.h"
#include "game/service/game_timer.h"
#include "game/stations/tower.h"
#include "game/workers/cook.h"
#include "game/workers/cook_pool.h"

namespace bench {

namespace fs = std::filesystem;

inline constexpr const char* kStressBoard = "Stress";
inline constexpr int kStressCoins = 20;

// The repository root: $BRIGADE_ROOT, else the first folder upwards from the working directory
// that holds content/Properties.json. Empty when none is found.
inline fs::path RepoRoot() {
  if (const char* env = std::getenv("BRIGADE_ROOT"); env && *env) return fs::path(env);
  std::error_code ec;
  for (fs::path p = fs::current_path(ec); !p.empty(); p = p.parent_path()) {
    if (fs::exists(p / "content" / "Properties.json", ec)) return p;
    if (p == p.root_path()) break;
  }
  return {};
}

// A temporary content folder: links to every entry of content/, with templates/_Levels/ holding
// the shipped boards and the benchmark's boards. Removed on destruction.
class ContentOverlay {
 public:
  ContentOverlay() {
    const fs::path root = RepoRoot();
    if (root.empty()) return;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "brigade-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    const fs::path content = root / "content";
    LinkEntries(content, dir_, "templates");
    fs::create_directories(dir_ / "templates", ec);
    LinkEntries(content / "templates", dir_ / "templates", "_Levels");
    fs::create_directories(dir_ / "templates" / "_Levels", ec);
    LinkEntries(content / "templates" / "_Levels", dir_ / "templates" / "_Levels", "");
    LinkEntries(root / "bench" / "boards" / "_Levels", dir_ / "templates" / "_Levels", "");
    ok_ = true;
  }
  ~ContentOverlay() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);  // removes the links, never their targets
  }
  ContentOverlay(const ContentOverlay&) = delete;
  ContentOverlay& operator=(const ContentOverlay&) = delete;

  [[nodiscard]] bool ok() const { return ok_; }
  [[nodiscard]] std::string path() const { return dir_.string(); }

  // Points the asset database and the template library at the overlay.
  void Use() const {
    engine::AssetDatabase::Get().SetContentRoot(path());
    engine::TemplateLibrary::Get().SetContentRoot(path());
  }

 private:
  static void LinkEntries(const fs::path& from, const fs::path& to, const std::string& except) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(from, ec)) {
      const std::string name = entry.path().filename().string();
      if (name == except) continue;
      fs::create_symlink(fs::absolute(entry.path(), ec), to / name, ec);
    }
  }

  fs::path dir_;
  bool ok_ = false;
};

// The shipped board with the most stations (templates/_Levels/ of content/), by name.
inline std::string LargestShippedBoard() {
  const fs::path levels = RepoRoot() / "content" / "templates" / "_Levels";
  std::string best;
  size_t bestCount = 0;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(levels, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t count = 0;
    for (size_t at = text.find("\"NodeController\""); at != std::string::npos; at = text.find("\"NodeController\"", at + 1))
      ++count;
    if (best.empty() || count > bestCount) {
      best = file.stem().string();
      bestCount = count;
    }
  }
  return best;
}

// What is moving on the board right now.
struct BoardLoad {
  int stations = 0, lines = 0, cooksInFlight = 0, customers = 0, coins = 0;
  size_t objects = 0;
};

// One board played in the game scene, held busy.
class StressWorld {
 public:
  // Builds the game scene on the overlay and starts board. stress: lay the stress lines, keep
  // kStressCoins coins on the floor and switch the loss and the timer off.
  StressWorld(const std::string& board, bool stress, uint64_t seed = 1) : stress_(stress) {
    overlay_.Use();
    session_ = std::make_unique<GameSession>(nullptr, seed);
    session_->Step(1);
    if (Game* game = session_->game()) game->PlayBoard(board);
    session_->Step(2);
    level_ = Level::current;
    if (!level_) return;
    if (stress_) {
      LayStressLines();
      KeepPlaying();
      TopUpCoins();
    }
  }
  ~StressWorld() {
    session_.reset();
    engine::AssetDatabase::Get().SetContentRoot("content");
    engine::TemplateLibrary::Get().SetContentRoot("content");
  }
  StressWorld(const StressWorld&) = delete;
  StressWorld& operator=(const StressWorld&) = delete;

  [[nodiscard]] bool ok() const { return overlay_.ok() && level_.get() != nullptr; }
  [[nodiscard]] GameSession& session() { return *session_; }
  [[nodiscard]] engine::Scene& scene() { return session_->scene(); }

  // One 60 Hz frame.
  void Step() { session_->Step(1); }

  // Between measured frames: the stress state is restored (coins, no loss). Creates objects.
  void Maintain() {
    if (!stress_) return;
    KeepPlaying();
    TopUpCoins();
  }

  [[nodiscard]] BoardLoad Load() const {
    BoardLoad load;
    load.objects = session_->scene().objectCount();
    Level* level = level_.get();
    if (!level) return load;
    load.stations = static_cast<int>(level->nodes.size());
    for (const auto& line : level->lines)
      if (line && line->sendingTower) ++load.lines;
    if (CookPool* pool = CookPool::Instance.get())
      for (Cook* cook : pool->cooks())
        if (cook->gameObject().activeInHierarchy() && cook->connectedLine) ++load.cooksInFlight;
    load.customers = static_cast<int>(level->customersInLine.size() + level->customersAtTable.size());
    load.coins = static_cast<int>(level->coins.size());
    return load;
  }

 private:
  // Lines as a player would lay them: every cook station to two ingredient stations, every
  // ingredient station to a tool and a plate, every tool to a plate.
  void LayStressLines() {
    Level& level = *level_.get();
    std::vector<NodeController*> cooks, ingredients, tools, plates;
    for (const auto& ref : level.nodes) {
      NodeController* node = ref.get();
      if (!node || !node->tower) continue;
      switch (node->type) {
        case NodeType::Cook: cooks.push_back(node); break;
        case NodeType::Ingredient: ingredients.push_back(node); break;
        case NodeType::Tool: tools.push_back(node); break;
        case NodeType::Plate: plates.push_back(node); break;
        default: break;
      }
    }
    if (ingredients.empty()) return;
    for (size_t i = 0; i < cooks.size(); ++i)
      for (size_t k = 0; k < 2; ++k) Connect(cooks[i], ingredients[(i + k * 5) % ingredients.size()]);
    for (size_t i = 0; i < ingredients.size(); ++i) {
      if (!tools.empty()) Connect(ingredients[i], tools[i % tools.size()]);
      if (!plates.empty()) Connect(ingredients[i], plates[i % plates.size()]);
    }
    for (size_t i = 0; i < tools.size() && !plates.empty(); ++i) Connect(tools[i], plates[i % plates.size()]);
    session_->Step(1);
  }

  void Connect(NodeController* from, NodeController* to) {
    Level& level = *level_.get();
    const std::string& prefab = Game::properties->splinePrefab.name;
    engine::GameObject* holder = level.elements && level.elements->linesHolder ? level.elements->linesHolder.get()
                                                                               : &level.gameObject();
    engine::GameObject* object = engine::TemplateLibrary::Get().Instantiate(scene(), prefab, holder);
    Line* line = object ? object->GetComponent<Line>() : nullptr;
    if (!line) return;
    const glm::vec3 a = from->transform().position(), b = to->transform().position();
    object->transform().SetPosition(a);
    line->SetPoints({a, b});
    line->Connect(from->tower.get(), to->tower.get());
    level.lines.push_back(line);
  }

  // No heart is lost for good and the sub-level's clock never runs out.
  void KeepPlaying() {
    if (Level* level = level_.get()) level->currentHeartsCount = 1 << 20;
    if (auto* timer = scene().FindObjectOfType<GameTimer>()) timer->timer = 1e6f;
  }

  void TopUpCoins() {
    Level* level = level_.get();
    if (!level || !Game::properties) return;
    const std::string coinPrefab = "Objects/Coin";
    while (static_cast<int>(level->coins.size()) < kStressCoins) {
      engine::GameObject* object = engine::TemplateLibrary::Get().Instantiate(scene(), coinPrefab, nullptr);
      Coin* coin = object ? object->GetComponent<Coin>() : nullptr;
      if (!coin) return;
      const size_t before = level->coins.size();
      coin->Set(1);
      if (level->coins.size() == before) return;  // no free spot: the coin collected itself
    }
  }

  ContentOverlay overlay_;
  std::unique_ptr<GameSession> session_;
  engine::Ref<Level> level_;
  bool stress_ = false;
};

}  // namespace bench
