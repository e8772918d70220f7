// Model parts read from template files, as the template library would build them: an object's
// matrix is its parent's times its own position, rotation and scale; a nested template's root
// takes the nesting entry's transform keys where it gives them.
#include "game/art/model_parts.h"

#include <string_view>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/json_fields.h"
#include "engine/scene/transform.h"
#include "engine/templates/template_library.h"
#include "engine/world/mesh_renderer.h"

namespace art {
namespace {

using nlohmann::json;

constexpr int kDeepestNesting = 16;

glm::vec3 Vec3(const json& node, const char* key, glm::vec3 otherwise) {
  const auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() != 3) return otherwise;
  glm::vec3 v;
  for (int i = 0; i < 3; ++i) v[i] = (*it)[static_cast<size_t>(i)].is_number() ? (*it)[static_cast<size_t>(i)].get<float>() : otherwise[i];
  return v;
}

// The key from the nesting entry when it gives it, else from the template's root.
const json& Pick(const json& entry, const json* root, const char* key) {
  return entry.contains(key) || !root ? entry : *root;
}

bool HasComponent(const json& node, std::string_view type) {
  if (const auto it = node.find("components"); it != node.end() && it->is_array())
    for (const json& c : *it)
      if (c.is_object() && c.value("type", "") == type) return true;
  return false;
}

bool IsEditingAid(const json& node) { return HasComponent(node, "Disabler"); }

// Someone who stands at a station on the board (a plate station's waiter) walks off about the
// kitchen: a figure is not the station's model.
bool IsFigure(const json& node) { return HasComponent(node, "CharacterMotion"); }

class Reader {
 public:
  Reader(std::vector<ModelPart>& out, engine::DataErrors& errors) : out_(out), errors_(errors) {}

  // One object of a template file: its own components and children, and those of the template
  // it nests. `root` is that nested template's root (null for a plain object).
  bool Object(const json& node, const json* root, const glm::mat4& parent, const std::string& file, int depth) {
    if (depth > kDeepestNesting) {
      errors_.Add(file, "template", "templates nested too deep");
      return false;
    }
    const json& activeFrom = Pick(node, root, "active");
    if (!activeFrom.value("active", true)) return true;
    if (IsEditingAid(node) || (root && IsEditingAid(*root))) return true;
    if (IsFigure(node) || (root && IsFigure(*root))) return true;
    const glm::vec3 position = Vec3(Pick(node, root, "position"), "position", glm::vec3(0.0f));
    const glm::vec3 rotation = Vec3(Pick(node, root, "rotation"), "rotation", glm::vec3(0.0f));
    const glm::vec3 scale = Vec3(Pick(node, root, "scale"), "scale", glm::vec3(1.0f));
    const glm::mat4 matrix = glm::translate(parent, position) *
                             glm::mat4_cast(engine::Transform::QuatFromEuler(rotation)) * glm::scale(glm::mat4(1.0f), scale);
    if (root && !Root(*root, matrix, rootFile_, depth)) return false;
    return Contents(node, matrix, file, depth);
  }

  // A template's root: a root that is itself another template with more parts
  // ("Towers/BowlTower" is the plate station with a bowl) has that template's parts first.
  bool Root(const json& root, const glm::mat4& matrix, const std::string& file, int depth) {
    if (const auto t = root.find("template"); t != root.end() && t->is_string()) {
      if (depth >= kDeepestNesting) {
        errors_.Add(file, "template", "templates nested too deep");
        return false;
      }
      const std::string name = t->get<std::string>();
      const json* inner = engine::TemplateLibrary::Get().Load(name, errors_);
      if (!inner || !Root(*inner, matrix, engine::TemplateLibrary::Get().PathOf(name), depth + 1)) return false;
    }
    return Contents(root, matrix, file, depth);
  }

  // An object's meshes and children (a nesting entry's own ones come after its template's).
  bool Contents(const json& node, const glm::mat4& matrix, const std::string& file, int depth) {
    if (const auto it = node.find("components"); it != node.end() && it->is_array())
      for (const json& c : *it) {
        if (!c.is_object() || c.value("type", "") != "MeshRenderer") continue;
        engine::MeshRenderer shape;
        const engine::TemplateIds ids;
        static const json kNoFields = json::object();
        const auto fields = c.find("fields");
        engine::JsonFieldReader reader(fields != c.end() ? *fields : kNoFields, file, "MeshRenderer", ids, errors_);
        shape.VisitFields(reader);
        out_.push_back({static_cast<engine::PrimitiveMesh>(shape.mesh),
                        glm::scale(glm::translate(matrix, shape.offset), shape.size), shape.color});
      }
    if (const auto it = node.find("children"); it != node.end() && it->is_array())
      for (const json& child : *it) {
        if (!child.is_object()) continue;
        if (const auto t = child.find("template"); t != child.end() && t->is_string()) {
          const std::string name = t->get<std::string>();
          const json* inner = engine::TemplateLibrary::Get().Load(name, errors_);
          if (!inner) return false;
          const std::string saved = rootFile_;
          rootFile_ = engine::TemplateLibrary::Get().PathOf(name);
          const bool ok = Object(child, inner, matrix, file, depth + 1);
          rootFile_ = saved;
          if (!ok) return false;
        } else if (!Object(child, nullptr, matrix, file, depth)) {
          return false;
        }
      }
    return true;
  }

 private:
  std::vector<ModelPart>& out_;
  engine::DataErrors& errors_;
  std::string rootFile_;
};

}  // namespace

bool LoadModelParts(const std::string& templateName, std::vector<ModelPart>& out, engine::DataErrors& errors) {
  out.clear();
  engine::TemplateLibrary& library = engine::TemplateLibrary::Get();
  const json* root = library.Load(templateName, errors);
  if (!root) return false;
  Reader reader(out, errors);
  // The root stands at the origin, whatever place the file gives it.
  return reader.Root(*root, glm::mat4(1.0f), library.PathOf(templateName), 0);
}

const std::vector<std::pair<std::string, std::string>>& ModelIcons() {
  static const std::vector<std::pair<std::string, std::string>> icons = {
      {"icons/knife", "Models/Knife"},     {"icons/pan", "Models/Pan"},         {"icons/pot", "Models/Pot"},
      {"icons/grill", "Models/Grill"},     {"icons/oven", "Models/Oven"},       {"icons/crate", "Obstacles/Crate"},
      {"icons/counter", "Obstacles/Counter"}, {"icons/wall", "Obstacles/Wall"}, {"crate", "Obstacles/Crate"},
      {"counter", "Obstacles/Counter"},    {"wall", "Obstacles/Wall"},
      {"icons/chef", "Towers/CookTower"},  {"icons/table", "Towers/TableTower"},
      {"icons/long_table", "Towers/LongTableTower"},
      {"icons/plate", "Towers/PlateTower"}, {"icons/bowl", "Towers/BowlTower"}, {"plate", "Towers/PlateTower"},
      {"bowl", "Towers/BowlTower"},
  };
  return icons;
}

const std::string* ModelIconOf(std::string_view templateName) {
  for (const auto& [icon, model] : ModelIcons())
    if (model == templateName) return &icon;
  return nullptr;
}

}  // namespace art
