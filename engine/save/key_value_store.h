// The persistent key-value store: named 32-bit integers and strings kept between runs.
// One value per key: writing an integer replaces a string under the same key and the reverse.
// Implementations: MemoryStore (tests, simulator), SqliteStore (desktop); a browser one joins later.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class KeyValueStore {
 public:
  KeyValueStore() = default;
  virtual ~KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The integer under key; fallback when the key is missing or holds a string.
  [[nodiscard]] virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
  // Stores an integer under key, replacing whatever was there. Durable once it returns.
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  // The string under key; fallback when the key is missing or holds an integer.
  [[nodiscard]] virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  // Stores a string (any bytes, NULs included) under key, replacing whatever was there.
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  // True when key holds a value of either kind.
  [[nodiscard]] virtual bool HasKey(const std::string& key) const = 0;
  // Removes key and its value; a missing key is not an error.
  virtual void DeleteKey(const std::string& key) = 0;
  // Removes every key.
  virtual void DeleteAll() = 0;
};

}  // namespace engine
