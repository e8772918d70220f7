// References from data to other data by name: templates ("Towers/CookTower"), sprites
// ("icons/tomato"), sound clips ("sounds/Win") and other data assets. Sprites, clips and
// templates stay names until something uses them; data assets are loaded and shared.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/fields.h"

namespace engine {

struct TemplateRef {
  std::string name;
  [[nodiscard]] bool empty() const { return name.empty(); }
  bool operator==(const TemplateRef& o) const { return name == o.name; }
};
struct SpriteRef {
  std::string name;
  [[nodiscard]] bool empty() const { return name.empty(); }
  bool operator==(const SpriteRef& o) const { return name == o.name; }
};
struct ClipRef {
  std::string name;
  [[nodiscard]] bool empty() const { return name.empty(); }
  bool operator==(const ClipRef& o) const { return name == o.name; }
};

inline void Visit(FieldVisitor& v, std::string_view name, TemplateRef& r) { v.Value(name, r.name); }
inline void Visit(FieldVisitor& v, std::string_view name, SpriteRef& r) { v.Value(name, r.name); }
inline void Visit(FieldVisitor& v, std::string_view name, ClipRef& r) { v.Value(name, r.name); }

// A shared, read-only data asset named in data; resolved by the asset database while loading.
template <class T>
struct AssetRef {
  std::string name;
  std::shared_ptr<const T> asset;
  [[nodiscard]] const T* get() const { return asset.get(); }
  [[nodiscard]] const T* operator->() const { return asset.get(); }
  [[nodiscard]] const T& operator*() const { return *asset; }
  [[nodiscard]] explicit operator bool() const { return asset != nullptr; }
};

}  // namespace engine
