// Live copies of object subtrees, built as a template description of the subtree would build them
// (the same steps in the same order) but straight from the live objects: every object and
// component first, then the fields through a field tape, then the value check, then Awake.
#include <cmath>

#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_tape.h"
#include "engine/templates/template_library.h"

namespace engine {
namespace {

struct CopyPair {
  Component* source;
  Component* copy;
};

// What one copy works with; kept between copies so that a warm copy allocates little. A copy made
// from inside another (an Awake that copies) gets its own.
struct CopyScratch {
  LinkMap links;
  std::vector<CopyPair> components;
  FieldTape tape;
  bool inUse = false;
};

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

GameObject* BuildCopy(GameObject& source, GameObject* parent, CopyScratch& s) {
  Scene& scene = source.scene();
  GameObject* o = scene.CreateObject("GameObject", parent);
  o->name = source.name;
  o->tag = source.tag;
  o->layer = source.layer;
  o->SetActive(source.activeSelf());
  const Transform& t = source.transform();
  if (Finite(t.localPosition())) o->transform().SetLocalPosition(t.localPosition());
  if (const glm::vec3 euler = t.localEulerAngles(); Finite(euler)) o->transform().SetLocalEulerAngles(euler);
  if (Finite(t.localScale())) o->transform().SetLocalScale(t.localScale());
  s.links.Add(&source, o);
  for (auto& c : source.components()) {
    auto component = ComponentRegistry::Get().Create(c->TypeName());
    if (!component) {
      log::Warning("copy of '" + source.name + "': component type '" + std::string(c->TypeName()) +
                   "' is not registered and is left out");
      s.links.Add(c.get(), nullptr);
      continue;
    }
    Component* raw = o->AddComponent(std::move(component));
    raw->SetEnabled(c->enabled());
    s.links.Add(c.get(), raw);
    s.components.push_back({c.get(), raw});
  }
  for (Transform* child : source.transform().children()) BuildCopy(child->gameObject(), o, s);
  return o;
}

GameObject* CopyWith(GameObject& source, GameObject* parent, CopyScratch& s) {
  s.links.Clear();
  s.components.clear();
  Scene& scene = source.scene();
  scene.BeginConstruction();
  GameObject* copy = BuildCopy(source, parent, s);
  s.links.Seal();
  for (const CopyPair& p : s.components) {
    s.tape.Record(*p.source);
    if (!s.tape.Play(*p.copy, s.links))
      log::Warning("copy of '" + source.name + "': the fields of " + std::string(p.copy->TypeName()) +
                   " did not match its recording");
  }
  DataErrors errors;
  if (TemplateLibrary::ValueCheck check = TemplateLibrary::Get().valueCheck()) check(*copy, "copy of " + source.name, errors);
  scene.EndConstruction(copy);
  errors.Report();
  return copy;
}

}  // namespace

GameObject* CopyObject(GameObject& source, GameObject* parent) {
  static CopyScratch shared;
  if (shared.inUse) {
    CopyScratch own;
    return CopyWith(source, parent, own);
  }
  shared.inUse = true;
  GameObject* copy = CopyWith(source, parent, shared);
  shared.inUse = false;
  return copy;
}

}  // namespace engine
