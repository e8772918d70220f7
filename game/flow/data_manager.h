// Typed access to the persistent key-value store and the game's few named counters. The store
// is plugged in by the app (SqliteStore on desktop, a MemoryStore in tests and the simulator);
// without one an in-memory store is used. Records are saved as JSON text (nlohmann-json).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/json_parse.h"
#include "engine/core/log.h"
#include "engine/save/key_value_store.h"

class DataManager {
 public:
  // The store every read and write goes to; never null.
  static engine::KeyValueStore& store();
  // Uses store from now on (not owned; it must outlive its use). Null returns to the fallback.
  static void SetStore(engine::KeyValueStore* store);

  static int32_t LoadInt(const std::string& PrefsId, int32_t defaultValue);
  static void SaveInt(const std::string& PrefsId, int32_t value);

  // Writes the JSON text of data under PrefsId. T converts to nlohmann::json (to_json).
  template <class T>
  static void Save(const std::string& PrefsId, const T& data) {
    store().SetString(PrefsId, nlohmann::json(data).dump());
  }
  // The record saved under PrefsId, or a default T when the key is absent or empty. Text that
  // does not parse as a T is reported and gives the default T as well.
  template <class T>
  static T Load(const std::string& PrefsId) {
    const std::string text = store().GetString(PrefsId, "");
    if (text.empty()) return T{};
    std::string why;
    const auto record = engine::ParseRecord(text, &why);
    if (!record) {
      engine::log::Warning("save: key \"" + PrefsId + "\" does not hold a valid record: " + why);
      return T{};
    }
    try {
      return record->get<T>();
    } catch (const std::exception& e) {
      engine::log::Warning("save: key \"" + PrefsId + "\" does not hold a valid record: " + e.what());
      return T{};
    }
  }

  // True on the very first call of an install; every later call (any run) gives false.
  static bool IsFirstOpen();
  // The furthest board reached in the catalogue's play order (the day map's unlocked boards).
  static constexpr const char* kFurthestBoardKey = "progress_furthest";
  static void SetTutorialIndexComplate(int32_t index);
  static bool GetTutorialIndexComplate(int32_t index);
  // The running day counter (sub-levels advanced), shown as "Day " + value + 1.
  static void SetUILevelText(int32_t index);
  static int32_t GetUILevelText();
  // The largest day number index read back (a million days of play).
  static constexpr int32_t kMaxUILevelText = 1000000;
};
