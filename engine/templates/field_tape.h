// Field values of one component recorded through the field visitor, then played into another
// component of the same type: how a live copy moves values without writing them out as text.
// Played values follow the template reader's rules, so a copy holds what a copy through a
// template description would: non-finite numbers and enum values out of range are left at the
// new component's defaults, links into the copied tree point at their counterparts (through
// LinkMap), links out of it stay, and links to objects no longer alive become empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {

// Source objects of a copied tree and their copies, sorted by source for lookup.
class LinkMap {
 public:
  void Clear() { pairs_.clear(); }
  void Add(const Object* source, Object* copy) { pairs_.push_back({source, copy}); }
  void Seal();  // sorts; call once every pair is added
  // The copy of a source object; null when the source lies outside the tree.
  [[nodiscard]] Object* Find(const Object* source) const;
  // Whether source is in the copied tree but was not copied (a component of an unknown type).
  [[nodiscard]] bool Lost(const Object* source) const;

 private:
  struct Pair {
    const Object* source;
    Object* copy;
  };
  std::vector<Pair> pairs_;
};

class FieldTape {
 public:
  // Records every field of source (clears what was recorded before; keeps the room).
  void Record(Component& source);
  // Plays the recording into target (of the same type). Returns false, keeping what was played so
  // far, when target declares fields other than the recorded ones.
  bool Play(Component& target, const LinkMap& links);

 private:
  enum class Kind : std::uint8_t { Bool, Int, Uint, Float, String, Vec2, Vec3, Vec4, Enum, Link, List, EndList, Struct, EndStruct };
  struct Entry {
    Kind kind;
    float f[4];
    std::int64_t i;
    ObjectId id;
  };
  class Recorder;
  class Player;
  std::vector<Entry> entries_;
  std::vector<std::string> strings_;
  size_t stringCount_ = 0;
};

}  // namespace engine
