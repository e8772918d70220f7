// Content hashing with std::filesystem; the build identity from the compiler's own macros.
#include "game/record/content_version.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/text_file.h"
#include "engine/core/word_reader.h"
#include "game/record/state_hash.h"

namespace {

// Bump when a change to the game makes old recordings play differently.
constexpr const char* kRulesVersion = "brigade-rules-1";
// The file of a packed content folder that names the version of the content it was packed from.
constexpr const char* kPackedFrom = "packed_from.txt";

void Mix(uint64_t& h, const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    h ^= static_cast<unsigned char>(data[i]);
    h *= 1099511628211ull;
  }
}

}  // namespace

std::string ContentVersion(const std::string& contentRoot) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(contentRoot, ec)) return "missing";
  // A packed folder (the browser build's, web/pack_content.py) names its source's version.
  if (const std::optional<std::string> packed = engine::ReadFile(fs::path(contentRoot) / kPackedFrom)) {
    std::string version;  // its first word
    if (engine::WordReader(*packed).Next(version) && version.size() == 16) return version;
  }
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(contentRoot, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // What the browser build leaves out of its package (apps/web/CMakeLists.txt).
    const std::string rel = fs::relative(it->path(), contentRoot, ec).generic_string();
    if (rel.rfind("scripts/", 0) == 0 || it->path().extension() == ".md") continue;
    files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  uint64_t h = 1469598103934665603ull;
  for (const fs::path& file : files) {
    const std::string rel = fs::relative(file, contentRoot, ec).generic_string();
    Mix(h, rel.data(), rel.size() + 1);
    const std::string bytes = engine::ReadFile(file).value_or(std::string());
    Mix(h, bytes.data(), bytes.size());
  }
  return HashText(h);
}

bool SameRules(const std::string& identity) {
  const std::string rules = kRulesVersion;
  return identity.compare(0, rules.size(), rules) == 0 && (identity.size() == rules.size() || identity[rules.size()] == '_');
}

std::string BuildIdentity() {
  std::string id = kRulesVersion;
#if defined(__clang__)
  id += " clang-" __clang_version__;
#elif defined(__GNUC__)
  id += " gcc-" __VERSION__;
#endif
#ifdef NDEBUG
  id += " release";
#else
  id += " debug";
#endif
  for (char& c : id) {
    if (c == ' ' || c == '\n') c = '_';
  }
  return id;
}
