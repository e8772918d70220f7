// Building object trees from template JSON, in two passes: first every object and component
// (so that local ids exist), then every component's fields (so that links resolve).
#include "engine/templates/template_library.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/core/text_file.h"
#include "engine/templates/component_registry.h"
#include "engine/assets/json_fields.h"
#include "engine/assets/json_parse.h"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Both children and template instances add a level, so this limits plain nesting too: depth 16 is
// still built and depth 17 is refused.
constexpr int kMaxNesting = 16;  // a template that includes itself ends here with a fault

// One block of fields waiting for the second pass. The JSON pointer is borrowed from a loaded
// template or the caller's root, so neither may be dropped before LoadFields has run. The id map
// is shared because BuildInstance returns, and lets go of its inner map, long before the fields
// are read.
struct PendingFields {
  Component* component;
  const json* fields;
  std::string file;
  std::string path;
  std::shared_ptr<TemplateIds> ids;
};

// Fault paths name objects the way a designer sees the tree, by name from the template's root,
// then the component type and the field: "Day3_2/Elements/Nodes/Noodles.NodeController.productIndex".
// An object's own keys follow a dot ("Day3_2/Elements.position"); an entry that is not an object
// at all is named by its place ("Day3_2/Elements.children[2]").
std::string ChildPath(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}
std::string KeyPath(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// The state of a single InstantiateJson call. Build creates objects and fills pending, and
// LoadFields then works through it. The caller must have opened the scene's construction first and
// must end it afterwards.
struct Builder {
  TemplateLibrary& library;
  Scene& scene;
  DataErrors& errors;
  std::vector<PendingFields> pending;
  size_t objects = 0, components = 0;
  bool overBudget = false;

  // One tree builds at most TemplateLibrary::kMaxObjects objects and kMaxComponents components:
  // past them (templates that include each other many times over) the rest is left out, once
  // reported.
  bool WithinBudget(const std::string& file, const std::string& path) {
    // The counters already include the entry being asked about, so object 10000 passes and object
    // 10001 is refused. They never go down, so once one entry is refused each later one is refused
    // too.
    if (objects <= TemplateLibrary::kMaxObjects && components <= TemplateLibrary::kMaxComponents) return true;
    if (!overBudget)
      errors.Add(file, path, "the tree builds more than " + std::to_string(TemplateLibrary::kMaxObjects) + " objects or " +
                                 std::to_string(TemplateLibrary::kMaxComponents) +
                                 " components (do templates include each other many times?); the rest is left out");
    overBudget = true;
    return false;
  }

  bool ReadVec3(const json& node, const char* key, const std::string& file, const std::string& path, glm::vec3& out) {
    auto it = node.find(key);
    // A missing key is no fault: the caller skips its setter and the present value stays, which
    // for an instance is the inner template's value.
    if (it == node.end()) return false;
    glm::vec3 v;
    if (!it->is_array() || it->size() != 3 || !ReadFiniteFloat((*it)[0], v.x) || !ReadFiniteFloat((*it)[1], v.y) ||
        !ReadFiniteFloat((*it)[2], v.z)) {
      errors.Add(file, KeyPath(path, key), "expected a list of 3 finite numbers");
      return false;
    }
    // Written only after all three numbers have been read, so a list with a bad third entry leaves
    // out untouched instead of half changed.
    out = v;
    return true;
  }

  // Name, tag, layer, activity and placement: shared by plain entries and template instances.
  void ApplyObjectFields(GameObject& o, const json& node, const std::string& file, const std::string& path) {
    // Only keys that are present change anything. An instance's root passes through here twice,
    // first with the inner template's root entry and then with the outer entry, so the outer
    // values win and keys it omits keep the template's values.
    if (auto it = node.find("name"); it != node.end()) {
      if (it->is_string()) o.name = it->get<std::string>();
      else errors.Add(file, KeyPath(path, "name"), "expected a string");
    }
    if (auto it = node.find("tag"); it != node.end()) {
      if (it->is_string()) o.tag = it->get<std::string>();
      else errors.Add(file, KeyPath(path, "tag"), "expected a string");
    }
    if (auto it = node.find("layer"); it != node.end()) {
      // The range is tested at 64 bits before narrowing to int, so a huge number cannot wrap into
      // 0..31. A value written as 8.0 is refused, since it is not an integer in the JSON.
      if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= 31) o.layer = it->get<int>();
      else errors.Add(file, KeyPath(path, "layer"), "expected a layer number 0..31");
    }
    if (auto it = node.find("active"); it != node.end()) {
      if (it->is_boolean()) o.SetActive(it->get<bool>());
      else errors.Add(file, KeyPath(path, "active"), "expected true or false");
    }
    glm::vec3 v;
    if (ReadVec3(node, "position", file, path, v)) o.transform().SetLocalPosition(v);
    if (ReadVec3(node, "rotation", file, path, v)) o.transform().SetLocalEulerAngles(v);
    if (ReadVec3(node, "scale", file, path, v)) o.transform().SetLocalScale(v);
  }

  void CheckKeys(const json& node, const std::string& file, const std::string& path,
                 std::initializer_list<const char*> allowed) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      // Keys that begin with an underscore are accepted without a report. Other unknown keys are
      // reported, but the entry is still built.
      if (!it.key().empty() && it.key()[0] == '_') continue;
      if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }) == allowed.end())
        errors.Add(file, KeyPath(path, it.key()), "unknown key");
    }
  }

  // The name an entry gives its object, or the default name of a new object.
  static std::string NameOf(const json& node) {
    auto it = node.find("name");
    return it != node.end() && it->is_string() && !it->get<std::string>().empty() ? it->get<std::string>()
                                                                                    : std::string("GameObject");
  }

  // Builds one entry under parent. parentPath names the parent ("" for a root); place names the
  // entry by its position when it is not an object ("children[2]").
  GameObject* Build(const json& node, const std::string& file, const std::string& parentPath, const std::string& place,
                    GameObject* parent, const std::shared_ptr<TemplateIds>& ids, int depth) {
    if (!node.is_object()) {
      errors.Add(file, parentPath.empty() ? "(root)" : KeyPath(parentPath, place), "expected an object");
      return nullptr;
    }
    // Tested before the template is looked up, which is what stops endless recursion. A template
    // whose root names itself goes through depths 0 to 16, fails at 17, and the null then travels
    // back up, so nothing is built. If a child names the template instead, each round costs two
    // levels, one for the child and one for the inner root.
    if (depth > kMaxNesting) {
      errors.Add(file, KeyPath(ChildPath(parentPath, NameOf(node)), "template"),
                 "templates nest too deep (does a template include itself?)");
      return nullptr;
    }
    // The template key decides the kind of entry. Objects are not counted here, because the Build
    // call for the inner root counts them. An instance that also lists "components" gets an
    // unknown key fault from BuildInstance.
    if (auto t = node.find("template"); t != node.end())
      return BuildInstance(node, *t, file, parentPath, parent, ids, depth);

    const std::string path = ChildPath(parentPath, NameOf(node));
    // Counting comes before creation, so a refused entry leaves no object behind and its children
    // are never visited. Components are counted by the length of the list, so entries that later
    // turn out to have unknown types use up the budget as well.
    ++objects;
    if (auto cs = node.find("components"); cs != node.end() && cs->is_array()) components += cs->size();
    if (!WithinBudget(file, path)) return nullptr;
    CheckKeys(node, file, path,
              {"name", "tag", "layer", "active", "position", "rotation", "scale", "id", "components", "children"});
    GameObject* o = scene.CreateObject("GameObject", parent);
    ApplyObjectFields(*o, node, file, path);
    RegisterId(node, o, *ids, file, path);

    if (auto cs = node.find("components"); cs != node.end()) {
      if (!cs->is_array()) {
        errors.Add(file, KeyPath(path, "components"), "expected a list");
      } else {
        for (size_t i = 0; i < cs->size(); ++i) {
          const json& c = (*cs)[i];
          const std::string cpath = KeyPath(path, "components[" + std::to_string(i) + "]");
          // The order of these tests matters: indexing a const JSON object with a missing key is
          // not allowed, so contains must come before c["type"]. A bad entry is skipped and the
          // remaining components are still built.
          if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            errors.Add(file, cpath + ".type", "every component needs a \"type\" name");
            continue;
          }
          CheckKeys(c, file, cpath, {"type", "id", "enabled", "fields"});
          std::string type = c["type"].get<std::string>();
          auto component = ComponentRegistry::Get().Create(type);
          if (!component) {
            errors.Add(file, cpath + ".type", "unknown component '" + type + "'");
            continue;
          }
          // Ownership moves to the object here, so the steps below work through the returned raw
          // pointer.
          Component* raw = o->AddComponent(std::move(component));
          if (auto e = c.find("enabled"); e != c.end()) {
            if (e->is_boolean()) raw->SetEnabled(e->get<bool>());
            else errors.Add(file, cpath + ".enabled", "expected true or false");
          }
          RegisterId(c, raw, *ids, file, cpath);
          if (auto f = c.find("fields"); f != c.end()) {
            // Fields are only queued, because a link may name an id that is registered later in
            // the tree. The path uses the component type here, while faults in the entry itself
            // use its index, as in "components[2]".
            if (f->is_object()) pending.push_back({raw, &*f, file, KeyPath(path, type), ids});
            else errors.Add(file, KeyPath(path, type), "expected an object of fields");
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
      errors.Add(file, KeyPath(path, "children"), "expected a list");
      return;
    }
    // The result is ignored on purpose: a child that fails has been reported already, and its
    // siblings are still built.
    for (size_t i = 0; i < ch->size(); ++i)
      Build((*ch)[i], file, path, "children[" + std::to_string(i) + "]", o, ids, depth + 1);
  }

  void RegisterId(const json& node, Object* o, TemplateIds& ids, const std::string& file, const std::string& path) {
    auto it = node.find("id");
    if (it == node.end()) return;
    if (!it->is_string()) {
      errors.Add(file, KeyPath(path, "id"), "expected a string");
      return;
    }
    // emplace keeps the first owner of an id, so after a duplicate is reported, links go on
    // resolving to the first object or component that used it.
    if (!ids.emplace(it->get<std::string>(), o).second)
      errors.Add(file, KeyPath(path, "id"), "the id '" + it->get<std::string>() + "' is used twice");
  }

  GameObject* BuildInstance(const json& node, const json& nameNode, const std::string& file,
                            const std::string& parentPath, GameObject* parent, const std::shared_ptr<TemplateIds>& ids,
                            int depth) {
    // Until the inner template is built, the entry goes by its own name or its template's.
    std::string shortName = nameNode.is_string() ? nameNode.get<std::string>() : std::string("GameObject");
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole name is kept.
    shortName = shortName.substr(shortName.rfind('/') + 1);  // "Nodes/CookNode" goes by "CookNode"
    std::string path = ChildPath(parentPath, node.contains("name") ? NameOf(node) : shortName);
    CheckKeys(node, file, path,
              {"template", "name", "tag", "layer", "active", "position", "rotation", "scale", "id", "fields", "children"});
    if (!nameNode.is_string()) {
      errors.Add(file, KeyPath(path, "template"), "expected a template name");
      return nullptr;
    }
    std::string name = nameNode.get<std::string>();
    // Load would report a missing template too, but under that template's own path. Testing here
    // names the file and entry that asked for it.
    if (!library.Exists(name)) {
      errors.Add(file, KeyPath(path, "template"), "no template named '" + name + "'");
      return nullptr;
    }
    const json* inner = library.Load(name, errors);
    if (!inner) return nullptr;
    // Each instance gets its own id map, so two instances of one template do not clash. The outer
    // template can link only to the instance's root, through the entry's own "id", which is
    // registered in the outer map below.
    auto innerIds = std::make_shared<TemplateIds>();
    GameObject* o = Build(*inner, library.PathOf(name), "", "", parent, innerIds, depth + 1);
    if (!o) return nullptr;
    // The root's real name is known only now. If "Nodes/CookNode" has a root named "Cook", later
    // fault paths end in "Cook" instead of "CookNode".
    if (!node.contains("name")) path = ChildPath(parentPath, o->name);
    ApplyObjectFields(*o, node, file, path);
    RegisterId(node, o, *ids, file, path);
    if (auto f = node.find("fields"); f != node.end()) {
      if (!f->is_object()) {
        errors.Add(file, KeyPath(path, "fields"), "expected an object of component type to fields");
      } else {
        for (auto it = f->begin(); it != f->end(); ++it) {
          Component* target = nullptr;
          // Only the instance's root is searched, not its children, and the first component of the
          // type takes the override; a second one of the same type cannot be reached.
          for (auto& c : o->components())
            if (c->TypeName() == it.key()) {
              target = c.get();
              break;
            }
          if (!target) {
            errors.Add(file, KeyPath(path, it.key()), "the template '" + name + "' has no component of this type");
            continue;
          }
          if (!it->is_object()) {
            errors.Add(file, KeyPath(path, it.key()), "expected an object of fields");
            continue;
          }
          // Overrides are read after the template's own fields, in the outer template's ids.
          pending.push_back({target, &*it, file, KeyPath(path, it.key()), ids});
        }
      }
    }
    // These are the children added by the outer entry. They are built after the template's own and
    // register their ids in the outer map.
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
  // The variable is read once, at the first call; later changes to it have no effect, and
  // SetContentRoot must be used instead. A variable that is set but empty counts as unset.
  static TemplateLibrary library([] {
    const char* env = std::getenv("BRIGADE_CONTENT");
    return std::string(env && *env ? env : "content");
  }());
  return library;
}

void TemplateLibrary::SetContentRoot(std::string root) {
  root_ = std::move(root);
  // Cache keys are names without the root, so old entries would answer for files under the new
  // one. Clearing frees the JSON, which ends pointers handed out by Load. Templates held in memory
  // stay.
  cache_.clear();
}

std::string TemplateLibrary::PathOf(const std::string& name) const { return root_ + "/templates/" + name + ".json"; }

void TemplateLibrary::Put(const std::string& name, json root) {
  memory_[name] = std::make_shared<json>(std::move(root));
}

void TemplateLibrary::Forget(const std::string& name) { memory_.erase(name); }

bool TemplateLibrary::Exists(const std::string& name) const {
  if (memory_.count(name)) return true;
  if (name.empty() || name.find("..") != std::string::npos) return false;  // names never leave the folder
  // The error_code form makes a failed lookup count as "does not exist" instead of throwing.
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
    // generic_string uses forward slashes on every platform, as template names do. Dropping the 5
    // characters of ".json" turns "Towers/CookTower.json" into "Towers/CookTower". Templates added
    // with Put are not listed.
    auto rel = fs::relative(e.path(), base).generic_string();
    names.push_back(rel.substr(0, rel.size() - 5));
  }
  std::sort(names.begin(), names.end());
  return names;
}

const json* TemplateLibrary::Load(const std::string& name, DataErrors& errors) {
  // Memory comes before the cache and is never copied into it, so after Forget the file of that
  // name is found again. The returned pointer is borrowed and lasts only while its map entry does.
  if (auto it = memory_.find(name); it != memory_.end()) return it->second.get();
  if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
  const std::string path = PathOf(name);
  if (!Exists(name)) {
    errors.Add(path, "(file)", "no template named '" + name + "'");
    return nullptr;
  }
  // A file that cannot be read parses as empty text: reported as a syntax error in that file.
  const std::string text = ReadFile(path).value_or(std::string());
  std::optional<json> parsed = ParseJson(text, path, errors);
  // A failed parse is not cached, so the next Load reads the file again and reports again.
  if (!parsed) return nullptr;
  auto stored = std::make_shared<json>(std::move(*parsed));
  cache_[name] = stored;
  return stored.get();
}

GameObject* TemplateLibrary::InstantiateJson(Scene& scene, const json& root, const std::string& file,
                                             GameObject* parent, DataErrors& errors) {
  Builder b{*this, scene, errors, {}, 0, 0, false};
  // Opening the construction first holds Awake back until EndConstruction, so components awake
  // with their fields read and their values checked. The end call is made even when o is null, to
  // keep the pair balanced.
  scene.BeginConstruction();
  GameObject* o = b.Build(root, file, "", "", parent, std::make_shared<TemplateIds>(), 0);
  b.LoadFields();
  if (o && valueCheck_) valueCheck_(*o, file, errors);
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
  // InstantiateJson ends only the construction it began itself, so this outer one is still open
  // when the call returns, also when the template fails to load.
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
  // The right side is evaluated before the new key is inserted, so the numbers start at 0 and do
  // not repeat. A root with two components and one child gets "o0", "c1", "c2" and "o3".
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
  // at throws for an object that has no id, so AssignIds must have covered the whole subtree
  // before this runs.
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

// Ids are given to the entire subtree before anything is written, so a component can link to an
// object that is described after it.
json DescribeObject(GameObject& source) {
  std::unordered_map<const Object*, std::string> ids;
  AssignIds(source, ids);
  return Describe(source, ids);
}

}  // namespace engine
