// MoveCorruptFileAside: a free numbered name, then renames of the file and its side files.
#include "engine/save/corrupt_file.h"

#include <cassert>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

bool NameTaken(const std::string& name) {
  std::error_code ec;
  if (std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found) return true;
  for (const char* suffix : kSideFileSuffixes) {
    if (std::filesystem::symlink_status(name + suffix, ec).type() != std::filesystem::file_type::not_found)
      return true;
  }
  return false;
}
}  // namespace

std::string MoveCorruptFileAside(const std::string& path, std::string* error) {
  assert(error != nullptr);
  std::string target;
  for (int n = 1;; ++n) {
    target = path + ".corrupt-" + std::to_string(n);
    if (!NameTaken(target)) break;
  }
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) {
    *error = ec.message();
    return "";
  }
  // Side files belong to the moved file; a missing one is the usual case, not an error.
  for (const char* suffix : kSideFileSuffixes) {
    const std::string side = path + suffix;
    if (std::filesystem::symlink_status(side, ec).type() == std::filesystem::file_type::not_found) continue;
    std::filesystem::rename(side, target + suffix, ec);
    if (ec) std::filesystem::remove(side, ec);
  }
  return target;
}

}  // namespace engine
