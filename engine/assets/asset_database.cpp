// Asset files and their JSON cache.
#include "engine/assets/asset_database.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/json_parse.h"
#include "engine/core/text_file.h"

namespace engine {

namespace fs = std::filesystem;

// Finds JSON assets under one content root and keeps each parsed document in a cache shared by the
// whole process. Json answers from the cache, or else checks Exists, reads and parses the file and
// stores the result; the typed Load in the header builds its records on top of that. Failures are
// not stored, so a missing or broken file is tried and reported again at the next request.
// Changing the root empties the caches, because the same name may then mean another file.
AssetDatabase& AssetDatabase::Get() {
  static AssetDatabase db = [] {
    AssetDatabase d;
    const char* env = std::getenv("BRIGADE_CONTENT");
    d.root_ = env && *env ? env : "content";
    return d;
  }();
  return db;
}

void AssetDatabase::SetContentRoot(std::string root) {
  root_ = std::move(root);
  Clear();
}

// Pointers handed out by Json end here, as the cache is the only owner of the documents.
void AssetDatabase::Clear() {
  json_.clear();
  typed_.clear();
  loading_.clear();
}

bool AssetDatabase::Exists(const std::string& name) const {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  std::error_code ec;
  return fs::is_regular_file(PathOf(name), ec);
}

std::vector<std::string> AssetDatabase::List(const std::string& folder, bool recursive) const {
  std::vector<std::string> names;
  if (folder.find("..") != std::string::npos) return names;
  const fs::path base = folder.empty() ? fs::path(root_) : fs::path(root_) / folder;
  std::error_code ec;
  if (!fs::is_directory(base, ec)) return names;
  auto add = [&](const fs::directory_entry& entry) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") return;
    // With the root "content", "content/_Levels/Day1_1.json" becomes "_Levels/Day1_1", a name that
    // Json takes as it is.
    fs::path relative = entry.path().lexically_relative(root_);
    relative.replace_extension();
    names.push_back(relative.generic_string());
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(base, ec)) add(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(base, ec)) add(entry);
  }
  std::sort(names.begin(), names.end());
  return names;
}

const nlohmann::json* AssetDatabase::Json(const std::string& name, DataErrors& errors) {
  if (auto it = json_.find(name); it != json_.end()) return it->second.get();
  if (!Exists(name)) {
    errors.Add(PathOf(name), "(file)", "no asset named '" + name + "'");
    return nullptr;
  }
  // A file that cannot be read parses as empty text: reported as a syntax error in that file.
  const std::string text = ReadFile(PathOf(name)).value_or(std::string());
  std::optional<nlohmann::json> parsed = ParseJson(text, PathOf(name), errors);
  if (!parsed) return nullptr;
  auto stored = std::make_shared<nlohmann::json>(std::move(*parsed));
  json_[name] = stored;
  return stored.get();
}

}  // namespace engine
