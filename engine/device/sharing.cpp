// IsPlainFileName: the one rule for the names of files the game saves for the player.
#include "engine/device/sharing.h"

namespace engine {

bool IsPlainFileName(std::string_view name) {
  constexpr size_t kMaxChars = 80;
  if (name.empty() || name.size() > kMaxChars || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace engine
