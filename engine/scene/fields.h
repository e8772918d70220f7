// Components declare their fields once, through a visitor; that one declaration serves loading
// from templates, copying live objects, saving and validation. A component writes
//   void VisitFields(engine::FieldVisitor& v) override { BRIGADE_FIELD(v, speed); BRIGADE_FIELD(v, target); }
// and engine::Visit picks the right visitor call for each field type: numbers, strings, GLM
// vectors, enums (names through EnumNames<E>), Ref<T> links, std::vector of any of these, and
// plain structs that have their own VisitFields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"

namespace engine {

// What a link field accepts: the object itself or one of its components of a type.
struct RefTarget {
  const char* typeName;             // for messages
  Object* (*pick)(GameObject& o);   // the object or component that the link takes from an object
  bool (*accepts)(Object* o);       // whether a linked thing has the right type
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  // A name is empty for the elements of a list.
  virtual void Value(std::string_view name, bool& v) = 0;
  virtual void Value(std::string_view name, int& v) = 0;
  virtual void Value(std::string_view name, uint32_t& v) = 0;
  virtual void Value(std::string_view name, float& v) = 0;
  virtual void Value(std::string_view name, std::string& v) = 0;
  virtual void Value(std::string_view name, glm::vec2& v) = 0;
  virtual void Value(std::string_view name, glm::vec3& v) = 0;
  virtual void Value(std::string_view name, glm::vec4& v) = 0;
  // An enumeration stored as its member name (names[i] is value i).
  virtual void EnumValue(std::string_view name, int& v, const std::vector<std::string_view>& names) = 0;
  virtual void ObjectRef(std::string_view name, ObjectId& id, const RefTarget& target) = 0;
  // Lists: a reader sets count; returns false when the list is absent and should stay as it is.
  virtual bool BeginList(std::string_view name, size_t& count) = 0;
  virtual void EndList() = 0;
  virtual bool BeginStruct(std::string_view name) = 0;
  virtual void EndStruct() = 0;
};

// Specialise with `static std::vector<std::string_view> names()` to store an enum by name.
template <class E>
struct EnumNames;

template <class T, class = void>
struct HasVisitFields : std::false_type {};
template <class T>
struct HasVisitFields<T, std::void_t<decltype(std::declval<T&>().VisitFields(std::declval<FieldVisitor&>()))>>
    : std::true_type {};

template <class T, class = void>
struct HasEnumNames : std::false_type {};
template <class T>
struct HasEnumNames<T, std::void_t<decltype(EnumNames<T>::names())>> : std::true_type {};

template <class T>
RefTarget RefTargetOf() {
  if constexpr (std::is_same_v<T, GameObject>) {
    return {"GameObject", [](GameObject& o) -> Object* { return &o; },
            [](Object* o) { return dynamic_cast<GameObject*>(o) != nullptr; }};
  } else {
    return {"Component", [](GameObject& o) -> Object* { return o.GetComponent<T>(); },
            [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }};
  }
}

template <class T>
void Visit(FieldVisitor& v, std::string_view name, T& value);

template <class T>
void Visit(FieldVisitor& v, std::string_view name, Ref<T>& ref) {
  ObjectId id = ref.id();
  v.ObjectRef(name, id, RefTargetOf<T>());
  ref = Ref<T>::FromId(id);
}

template <class T>
void Visit(FieldVisitor& v, std::string_view name, std::vector<T>& list) {
  size_t count = list.size();
  if (!v.BeginList(name, count)) return;
  list.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<T, bool>) {
      bool b = list[i];
      Visit(v, "", b);
      list[i] = b;
    } else {
      Visit(v, "", list[i]);
    }
  }
  v.EndList();
}

template <class T>
void Visit(FieldVisitor& v, std::string_view name, T& value) {
  if constexpr (std::is_enum_v<T>) {
    int i = static_cast<int>(value);
    if constexpr (HasEnumNames<T>::value)
      v.EnumValue(name, i, EnumNames<T>::names());
    else
      v.Value(name, i);
    value = static_cast<T>(i);
  } else if constexpr (HasVisitFields<T>::value) {
    if (v.BeginStruct(name)) {
      value.VisitFields(v);
      v.EndStruct();
    }
  } else {
    v.Value(name, value);
  }
}

}  // namespace engine

#define BRIGADE_FIELD(visitor, field) ::engine::Visit(visitor, #field, field)
