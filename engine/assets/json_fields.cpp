// Field reader and writer over nlohmann::json.
#include "engine/assets/json_fields.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/assets/data_errors.h"

namespace engine {

using nlohmann::json;

namespace {

// The JSON number as a whole number when it is one within [low, high]; nothing otherwise.
bool WholeNumberIn(const json& n, int64_t low, int64_t high, int64_t& out) {
  // The parser stores non-negative whole numbers as unsigned, so 5 comes here and -5 goes to the
  // signed branch. Comparing before the cast matters: a value above the int64_t range would turn
  // negative. A number written 3.0 is a float and is refused by both branches. out may be written
  // even when the answer is false, so callers use it only after true.
  if (n.is_number_unsigned()) {
    const uint64_t u = n.get<uint64_t>();
    if (u > static_cast<uint64_t>(high)) return false;
    out = static_cast<int64_t>(u);
    return out >= low;
  }
  if (!n.is_number_integer()) return false;
  out = n.get<int64_t>();
  return out >= low && out <= high;
}

// The JSON number as a finite 32-bit float; false for anything a float cannot hold.
bool FiniteFloat(const json& n, float& out) {
  if (!n.is_number()) return false;
  // The range is checked as a double, since narrowing an out-of-range double to float is
  // undefined: 1e39 is refused here. out stays untouched on failure, so callers can pass the field
  // itself.
  const double d = n.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(d);
  return true;
}

constexpr int64_t kIntLow = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntHigh = std::numeric_limits<int32_t>::max();

}  // namespace

bool ReadFiniteFloat(const json& n, float& out) { return FiniteFloat(n, out); }

// The reader keeps references to ids and errors and a pointer to fields, so all three must outlive
// it. The first frame is the object being read; BeginList and BeginStruct push further frames on
// top, and each needs its matching End call.
JsonFieldReader::JsonFieldReader(const json& fields, std::string file, std::string path, const TemplateIds& ids,
                                 DataErrors& errors)
    : file_(std::move(file)), ids_(ids), errors_(errors) {
  stack_.push_back({&fields, std::move(path)});
}

void JsonFieldReader::Fault(const std::string& path, const std::string& message) {
  errors_.Add(file_, path, message);
}

// Finds the node for the next read and always sets path, so that a fault can name the place. In a
// list the name is ignored and elements come in order: in "nodes.tools" with next at 1, the path
// is "nodes.tools[1]", and a struct field inside it becomes "nodes.tools[1].name". Null means
// absent or past the end, and callers then leave the field's value as it was, without a fault.
const json* JsonFieldReader::Take(std::string_view name, std::string& path) {
  Frame& f = stack_.back();
  if (f.list) {
    path = f.path + "[" + std::to_string(f.next) + "]";
    if (f.next >= f.node->size()) return nullptr;
    return &(*f.node)[f.next++];
  }
  path = f.path.empty() ? std::string(name) : f.path + "." + std::string(name);
  if (!f.node->is_object()) return nullptr;
  auto it = f.node->find(std::string(name));
  if (it == f.node->end()) return nullptr;
  // The key counts as seen even if its value turns out to have the wrong type, so a bad field is
  // not reported a second time as unknown.
  f.seen.emplace_back(name);
  return &*it;
}

void JsonFieldReader::CheckUnknown(const Frame& f) {
  if (f.list || !f.node->is_object()) return;
  for (auto it = f.node->begin(); it != f.node->end(); ++it) {
    if (!it.key().empty() && it.key()[0] == '_') continue;  // "_doc" and other notes for authors
    if (std::find(f.seen.begin(), f.seen.end(), it.key()) == f.seen.end())
      Fault(f.path.empty() ? it.key() : f.path + "." + it.key(), "unknown field");
  }
}

// The front frame is the outermost object, which no EndStruct closes; nested structs were already
// checked when they ended.
void JsonFieldReader::ReportUnknown() { CheckUnknown(stack_.front()); }

void JsonFieldReader::Value(std::string_view name, bool& v) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return;
  int64_t i = 0;
  // The whole numbers 1 and 0 also pass as true and false; 2 or 1.0 is a fault and leaves v alone.
  if (n->is_boolean()) v = n->get<bool>();
  else if (WholeNumberIn(*n, 0, 1, i)) v = i == 1;
  else Fault(path, "expected true or false");
}

void JsonFieldReader::Value(std::string_view name, int& v) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return;
  int64_t i = 0;
  if (WholeNumberIn(*n, kIntLow, kIntHigh, i)) v = static_cast<int>(i);
  else if (n->is_number_integer()) Fault(path, n->dump() + " is too large: expected a whole number " + std::to_string(kIntLow) + ".." + std::to_string(kIntHigh));
  else Fault(path, "expected a whole number");
}

void JsonFieldReader::Value(std::string_view name, uint32_t& v) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return;
  int64_t i = 0;
  if (n->is_number_unsigned()) {
    if (WholeNumberIn(*n, 0, std::numeric_limits<uint32_t>::max(), i)) v = static_cast<uint32_t>(i);
    else Fault(path, n->dump() + " is too large: expected a whole number 0..4294967295");
  } else if (n->is_array()) {  // a layer mask written as its layer numbers
    // The list [0, 3] gives 1 | 8 = 9, a repeated layer changes nothing and an empty list gives 0.
    // The mask is built aside so that a bad element leaves v unchanged.
    uint32_t mask = 0;
    for (const auto& e : *n) {
      if (!WholeNumberIn(e, 0, 31, i)) {
        Fault(path, "layers must be whole numbers 0..31");
        return;
      }
      mask |= 1u << i;
    }
    v = mask;
  } else {
    Fault(path, "expected a non-negative whole number or a list of layers");
  }
}

void JsonFieldReader::Value(std::string_view name, float& v) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return;
  if (FiniteFloat(*n, v)) return;
  if (n->is_number()) Fault(path, n->dump() + " is too large for a number (at most about 3.4e38)");
  else Fault(path, "expected a number");
}

void JsonFieldReader::Value(std::string_view name, std::string& v) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return;
  // An explicit null empties the string, while a missing key keeps the old value.
  if (n->is_string()) v = n->get<std::string>();
  else if (n->is_null()) v.clear();
  else Fault(path, "expected a string");
}

// out points at the first component of a glm vector, and the others are reached by index from
// there. It is written only when the whole value has been read.
template <int N>
bool JsonFieldReader::ReadFloats(std::string_view name, float* out) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return false;
  if (N == 4 && n->is_string()) {  // colours may be written "#rrggbb" or "#rrggbbaa"
    std::string s = n->get<std::string>();
    if (s.size() == 7 || s.size() == 9) {
      if (s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
        char* end = nullptr;
        unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
        if (end && *end == 0) {
          // A colour without alpha becomes opaque: "#ff8000" is read as 0xff8000 and turns into
          // 0xff8000ff, giving about 1, 0.502, 0, 1.
          if (s.size() == 7) bits = (bits << 8) | 0xff;
          for (int i = 0; i < 4; ++i) out[i] = static_cast<float>((bits >> (24 - 8 * i)) & 0xff) / 255.0f;
          return true;
        }
      }
    }
    Fault(path, "expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    return false;
  }
  if (!n->is_array() || n->size() != N) {
    Fault(path, "expected a list of " + std::to_string(N) + " numbers");
    return false;
  }
  // Numbers are gathered here first, so a fault in the third one does not leave a vector half
  // changed.
  float read[N];
  for (int i = 0; i < N; ++i) {
    if (!FiniteFloat((*n)[static_cast<size_t>(i)], read[i])) {
      Fault(path, "expected a list of " + std::to_string(N) + " finite numbers");
      return false;
    }
  }
  for (int i = 0; i < N; ++i) out[i] = read[i];
  return true;
}

void JsonFieldReader::Value(std::string_view name, glm::vec2& v) { ReadFloats<2>(name, &v.x); }
void JsonFieldReader::Value(std::string_view name, glm::vec3& v) { ReadFloats<3>(name, &v.x); }
void JsonFieldReader::Value(std::string_view name, glm::vec4& v) { ReadFloats<4>(name, &v.x); }

void JsonFieldReader::EnumValue(std::string_view name, int& v, const std::vector<std::string_view>& names) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return;
  // Names must match exactly, including case. A whole number is taken as an index into the list,
  // so with three names 0 to 2 pass.
  if (n->is_string()) {
    auto s = n->get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) {
        v = static_cast<int>(i);
        return;
      }
    std::string options;
    for (auto o : names) options += (options.empty() ? "" : ", ") + std::string(o);
    Fault(path, "'" + s + "' is not one of " + options);
  } else if (int64_t i = 0; WholeNumberIn(*n, 0, static_cast<int64_t>(names.size()) - 1, i)) {
    v = static_cast<int>(i);
  } else {
    Fault(path, "expected one of the names of this list");
  }
}

// Accepts null, which clears the link, a "$ref" pair, or "@id" looked up among the template's ids.
// On a fault id keeps its old value.
void JsonFieldReader::ObjectRef(std::string_view name, ObjectId& id, const RefTarget& target) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return;
  if (n->is_null()) {
    id = {};
    return;
  }
  if (n->is_object() && n->contains("$ref")) {  // a live object outside a copied tree
    const auto& r = (*n)["$ref"];
    int64_t index = 0, generation = 0;
    // Both halves are limited to 32 bits so the casts below lose nothing. The pair is stored as
    // given: neither the object's existence nor its type is checked here.
    const int64_t most = std::numeric_limits<uint32_t>::max();
    if (r.is_array() && r.size() == 2 && WholeNumberIn(r[0], 0, most, index) && WholeNumberIn(r[1], 0, most, generation)) {
      id = {static_cast<uint32_t>(index), static_cast<uint32_t>(generation)};
      return;
    }
    Fault(path, "expected a link {\"$ref\": [index, generation]}");
    return;
  }
  // The size test ensures at least one character after the '@'.
  if (!n->is_string() || n->get<std::string>().size() < 2 || n->get<std::string>()[0] != '@') {
    Fault(path, "expected a link \"@id\" or null");
    return;
  }
  std::string key = n->get<std::string>().substr(1);
  auto it = ids_.find(key);
  if (it == ids_.end()) {
    Fault(path, "no object or component has the id '" + key + "' in this template");
    return;
  }
  Object* o = it->second;
  // A link may name a game object, or another component on it, when the field needs a certain
  // component. target then picks one from that game object, and the result is tested again before
  // its id is stored.
  if (!target.accepts(o)) {
    if (auto* go = dynamic_cast<GameObject*>(o)) o = target.pick(*go);
    else if (auto* c = dynamic_cast<Component*>(o)) o = target.pick(c->gameObject());
    else o = nullptr;
  }
  if (!o || !target.accepts(o)) {
    Fault(path, "'@" + key + "' has no component of the type this field needs");
    return;
  }
  id = o->id();
}

bool JsonFieldReader::BeginList(std::string_view name, size_t& count) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return false;
  if (!n->is_array()) {
    Fault(path, "expected a list");
    return false;
  }
  // The caller learns the length here and then reads the elements one by one through Take. When
  // the answer is false nothing was pushed, so EndList must not be called.
  count = n->size();
  stack_.push_back({n, path, true});
  return true;
}

void JsonFieldReader::EndList() { stack_.pop_back(); }

bool JsonFieldReader::BeginStruct(std::string_view name) {
  std::string path;
  const json* n = Take(name, path);
  if (!n) return false;
  if (!n->is_object()) {
    Fault(path, "expected an object");
    return false;
  }
  stack_.push_back({n, path});
  return true;
}

// The check has to come before the pop, because the frame holds the list of keys that were read.
void JsonFieldReader::EndStruct() {
  CheckUnknown(stack_.back());
  stack_.pop_back();
}

// --- writer ---

JsonFieldWriter::JsonFieldWriter(json& out, const std::unordered_map<const Object*, std::string>& localIds)
    : localIds_(localIds) {
  // Whatever out held before is replaced. The stack points into out, so it must outlive the writer
  // and not be changed elsewhere meanwhile.
  out = json::object();
  stack_.push_back(&out);
}

// Inside a list the value is appended and the name dropped, matching how Take reads lists by
// position.
void JsonFieldWriter::Put(std::string_view name, json value) {
  json& top = *stack_.back();
  if (top.is_array())
    top.push_back(std::move(value));
  else
    top[std::string(name)] = std::move(value);
}

void JsonFieldWriter::EnumValue(std::string_view name, int& v, const std::vector<std::string_view>& names) {
  // An index outside the names is written as a plain number.
  if (v >= 0 && static_cast<size_t>(v) < names.size())
    Put(name, std::string(names[static_cast<size_t>(v)]));
  else
    Put(name, v);
}

// A link whose object no longer resolves is written as null. Objects of the same tree get "@id";
// others get their index and generation, as in {"$ref": [12, 3]}.
void JsonFieldWriter::ObjectRef(std::string_view name, ObjectId& id, const RefTarget&) {
  Object* o = Object::Resolve(id);
  if (!o) return Put(name, nullptr);
  auto it = localIds_.find(o);
  if (it != localIds_.end()) return Put(name, "@" + it->second);
  Put(name, json{{"$ref", json::array({id.index, id.generation})}});
}

bool JsonFieldWriter::BeginList(std::string_view name, size_t&) {
  Put(name, json::array());
  json& top = *stack_.back();
  // The pointer leads to the empty list just added. It stays valid because the parent gets no new
  // entries until EndList makes it the top again; growing a parent array earlier could move its
  // elements.
  stack_.push_back(top.is_array() ? &top.back() : &top[std::string(name)]);
  return true;
}

void JsonFieldWriter::EndList() { stack_.pop_back(); }

bool JsonFieldWriter::BeginStruct(std::string_view name) {
  Put(name, json::object());
  json& top = *stack_.back();
  // As in BeginList, the new object is the last element of an array parent, or is found by name in
  // an object parent.
  stack_.push_back(top.is_array() ? &top.back() : &top[std::string(name)]);
  return true;
}

void JsonFieldWriter::EndStruct() { stack_.pop_back(); }

}  // namespace engine
