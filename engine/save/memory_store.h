// A key-value store held in memory only: tests, the simulator without a save file.
// Values vanish with the object; otherwise it behaves exactly like the persistent stores.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/save/key_value_store.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
 public:
  [[nodiscard]] int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  void SetInt(const std::string& key, int32_t value) override;
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetString(const std::string& key, const std::string& value) override;
  [[nodiscard]] bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

 private:
  std::map<std::string, std::variant<int32_t, std::string>, std::less<>> values_;
};

}  // namespace engine
