// A board brought to a busy, steady state for measurements: the game scene on a content folder
// that overlays bench/boards/ on content/ (a temporary folder of links), the board started and
// held busy by StressPlay (game/app/stress_play.h).
// Header only: shared by the benchmark programs and `brigade-sim bench`.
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
#include "game/app/stress_play.h"

namespace bench {

namespace fs = std::filesystem;

inline constexpr const char* kStressBoard = ::kStressBoard;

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

using ::BoardLoad;

// One board played in the game scene on the overlay, held busy.
class StressWorld {
 public:
  // Builds the game scene on the overlay and starts board. stress: lay the stress lines, keep
  // StressPlay::kCoins coins on the floor and switch the loss and the timer off.
  StressWorld(const std::string& board, bool stress, uint64_t seed = 1) {
    overlay_.Use();
    session_ = std::make_unique<GameSession>(nullptr, seed);
    session_->Step(1);
    play_ = std::make_unique<StressPlay>(*session_);
    begun_ = play_->Begin(board, stress);
  }
  ~StressWorld() {
    play_.reset();
    session_.reset();
    engine::AssetDatabase::Get().SetContentRoot("content");
    engine::TemplateLibrary::Get().SetContentRoot("content");
  }
  StressWorld(const StressWorld&) = delete;
  StressWorld& operator=(const StressWorld&) = delete;

  [[nodiscard]] bool ok() const { return overlay_.ok() && begun_ && play_->level() != nullptr; }
  [[nodiscard]] GameSession& session() { return *session_; }
  [[nodiscard]] engine::Scene& scene() { return session_->scene(); }

  // One 60 Hz frame.
  void Step() { session_->Step(1); }
  // Between measured frames: the stress state is restored (coins, no loss). Creates objects.
  void Maintain() { play_->Maintain(); }
  [[nodiscard]] BoardLoad Load() const { return play_->Load(); }

 private:
  ContentOverlay overlay_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<StressPlay> play_;
  bool begun_ = false;
};

}  // namespace bench
