// Recording and playing component fields (see field_tape.h for the rules a played value follows).
#include "engine/templates/field_tape.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Copies field values between components by running VisitFields twice, first with a visitor that
// appends an entry per call to the tape, then with one that consumes those entries in the same
// order. Entries are matched by position and kind; field names are ignored. String text sits in a
// separate array that entries index, and object links are translated through LinkMap while
// playing. LinkMap looks up by binary search, so Seal has to run after the last Add and before
// Play.
void LinkMap::Seal() {
  std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return a.source < b.source; });
}

// Null has two meanings here: the source was never added, or it was added with a null copy. Lost
// tells them apart.
Object* LinkMap::Find(const Object* source) const {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), source, [](const Pair& p, const Object* s) { return p.source < s; });
  return it != pairs_.end() && it->source == source ? it->copy : nullptr;
}

bool LinkMap::Lost(const Object* source) const {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), source, [](const Pair& p, const Object* s) { return p.source < s; });
  return it != pairs_.end() && it->source == source && !it->copy;
}

// Writes the tape. Lists and structs leave an opening and a closing entry, so a difference in
// nesting shows up as a difference in kind during play.
class FieldTape::Recorder final : public FieldVisitor {
 public:
  explicit Recorder(FieldTape& tape) : tape_(tape) {}
  void Value(std::string_view, bool& v) override { Int(Kind::Bool, v ? 1 : 0); }
  void Value(std::string_view, int& v) override { Int(Kind::Int, v); }
  // The 64-bit slot holds the full unsigned range, so 4000000000 comes back unchanged.
  void Value(std::string_view, uint32_t& v) override { Int(Kind::Uint, v); }
  void Value(std::string_view, float& v) override { Floats(Kind::Float, &v, 1); }
  void Value(std::string_view, std::string& v) override {
    // The entry holds the slot number, taken before the count moves on: the second string gets 1.
    // Slots at or beyond stringCount_ may still hold text from an earlier recording.
    Int(Kind::String, static_cast<std::int64_t>(tape_.stringCount_));
    if (tape_.stringCount_ == tape_.strings_.size()) tape_.strings_.emplace_back();
    tape_.strings_[tape_.stringCount_++] = v;  // reuses the slot's room
  }
  void Value(std::string_view, glm::vec2& v) override { Floats(Kind::Vec2, &v.x, 2); }
  void Value(std::string_view, glm::vec3& v) override { Floats(Kind::Vec3, &v.x, 3); }
  void Value(std::string_view, glm::vec4& v) override { Floats(Kind::Vec4, &v.x, 4); }
  void EnumValue(std::string_view, int& v, const std::vector<std::string_view>&) override { Int(Kind::Enum, v); }
  // Keeps the id, not a pointer, so whether the object is still alive is decided at play time.
  void ObjectRef(std::string_view, ObjectId& id, const RefTarget&) override {
    Entry e{Kind::Link, {}, 0, id};
    tape_.entries_.push_back(e);
  }
  bool BeginList(std::string_view, size_t& count) override {
    Int(Kind::List, static_cast<std::int64_t>(count));
    return true;
  }
  void EndList() override { Int(Kind::EndList, 0); }
  bool BeginStruct(std::string_view) override {
    Int(Kind::Struct, 0);
    return true;
  }
  void EndStruct() override { Int(Kind::EndStruct, 0); }

 private:
  void Int(Kind kind, std::int64_t i) { tape_.entries_.push_back({kind, {}, i, {}}); }
  void Floats(Kind kind, const float* v, int n) {
    Entry e{kind, {}, 0, {}};
    for (int k = 0; k < n; ++k) e.f[k] = v[k];
    tape_.entries_.push_back(e);
  }
  FieldTape& tape_;
};

// Reads the tape through its own cursor and leaves it unchanged, so one recording can be played
// into several targets.
class FieldTape::Player final : public FieldVisitor {
 public:
  Player(const FieldTape& tape, const LinkMap& links) : tape_(tape), links_(links) {}
  // Entries left over also count as a mismatch, which catches a target that visits fewer fields
  // than were recorded.
  [[nodiscard]] bool matched() const { return matched_ && next_ == tape_.entries_.size(); }

  void Value(std::string_view, bool& v) override {
    if (const Entry* e = Take(Kind::Bool)) v = e->i == 1;
  }
  void Value(std::string_view, int& v) override {
    if (const Entry* e = Take(Kind::Int)) v = static_cast<int>(e->i);
  }
  void Value(std::string_view, uint32_t& v) override {
    if (const Entry* e = Take(Kind::Uint)) v = static_cast<uint32_t>(e->i);
  }
  void Value(std::string_view, float& v) override { Floats(Kind::Float, &v, 1); }
  void Value(std::string_view, std::string& v) override {
    if (const Entry* e = Take(Kind::String)) v = tape_.strings_[static_cast<size_t>(e->i)];
  }
  void Value(std::string_view, glm::vec2& v) override { Floats(Kind::Vec2, &v.x, 2); }
  void Value(std::string_view, glm::vec3& v) override { Floats(Kind::Vec3, &v.x, 3); }
  void Value(std::string_view, glm::vec4& v) override { Floats(Kind::Vec4, &v.x, 4); }
  void EnumValue(std::string_view, int& v, const std::vector<std::string_view>& names) override {
    const Entry* e = Take(Kind::Enum);
    // With three names, 0 to 2 are accepted; other values leave the field as it was.
    if (e && e->i >= 0 && e->i < static_cast<std::int64_t>(names.size())) v = static_cast<int>(e->i);
  }
  void ObjectRef(std::string_view, ObjectId& id, const RefTarget& target) override {
    const Entry* e = Take(Kind::Link);
    if (!e) return;
    Object* source = Object::Resolve(e->id);
    if (!source) {
      id = {};
      return;
    }
    // Has to come before the null test on Find, which would otherwise treat this source as outside
    // the tree and link the copy back to the original.
    if (links_.Lost(source)) return;  // its counterpart was never made: the field keeps its default
    Object* copy = links_.Find(source);
    if (!copy) {
      id = e->id;  // outside the copied tree
      return;
    }
    // The counterpart may be of a kind this field doesn't take, so a replacement is picked from
    // the game object it is or belongs to. If that yields nothing acceptable, the field is left
    // alone.
    if (!target.accepts(copy)) {
      if (auto* go = dynamic_cast<GameObject*>(copy)) copy = target.pick(*go);
      else if (auto* c = dynamic_cast<Component*>(copy)) copy = target.pick(c->gameObject());
      else copy = nullptr;
    }
    if (copy && target.accepts(copy)) id = copy->id();
  }
  bool BeginList(std::string_view, size_t& count) override {
    const Entry* e = Take(Kind::List);
    if (!e) return false;
    // Hands the recorded size back to the visiting component through the reference.
    count = static_cast<size_t>(e->i);
    return true;
  }
  void EndList() override { Take(Kind::EndList); }
  bool BeginStruct(std::string_view) override { return Take(Kind::Struct) != nullptr; }
  void EndStruct() override { Take(Kind::EndStruct); }

 private:
  // The first mismatch is final: if Int, Float was recorded and the target visits Int, String, the
  // Int is set, and the String and everything after it get null. Without the latch, later fields
  // could take values from the wrong entries.
  const Entry* Take(Kind kind) {
    if (!matched_ || next_ >= tape_.entries_.size() || tape_.entries_[next_].kind != kind) {
      matched_ = false;
      return nullptr;
    }
    return &tape_.entries_[next_++];
  }
  void Floats(Kind kind, float* out, int n) {
    const Entry* e = Take(kind);
    if (!e) return;
    // Checks every component before writing, so a vector with one NaN is skipped whole, not half
    // replaced.
    for (int k = 0; k < n; ++k)
      if (!std::isfinite(e->f[k])) return;
    for (int k = 0; k < n; ++k) out[k] = e->f[k];
  }
  const FieldTape& tape_;
  const LinkMap& links_;
  size_t next_ = 0;
  bool matched_ = true;
};

void FieldTape::Record(Component& source) {
  entries_.clear();
  // Only the count is reset; the strings stay allocated for the next recording to overwrite.
  stringCount_ = 0;
  Recorder recorder(*this);
  source.VisitFields(recorder);
}

bool FieldTape::Play(Component& target, const LinkMap& links) {
  Player player(*this, links);
  target.VisitFields(player);
  return player.matched();
}

}  // namespace engine
