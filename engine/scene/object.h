// Identity of scene things (objects and components) and the weak handle to them.
// Every Object gets a slot in a process-wide table; destroying it bumps the slot's generation,
// so a Ref<T> taken earlier reads as empty instead of dangling.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is never used: a default id is "none"
  uint32_t generation = 0;
  bool operator==(const ObjectId& o) const { return index == o.index && generation == o.generation; }
  bool operator!=(const ObjectId& o) const { return !(*this == o); }
  [[nodiscard]] explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  [[nodiscard]] ObjectId id() const { return id_; }

  // The live object of an id, or null once it was destroyed.
  static Object* Resolve(ObjectId id);
  // Number of live objects in the process (leak checks in tests).
  static size_t LiveCount();

 private:
  ObjectId id_;
};

// Weak handle to an Object of type T; reads as null after the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The object, or null once it is gone.
  [[nodiscard]] T* get() const {
    Object* o = Object::Resolve(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  [[nodiscard]] T* operator->() const {
    T* p = get();
    assert(p && "dereferencing an empty Ref");
    return p;
  }
  [[nodiscard]] T& operator*() const { return *operator->(); }
  [[nodiscard]] explicit operator bool() const { return get() != nullptr; }
  [[nodiscard]] ObjectId id() const { return id_; }
  void reset() { id_ = {}; }
  // A handle from a raw id (loaders and copies); the caller has checked the object's type.
  static Ref FromId(ObjectId id) {
    Ref r;
    r.id_ = id;
    return r;
  }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator!=(const Ref& o) const { return !(*this == o); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator!=(const T* p) const { return get() != p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator!=(std::nullptr_t) const { return get() != nullptr; }

 private:
  ObjectId id_;
};

}  // namespace engine
