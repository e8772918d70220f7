// The slot table behind ObjectId: a free list of indexes with generations.
#include "engine/scene/object.h"

#include <vector>

namespace engine {
namespace {
// Gives each Object a slot when it is built and takes the slot back when it dies. Resolve returns
// a pointer only while the id's generation matches the slot's.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<uint32_t> free;
  size_t live = 0;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

Object::Object() {
  Table& t = table();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[index].object = this;
  id_ = {index, t.slots[index].generation};
  ++t.live;
}

Object::~Object() {
  Table& t = table();
  Slot& s = t.slots[id_.index];
  s.object = nullptr;
  // Older ids stop matching here: after {5, 1} dies, slot 5 holds generation 2, so its next object
  // becomes {5, 2}.
  ++s.generation;
  t.free.push_back(id_.index);
  --t.live;
}

Object* Object::Resolve(ObjectId id) {
  if (id.index == 0) return nullptr;
  Table& t = table();
  if (id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return table().live; }

}  // namespace engine
