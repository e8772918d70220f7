// Building object trees from template JSON, in two passes: first every object and component
// (so that local ids exist), then every component's fields (so that links resolve).
#include "engine/templates/template_library.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/templates/component_registry.h"
#include "engine/assets/json_fields.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr int kMaxNesting = 16;  // a template that includes itself ends here with a fault

struct PendingFields {
  Component* component;
  const json* fields;
  std::string file;
  std::string path;
  std::shared_ptr<TemplateIds> ids;
};

struct Builder {
  TemplateLibrary& library;
  Scene& scene;
  DataErrors& errors;
  std::vector<PendingFields> pending;
  std::vector<std::shared_ptr<json>> keepAlive;

  bool ReadVec3(const json& node, const char* key, const std::string& file, const std::string& path, glm::vec3& out) {
    auto it = node.find(key);
    if (it == node.end()) return false;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
      errors.Add(file, path + key, "expected a list of 3 numbers");
      return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    return true;
  }

  // Name, tag, layer, activity and placement: shared by plain entries and template instances.
  void ApplyObjectFields(GameObject& o, const json& node, const std::string& file, const std::string& path) {
    if (auto it = node.find("name"); it != node.end()) {
      if (it->is_string()) o.name = it->get<std::string>();
      else errors.Add(file, path + "name", "expected a string");
    }
    if (auto it = node.find("tag"); it != node.end()) {
      if (it->is_string()) o.tag = it->get<std::string>();
      else errors.Add(file, path + "tag", "expected a string");
    }
    if (auto it = node.find("layer"); it != node.end()) {
      if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() <= 31) o.layer = it->get<int>();
      else errors.Add(file, path + "layer", "expected a layer number 0..31");
    }
    if (auto it = node.find("active"); it != node.end()) {
      if (it->is_boolean()) o.SetActive(it->get<bool>());
      else errors.Add(file, path + "active", "expected true or false");
    }
    glm::vec3 v;
    if (ReadVec3(node, "position", file, path, v)) o.transform().SetLocalPosition(v);
    if (ReadVec3(node, "rotation", file, path, v)) o.transform().SetLocalEulerAngles(v);
    if (ReadVec3(node, "scale", file, path, v)) o.transform().SetLocalScale(v);
  }

  void CheckKeys(const json& node, const std::string& file, const std::string& path,
                 std::initializer_list<const char*> allowed) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (!it.key().empty() && it.key()[0] == '_') continue;
      if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }) == allowed.end())
        errors.Add(file, path + it.key(), "unknown key");
    }
  }

  GameObject* Build(const json& node, const std::string& file, const std::string& path, GameObject* parent,
                    const std::shared_ptr<TemplateIds>& ids, int depth) {
    if (!node.is_object()) {
      errors.Add(file, path.empty() ? "(root)" : path.substr(0, path.size() - 1), "expected an object");
      return nullptr;
    }
    if (depth > kMaxNesting) {
      errors.Add(file, path + "template", "templates nest too deep (does a template include itself?)");
      return nullptr;
    }
    if (auto t = node.find("template"); t != node.end()) return BuildInstance(node, *t, file, path, parent, ids, depth);

    CheckKeys(node, file, path,
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "id", "components", "children"});
    GameObject* o = scene.CreateObject("GameObject", parent);
    ApplyObjectFields(*o, node, file, path);
    RegisterId(node, o, *ids, file, path);

    if (auto cs = node.find("components"); cs != node.end()) {
      if (!cs->is_array()) {
        errors.Add(file, path + "components", "expected a list");
      } else {
        for (size_t i = 0; i < cs->size(); ++i) {
          const json& c = (*cs)[i];
          std::string cpath = path + "components[" + std::to_string(i) + "]";
          if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            errors.Add(file, cpath + ".type", "every component needs a \"type\" name");
            continue;
          }
          CheckKeys(c, file, cpath + ".", {"type", "id", "enabled", "fields"});
          std::string type = c["type"].get<std::string>();
          auto component = ComponentRegistry::Get().Create(type);
          if (!component) {
            errors.Add(file, cpath + ".type", "unknown component '" + type + "'");
            continue;
          }
          Component* raw = o->AddComponent(std::move(component));
          if (auto e = c.find("enabled"); e != c.end() && e->is_boolean()) raw->SetEnabled(e->get<bool>());
          RegisterId(c, raw, *ids, file, cpath + ".");
          if (auto f = c.find("fields"); f != c.end()) {
            if (f->is_object()) pending.push_back({raw, &*f, file, cpath + ".fields", ids});
            else errors.Add(file, cpath + ".fields", "expected an object");
          }
        }
      }
    }
    BuildChildren(node, file, path, o, ids, depth);
    return o;
  }

  void BuildChildren(const json& node, const std::string& file, const std::string& path, GameObject* o,
                     const std::shared_ptr<TemplateIds>& ids, int depth) {
    auto ch = node.find("children");
    if (ch == node.end()) return;
    if (!ch->is_array()) {
      errors.Add(file, path + "children", "expected a list");
      return;
    }
    for (size_t i = 0; i < ch->size(); ++i)
      Build((*ch)[i], file, path + "children[" + std::to_string(i) + "].", o, ids, depth + 1);
  }

  void RegisterId(const json& node, Object* o, TemplateIds& ids, const std::string& file, const std::string& path) {
    auto it = node.find("id");
    if (it == node.end()) return;
    if (!it->is_string()) {
      errors.Add(file, path + "id", "expected a string");
      return;
    }
    if (!ids.emplace(it->get<std::string>(), o).second)
      errors.Add(file, path + "id", "the id '" + it->get<std::string>() + "' is used twice");
  }

  GameObject* BuildInstance(const json& node, const json& nameNode, const std::string& file, const std::string& path,
                            GameObject* parent, const std::shared_ptr<TemplateIds>& ids, int depth) {
    CheckKeys(node, file, path,
              {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "id", "fields", "children"});
    if (!nameNode.is_string()) {
      errors.Add(file, path + "template", "expected a template name");
      return nullptr;
    }
    std::string name = nameNode.get<std::string>();
    if (!library.Exists(name)) {
      errors.Add(file, path + "template", "no template named '" + name + "'");
      return nullptr;
    }
    const json* inner = library.Load(name, errors);
    if (!inner) return nullptr;
    auto innerIds = std::make_shared<TemplateIds>();
    GameObject* o = Build(*inner, library.PathOf(name), "", parent, innerIds, depth + 1);
    if (!o) return nullptr;
    ApplyObjectFields(*o, node, file, path);
    RegisterId(node, o, *ids, file, path);
    if (auto f = node.find("fields"); f != node.end()) {
      if (!f->is_object()) {
        errors.Add(file, path + "fields", "expected an object of component type to fields");
      } else {
        for (auto it = f->begin(); it != f->end(); ++it) {
          Component* target = nullptr;
          for (auto& c : o->components())
            if (c->TypeName() == it.key()) {
              target = c.get();
              break;
            }
          if (!target) {
            errors.Add(file, path + "fields." + it.key(), "the template '" + name + "' has no component of this type");
            continue;
          }
          if (!it->is_object()) {
            errors.Add(file, path + "fields." + it.key(), "expected an object");
            continue;
          }
          // Overrides are read after the template's own fields, in the outer template's ids.
          pending.push_back({target, &*it, file, path + "fields." + it.key(), ids});
        }
      }
    }
    BuildChildren(node, file, path, o, ids, depth);
    return o;
  }

  void LoadFields() {
    // Inner templates were built before the overrides on them were queued, so order holds.
    for (auto& p : pending) {
      if (!Ref<Component>(p.component)) continue;
      JsonFieldReader reader(*p.fields, p.file, p.path, *p.ids, errors);
      p.component->VisitFields(reader);
      reader.ReportUnknown();
    }
  }
};

}  // namespace

TemplateLibrary::TemplateLibrary(std::string contentRoot) : root_(std::move(contentRoot)) {}

TemplateLibrary& TemplateLibrary::Get() {
  static TemplateLibrary library([] {
    const char* env = std::getenv("BRIGADE_CONTENT");
    return std::string(env && *env ? env : "content");
  }());
  return library;
}

void TemplateLibrary::SetContentRoot(std::string root) {
  root_ = std::move(root);
  cache_.clear();
}

std::string TemplateLibrary::PathOf(const std::string& name) const { return root_ + "/templates/" + name + ".json"; }

bool TemplateLibrary::Exists(const std::string& name) const {
  if (name.empty() || name.find("..") != std::string::npos) return false;  // names never leave the folder
  std::error_code ec;
  return fs::is_regular_file(PathOf(name), ec);
}

std::vector<std::string> TemplateLibrary::List() const {
  std::vector<std::string> names;
  fs::path base = fs::path(root_) / "templates";
  std::error_code ec;
  if (!fs::is_directory(base, ec)) return names;
  for (auto& e : fs::recursive_directory_iterator(base, ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    auto rel = fs::relative(e.path(), base).generic_string();
    names.push_back(rel.substr(0, rel.size() - 5));
  }
  std::sort(names.begin(), names.end());
  return names;
}

const json* TemplateLibrary::Load(const std::string& name, DataErrors& errors) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
  const std::string path = PathOf(name);
  if (!Exists(name)) {
    errors.Add(path, "(file)", "no template named '" + name + "'");
    return nullptr;
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  json parsed = json::parse(text.str(), nullptr, false, true);
  if (parsed.is_discarded()) {
    // Parse again with exceptions only to get the position of the fault for the message.
    std::string where = "not valid JSON";
#if defined(__cpp_exceptions)
    try {
      json ignored = json::parse(text.str(), nullptr, true, true);
      (void)ignored;
    } catch (const json::parse_error& e) {
      where = e.what();
    }
#endif
    errors.Add(path, "(file)", where);
    return nullptr;
  }
  auto stored = std::make_shared<json>(std::move(parsed));
  cache_[name] = stored;
  return stored.get();
}

GameObject* TemplateLibrary::InstantiateJson(Scene& scene, const json& root, const std::string& file,
                                             GameObject* parent, DataErrors& errors) {
  Builder b{*this, scene, errors, {}, {}};
  scene.BeginConstruction();
  GameObject* o = b.Build(root, file, "", parent, std::make_shared<TemplateIds>(), 0);
  b.LoadFields();
  scene.EndConstruction(o);
  return o;
}

GameObject* TemplateLibrary::Instantiate(Scene& scene, const std::string& name, GameObject* parent,
                                         DataErrors& errors) {
  const json* root = Load(name, errors);
  if (!root) return nullptr;
  return InstantiateJson(scene, *root, PathOf(name), parent, errors);
}

GameObject* TemplateLibrary::Check(Scene& scene, const std::string& name, DataErrors& errors) {
  scene.BeginConstruction();  // never ended: nothing awakes
  return Instantiate(scene, name, nullptr, errors);
}

GameObject* TemplateLibrary::Instantiate(Scene& scene, const std::string& name, GameObject* parent) {
  DataErrors errors;
  GameObject* o = Instantiate(scene, name, parent, errors);
  errors.Report();
  return o;
}

// --- copies of live objects ---

namespace {

void AssignIds(GameObject& o, std::unordered_map<const Object*, std::string>& ids) {
  ids[&o] = "o" + std::to_string(ids.size());
  for (auto& c : o.components()) ids[c.get()] = "c" + std::to_string(ids.size());
  for (Transform* child : o.transform().children()) AssignIds(child->gameObject(), ids);
}

json Describe(GameObject& o, const std::unordered_map<const Object*, std::string>& ids) {
  json node;
  node["name"] = o.name;
  node["tag"] = o.tag;
  node["layer"] = o.layer;
  node["active"] = o.activeSelf();
  node["id"] = ids.at(&o);
  const auto& t = o.transform();
  auto vec = [](glm::vec3 v) { return json::array({v.x, v.y, v.z}); };
  node["position"] = vec(t.localPosition());
  node["rotation"] = vec(t.localEulerAngles());
  node["scale"] = vec(t.localScale());
  json comps = json::array();
  for (auto& c : o.components()) {
    if (!ComponentRegistry::Get().Has(c->TypeName())) {
      log::Warning("copy of '" + o.name + "': component type '" + std::string(c->TypeName()) +
                   "' is not registered and is left out");
      continue;
    }
    json fields;
    JsonFieldWriter writer(fields, ids);
    c->VisitFields(writer);
    comps.push_back({{"type", std::string(c->TypeName())}, {"id", ids.at(c.get())}, {"enabled", c->enabled()},
                     {"fields", fields}});
  }
  node["components"] = comps;
  json children = json::array();
  for (Transform* child : o.transform().children()) children.push_back(Describe(child->gameObject(), ids));
  node["children"] = children;
  return node;
}

}  // namespace

json DescribeObject(GameObject& source) {
  std::unordered_map<const Object*, std::string> ids;
  AssignIds(source, ids);
  return Describe(source, ids);
}

GameObject* CopyObject(GameObject& source, GameObject* parent) {
  json description = DescribeObject(source);
  DataErrors errors;
  GameObject* copy =
      TemplateLibrary::Get().InstantiateJson(source.scene(), description, "copy of " + source.name, parent, errors);
  errors.Report();
  return copy;
}

}  // namespace engine
