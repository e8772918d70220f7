// Data assets by name: "Properties" is <content>/Properties.json, "Levels/Catalogue" is
// <content>/Levels/Catalogue.json. A record type T declares its fields with VisitFields; loading
// reads them through the field visitor, so every fault names the file and the field path.
// Assets are loaded once and shared read-only; names never leave the content folder.
// A record whose fields have faults is still returned (bad fields keep their defaults); only a
// missing or unparsable file gives null. Single-threaded, like the rest of the engine.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_refs.h"
#include "engine/assets/data_errors.h"
#include "engine/assets/json_fields.h"
#include "engine/assets/json_parse.h"

namespace engine {

class AssetDatabase {
 public:
  // The process-wide database (content root from BRIGADE_CONTENT or "content").
  static AssetDatabase& Get();
  void SetContentRoot(std::string root);
  [[nodiscard]] const std::string& contentRoot() const { return root_; }

  [[nodiscard]] std::string PathOf(const std::string& name) const { return root_ + "/" + name + ".json"; }
  // Whether the asset's file is there (names with ".." never are).
  [[nodiscard]] bool Exists(const std::string& name) const;
  // Names of the assets in a folder of the content root ("" for the root itself), sorted;
  // with recursive, those of its subfolders too ("_Levels/Day1_1"). Empty when there is no folder.
  [[nodiscard]] std::vector<std::string> List(const std::string& folder, bool recursive = false) const;
  // Parsed JSON of an asset (cached), or null with the fault reported.
  const nlohmann::json* Json(const std::string& name, DataErrors& errors);

  // The asset as a T (shared), or null when missing or unreadable; smaller faults are reported
  // and the record keeps its defaults for those fields.
  template <class T>
  std::shared_ptr<const T> Load(const std::string& name, DataErrors& errors) {
    const auto key = std::make_pair(std::type_index(typeid(T)), name);
    auto it = typed_.find(KeyOf(key));
    if (it != typed_.end()) return std::static_pointer_cast<const T>(it->second);
    if (loading_.count(name)) {
      errors.Add(PathOf(name), "(file)", "assets refer to each other in a loop");
      return nullptr;
    }
    const nlohmann::json* json = Json(name, errors);
    if (!json) return nullptr;
    loading_.insert(name);
    DataErrors* outer = currentErrors;
    currentErrors = &errors;
    auto record = ReadRecord<T>(*json, PathOf(name), errors);
    currentErrors = outer;
    loading_.erase(name);
    typed_[KeyOf(key)] = record;
    return record;
  }
  // The same, with faults written to the log.
  template <class T>
  std::shared_ptr<const T> Load(const std::string& name) {
    DataErrors errors;
    auto asset = Load<T>(name, errors);
    errors.Report();
    return asset;
  }

  // A record read from JSON text as if it were the file named file: not cached, not shared with
  // loads by name; null when the text is not JSON. Faults go to errors (fuzzing, tools).
  template <class T>
  std::shared_ptr<T> ReadText(std::string_view text, const std::string& file, DataErrors& errors) {
    std::optional<nlohmann::json> json = ParseJson(text, file, errors);
    if (!json) return nullptr;
    DataErrors* outer = currentErrors;
    currentErrors = &errors;
    auto record = ReadRecord<T>(*json, file, errors);
    currentErrors = outer;
    return record;
  }

  // The faults met while resolving references during the current load (AssetRef fields).
  DataErrors* currentErrors = nullptr;
  // Forgets every cached document and record (records already handed out stay valid).
  void Clear();

 private:
  template <class T>
  std::shared_ptr<T> ReadRecord(const nlohmann::json& json, const std::string& file, DataErrors& errors) {
    auto record = std::make_shared<T>();
    JsonFieldReader reader(json, file, "", noIds_, errors);
    record->VisitFields(reader);
    reader.ReportUnknown();
    return record;
  }
  static std::string KeyOf(const std::pair<std::type_index, std::string>& k) {
    return std::string(k.first.name()) + "|" + k.second;
  }
  std::string root_;
  std::unordered_map<std::string, std::shared_ptr<nlohmann::json>> json_;
  std::unordered_map<std::string, std::shared_ptr<const void>> typed_;
  std::unordered_set<std::string> loading_;
  TemplateIds noIds_;
};

// Reading an AssetRef field loads the named asset through the database.
template <class T>
void Visit(FieldVisitor& v, std::string_view name, AssetRef<T>& ref) {
  std::string before = ref.name;
  v.Value(name, ref.name);
  if (ref.name != before || (!ref.asset && !ref.name.empty())) {
    auto& db = AssetDatabase::Get();
    DataErrors local;
    DataErrors& errors = db.currentErrors ? *db.currentErrors : local;
    ref.asset = ref.name.empty() ? nullptr : db.Load<T>(ref.name, errors);
    if (!db.currentErrors) local.Report();
  }
}

}  // namespace engine
