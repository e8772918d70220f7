// Reading and writing component fields as JSON through the field visitor.
// Links between objects are written "@id", naming an object or component by the local id it has
// in the same template; {"$ref": [index, generation]} names a live object outside the tree.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"

namespace engine {

class DataErrors;

// A JSON number as a finite 32-bit float: false for text, and for numbers a float cannot hold.
bool ReadFiniteFloat(const nlohmann::json& n, float& out);

// Local ids of one template's objects and components.
using TemplateIds = std::unordered_map<std::string, Object*>;

class JsonFieldReader final : public FieldVisitor {
 public:
  // Reads from an object of fields; faults go to errors as "file: path.field: message".
  JsonFieldReader(const nlohmann::json& fields, std::string file, std::string path, const TemplateIds& ids,
                  DataErrors& errors);
  // Reports the keys that no field declared (call after VisitFields).
  void ReportUnknown();

  void Value(std::string_view name, bool& v) override;
  void Value(std::string_view name, int& v) override;
  void Value(std::string_view name, uint32_t& v) override;
  void Value(std::string_view name, float& v) override;
  void Value(std::string_view name, std::string& v) override;
  void Value(std::string_view name, glm::vec2& v) override;
  void Value(std::string_view name, glm::vec3& v) override;
  void Value(std::string_view name, glm::vec4& v) override;
  void EnumValue(std::string_view name, int& v, const std::vector<std::string_view>& names) override;
  void ObjectRef(std::string_view name, ObjectId& id, const RefTarget& target) override;
  bool BeginList(std::string_view name, size_t& count) override;
  void EndList() override;
  bool BeginStruct(std::string_view name) override;
  void EndStruct() override;

 private:
  struct Frame {
    const nlohmann::json* node;
    std::string path;
    bool list = false;
    size_t next = 0;
    std::vector<std::string> seen;
  };
  // The node for a field (or the next list element), or null when absent.
  const nlohmann::json* Take(std::string_view name, std::string& path);
  void Fault(const std::string& path, const std::string& message);
  void CheckUnknown(const Frame& f);
  template <int N>
  bool ReadFloats(std::string_view name, float* out);

  std::vector<Frame> stack_;
  std::string file_;
  const TemplateIds& ids_;
  DataErrors& errors_;
};

class JsonFieldWriter final : public FieldVisitor {
 public:
  // Writes fields into out; links to objects named in localIds are written "@id".
  JsonFieldWriter(nlohmann::json& out, const std::unordered_map<const Object*, std::string>& localIds);

  void Value(std::string_view name, bool& v) override { Put(name, v); }
  void Value(std::string_view name, int& v) override { Put(name, v); }
  void Value(std::string_view name, uint32_t& v) override { Put(name, v); }
  void Value(std::string_view name, float& v) override { Put(name, v); }
  void Value(std::string_view name, std::string& v) override { Put(name, v); }
  void Value(std::string_view name, glm::vec2& v) override { Put(name, nlohmann::json::array({v.x, v.y})); }
  void Value(std::string_view name, glm::vec3& v) override { Put(name, nlohmann::json::array({v.x, v.y, v.z})); }
  void Value(std::string_view name, glm::vec4& v) override {
    Put(name, nlohmann::json::array({v.x, v.y, v.z, v.w}));
  }
  void EnumValue(std::string_view name, int& v, const std::vector<std::string_view>& names) override;
  void ObjectRef(std::string_view name, ObjectId& id, const RefTarget& target) override;
  bool BeginList(std::string_view name, size_t& count) override;
  void EndList() override;
  bool BeginStruct(std::string_view name) override;
  void EndStruct() override;

 private:
  void Put(std::string_view name, nlohmann::json value);
  std::vector<nlohmann::json*> stack_;
  std::vector<std::string> names_;
  const std::unordered_map<const Object*, std::string>& localIds_;
};

}  // namespace engine
