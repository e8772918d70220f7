// MemoryStore: one variant per key, so the last write decides the kind.
#include "engine/save/memory_store.h"

namespace engine {

// Reads search without inserting, so asking for a missing key leaves the map unchanged, and a
// value of the other kind yields the fallback rather than a conversion.
int32_t MemoryStore::GetInt(const std::string& key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int32_t* value = std::get_if<int32_t>(&it->second);
  return value ? *value : fallback;
}

// After SetString("a", "7"), SetInt("a", 7) discards the text, so GetString("a") then returns its
// fallback.
void MemoryStore::SetInt(const std::string& key, int32_t value) { values_[key] = value; }

std::string MemoryStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // get_if gives null on a kind mismatch, where std::get would throw.
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : fallback;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

bool MemoryStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

// Erasing by key does nothing when the key is absent.
void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryStore::DeleteAll() { values_.clear(); }

}  // namespace engine
