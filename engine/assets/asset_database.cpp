// Asset files and their JSON cache.
#include "engine/assets/asset_database.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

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

void AssetDatabase::Clear() {
  json_.clear();
  typed_.clear();
  loading_.clear();
}

bool AssetDatabase::Exists(const std::string& name) const {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(name), ec);
}

const nlohmann::json* AssetDatabase::Json(const std::string& name, DataErrors& errors) {
  if (auto it = json_.find(name); it != json_.end()) return it->second.get();
  if (!Exists(name)) {
    errors.Add(PathOf(name), "(file)", "no asset named '" + name + "'");
    return nullptr;
  }
  std::ifstream in(PathOf(name));
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = nlohmann::json::parse(text.str(), nullptr, false, true);
  if (parsed.is_discarded()) {
    std::string where = "not valid JSON";
#if defined(__cpp_exceptions)
    try {
      auto ignored = nlohmann::json::parse(text.str(), nullptr, true, true);
      (void)ignored;
    } catch (const nlohmann::json::parse_error& e) {
      where = e.what();
    }
#endif
    errors.Add(PathOf(name), "(file)", where);
    return nullptr;
  }
  auto stored = std::make_shared<nlohmann::json>(std::move(parsed));
  json_[name] = stored;
  return stored.get();
}

}  // namespace engine
