// The browser's key-value store: every value lives in window.localStorage under "<prefix><key>",
// so a reload (or a new visit) finds the player's progress. Integers are kept as "i<decimal>",
// strings as "s" followed by their bytes one character each, so any bytes survive (NULs too).
// Relies on emscripten (EM_JS); browser builds only.
#pragma once

#include <memory>
#include <string>

#include "engine/save/key_value_store.h"

namespace engine {

class WebStore final : public KeyValueStore {
 public:
  // The store over localStorage keys starting with prefix; the caller owns the result. When the
  // page may not use localStorage (disabled, private mode refusing writes) the reason is logged
  // and a MemoryStore is returned: the game runs, and forgets at the next visit.
  [[nodiscard]] static std::unique_ptr<KeyValueStore> Open(const std::string& prefix = "brigade/");

  [[nodiscard]] int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  void SetInt(const std::string& key, int32_t value) override;
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetString(const std::string& key, const std::string& value) override;
  [[nodiscard]] bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  // Removes every key under this store's prefix; other pages' keys are left alone.
  void DeleteAll() override;

 private:
  explicit WebStore(std::string prefix) : prefix_(std::move(prefix)) {}
  // The raw stored text of key (type mark included); false when it is absent.
  bool Read(const std::string& key, std::string* raw) const;
  // Stores the raw text; a refused write (quota full) is logged once per key.
  void Write(const std::string& key, const std::string& raw);

  std::string prefix_;
};

}  // namespace engine
