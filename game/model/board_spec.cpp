// Reading and writing a BoardSpec as a board template (leniently for our own files, strictly for
// a link's), and its canonical form.
#include "game/model/board_spec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace model {
namespace {

using nlohmann::json;

// This order decides the order of elements in a spec read from a template. CanonicalForm writes
// elements in that order, so rearranging the list would change the hash of a board that uses more
// than one holder.
constexpr const char* kHolders[] = {"Nodes", "Tables", "Obstacles"};

// A kind may be given by its name or by its enum number. When neither matches, out keeps its old
// value, so callers must test the result before they use the type.
bool ReadType(const json& value, NodeType& out) {
  for (NodeType type : {NodeType::Cook, NodeType::Ingredient, NodeType::Tool, NodeType::Plate, NodeType::Table}) {
    if ((value.is_string() && value.get<std::string>() == NodeTypeName(type)) ||
        (value.is_number_integer() && value.get<int64_t>() == static_cast<int>(type))) {
      out = type;
      return true;
    }
  }
  return false;
}

// The height in the middle is dropped and the result's y is the world's z: [1.5, 0, -2] becomes
// (1.5, -2). A missing or malformed position reads as the origin rather than as a fault.
glm::vec2 ReadPosition(const json& object) {
  const json* p = object.contains("position") ? &object["position"] : nullptr;
  if (!p || !p->is_array() || p->size() != 3 || !(*p)[0].is_number() || !(*p)[2].is_number()) return glm::vec2(0.0f);
  return {(*p)[0].get<float>(), (*p)[2].get<float>()};
}

// The holder objects of the board's Elements (Nodes, Tables, Obstacles, Floor, ...), by name.
std::map<std::string, json*> Holders(json& board) {
  // The pointers lead into board itself, so they hold only while board lives and the arrays around
  // the holders are not resized. Replacing a holder's own children leaves the pointers to the
  // other holders valid.
  std::map<std::string, json*> holders;
  if (!board.is_object() || !board.contains("children") || !board["children"].is_array()) return holders;
  for (json& child : board["children"]) {
    // The json() default makes value() hand back the name whatever its type, so a number here just
    // compares unequal. A string default would make nlohmann throw on a name that is not text.
    if (!child.is_object() || child.value("name", json()) != "Elements" || !child.contains("children") ||
        !child["children"].is_array())
      continue;
    for (json& holder : child["children"])
      if (holder.is_object() && holder.contains("name") && holder["name"].is_string())
        holders[holder["name"].get<std::string>()] = &holder;
  }
  return holders;
}

// Returns a pointer into board, or null when it has no Level component. A Level without usable
// fields is given an empty object, so this can change the board it is asked about; readers
// therefore pass a copy.
json* LevelFields(json& board) {
  if (!board.is_object() || !board.contains("components") || !board["components"].is_array()) return nullptr;
  for (json& component : board["components"])
    if (component.is_object() && component.value("type", json()) == "Level") {
      if (!component.contains("fields") || !component["fields"].is_object()) component["fields"] = json::object();
      return &component["fields"];
    }
  return nullptr;
}

// Entries that are not whole numbers are dropped and the rest keep their order: [3, "x", 5] reads
// as 3, 5. A missing key gives an empty list.
std::vector<int> ReadIndexes(const json& fields, const char* key) {
  std::vector<int> out;
  if (fields.contains(key) && fields[key].is_array())
    for (const json& v : fields[key])
      if (v.is_number_integer()) out.push_back(v.get<int>());
  return out;
}

float ReadNumber(const json& fields, const char* key, float fallback) {
  return fields.contains(key) && fields[key].is_number() ? fields[key].get<float>() : fallback;
}

// A wrong type counts the same as a missing key. nlohmann stores 4.0 as a float, not an integer,
// so a customerCount written as 4.0 falls back to 3 in FromTemplate.
int ReadInt(const json& fields, const char* key, int fallback) {
  return fields.contains(key) && fields[key].is_number_integer() ? fields[key].get<int>() : fallback;
}

bool ReadBool(const json& fields, const char* key, bool fallback) {
  return fields.contains(key) && fields[key].is_boolean() ? fields[key].get<bool>() : fallback;
}

// An obstacle is named after the last part of its template path, so "Obstacles/Crate" gives
// "Crate"; a station is named after its kind. The kind, and the template or type, must be set
// before this is called.
std::string DefaultName(const BoardElement& e) {
  if (e.kind == ElementKind::Obstacle) {
    const size_t slash = e.obstacleTemplate.rfind('/');
    return slash == std::string::npos ? e.obstacleTemplate : e.obstacleTemplate.substr(slash + 1);
  }
  return std::string(NodeTypeName(e.type));
}

// --- Strict reading -------------------------------------------------------------------------

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The leading bits of the first byte give the sequence length. A stray continuation byte such
    // as 0x80 matches none of the patterns and gets 0, which is refused on the next line.
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The shift leaves just the payload bits of the first byte: 0x1F for two bytes, 0x0F for
    // three, 0x07 for four. For C3 A9 that is 3, then (3 << 6) | 0x29 = 0xE9.
    uint32_t code = length == 1 ? c : c & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0, below
    // the 0x80 a two-byte form must reach, so it is refused as overlong.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Collects the first fault; every check after it is skipped.
struct Strict {
  std::string fault;
  // The result is false on purpose, so that a check can report and leave in one statement. Later
  // calls keep the first message, which is the one that reaches the player.
  bool Fail(const std::string& what) {
    if (fault.empty()) fault = what;
    return false;
  }
  // An unknown key is a fault here, whereas FromTemplate passes over it. The message quotes at
  // most 40 bytes of the key, because its length is up to whoever wrote the link.
  bool OnlyKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& at) {
    if (!object.is_object()) return Fail(at + " is not an object");
    for (const auto& item : object.items()) {
      const std::string& key = item.key();
      if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
        return Fail(at + " holds '" + key.substr(0, 40) + "', which is not part of a board");
    }
    return true;
  }
  bool Number(const json& value, double lo, double hi, const std::string& at, double& out) {
    if (!value.is_number()) return Fail(at + " is not a number");
    out = value.get<double>();
    // The finite test is needed beside the bounds: NaN compares false with both of them and would
    // pass. out is already written when this fails, so it is meaningful only after true.
    if (!std::isfinite(out) || out < lo || out > hi) return Fail(at + " is out of range");
    return true;
  }
  bool Integer(const json& value, int64_t lo, int64_t hi, const std::string& at, int& out) {
    if (!value.is_number_integer()) return Fail(at + " is not a whole number");
    // An unsigned value above INT64_MAX would turn negative in the conversion:
    // 18446744073709551615 would read as -1, which Level.unlockedFoodIndex accepts. Pinning it to
    // INT64_MAX makes the range test refuse it.
    const int64_t v = value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX ? INT64_MAX : value.get<int64_t>();
    if (v < lo || v > hi) return Fail(at + " is out of range");
    out = static_cast<int>(v);
    return true;
  }
  // Indexes are appended to out, so it should come in empty. Repeats are kept, and an index is
  // held to 0..9999 without asking whether the catalogue has such a dish.
  bool Indexes(const json& value, const std::string& at, std::vector<int>& out) {
    if (!value.is_array() || value.size() > kMaxDishList) return Fail(at + " is not a short list of dishes");
    for (const json& v : value) {
      int index = 0;
      if (!Integer(v, 0, 9999, at, index)) return false;
      out.push_back(index);
    }
    return true;
  }
  bool Name(const json& value, const std::string& at, std::string& out) {
    if (!value.is_string()) return Fail(at + ".name is not text");
    out = value.get<std::string>();
    // The limit counts bytes, not letters, so an accented name reaches it sooner.
    if (out.size() > kMaxNameChars) return Fail(at + ".name is too long");
    for (unsigned char c : out)
      if (c < 0x20 || c == 0x7f) return Fail(at + ".name holds a control character");
    // MessagePack text can carry arbitrary bytes, and nlohmann throws when it dumps a string that
    // is not UTF-8. Refusing it here keeps such a name out of the spec and of templates written
    // from it.
    if (!IsUtf8(out)) return Fail(at + ".name is not UTF-8 text");
    return true;
  }
  bool Position(const json& object, const std::string& at, glm::vec2& out) {
    if (!object.contains("position")) return Fail(at + " has no position");
    const json& p = object["position"];
    double x = 0, y = 0, z = 0;
    if (!p.is_array() || p.size() != 3) return Fail(at + ".position is not three numbers");
    // The kitchen bounds are floor coordinates, so their y limits the world's z. The height gets
    // the range 0 to 0, which is how anything off the floor is refused.
    if (!Number(p[0], kKitchenMin.x, kKitchenMax.x, at + ".position (outside the kitchen)", x) ||
        !Number(p[1], 0.0, 0.0, at + ".position (off the floor)", y) ||
        !Number(p[2], kKitchenMin.y, kKitchenMax.y, at + ".position (outside the kitchen)", z))
      return false;
    out = {static_cast<float>(x), static_cast<float>(z)};
    return true;
  }
};

bool ReadStrictStation(Strict& s, const json& child, const std::string& holder, const std::string& at,
                       BoardElement& e) {
  if (!s.OnlyKeys(child, {"template", "name", "id", "position", "fields"}, at)) return false;
  if (!child.contains("fields")) return s.Fail(at + " has no NodeController");
  const json& fields = child["fields"];
  if (!s.OnlyKeys(fields, {"NodeController"}, at + ".fields")) return false;
  if (!fields.contains("NodeController")) return s.Fail(at + " has no NodeController");
  const json& nc = fields["NodeController"];
  const std::string ncAt = at + ".NodeController";
  if (!s.OnlyKeys(nc, {"type", "productIndex", "startActive", "startPower"}, ncAt)) return false;
  if (!nc.contains("type") || !ReadType(nc["type"], e.type)) return s.Fail(ncAt + ".type is not a station kind");
  // Both sides are yes-or-no answers that must agree: a table under Nodes fails, and so does a
  // cook under Tables.
  if ((holder == "Tables") != (e.type == NodeType::Table))
    return s.Fail(ncAt + ".type does not belong under " + holder);
  // The template has to be the one that belongs to the kind just read, so type and template cannot
  // disagree. ReadType must therefore have filled e.type before this point.
  if (!child.contains("template") || !child["template"].is_string() ||
      child["template"].get<std::string>() != NodeTemplateName(e.type))
    return s.Fail(at + ".template is not the " + std::string(NodeTypeName(e.type)) + " station's");
  // The three settings below are optional; when one is absent, e keeps the value it was created
  // with.
  if (nc.contains("productIndex") && !s.Integer(nc["productIndex"], 0, 9999, ncAt + ".productIndex", e.productIndex))
    return false;
  if (nc.contains("startPower") && !s.Integer(nc["startPower"], 0, 99, ncAt + ".startPower", e.startPower)) return false;
  if (nc.contains("startActive")) {
    if (!nc["startActive"].is_boolean()) return s.Fail(ncAt + ".startActive is not true or false");
    e.startActive = nc["startActive"].get<bool>();
  }
  return true;
}

bool ReadStrictObstacle(Strict& s, const json& child, const std::string& at, BoardElement& e) {
  // Set before any check because DefaultName and ToTemplate choose by kind, and a fresh element
  // would otherwise be taken for whatever kind it starts with.
  e.kind = ElementKind::Obstacle;
  if (!s.OnlyKeys(child, {"template", "name", "id", "position", "rotation"}, at)) return false;
  if (!child.contains("template") || !child["template"].is_string() ||
      !IsObstacleTemplate(child["template"].get<std::string>()))
    return s.Fail(at + ".template is not an obstacle");
  e.obstacleTemplate = child["template"].get<std::string>();
  if (child.contains("rotation")) {
    const json& r = child["rotation"];
    double x = 0, y = 0, z = 0;
    if (!r.is_array() || r.size() != 3) return s.Fail(at + ".rotation is not three numbers");
    // Only a turn about the vertical axis is allowed, up to a full turn either way. The two tilts
    // must be exactly 0, since the element has room for the turn alone.
    if (!s.Number(r[0], 0, 0, at + ".rotation (tilted)", x) || !s.Number(r[1], -360, 360, at + ".rotation", y) ||
        !s.Number(r[2], 0, 0, at + ".rotation (tilted)", z))
      return false;
    e.turn = static_cast<float>(y);
  }
  return true;
}

bool ReadStrictLevel(Strict& s, const json& components, LevelSettings& level) {
  // ReadLinkedBoard passes null when the board has no components, and null is not an array, so a
  // missing Level ends here too.
  if (!components.is_array() || components.size() != 1) return s.Fail("the board's components are not its Level alone");
  const json& component = components[0];
  if (!s.OnlyKeys(component, {"type", "fields"}, "the Level") ) return false;
  if (component.value("type", json()) != "Level") return s.Fail("the board's component is not a Level");
  // A Level without fields is accepted and leaves the settings at their defaults.
  if (!component.contains("fields")) return true;
  const json& f = component["fields"];
  if (!s.OnlyKeys(f, {"customerCount", "forcedOrderIndexes", "possibleOrderIndexes", "unlockedFoodIndex",
                      "tutorialNodes", "timeLimit", "patienceScale", "fixedOrders", "prepTime", "orderWaves",
                      "linePar", "idea"},
                  "Level"))
    return false;
  double number = 0;
  // The unlocked dish is range-checked and then dropped, as the model has no place for it. Its
  // range starts at -1 because ToTemplate writes -1.
  int unused = 0;
  if (f.contains("customerCount") && !s.Integer(f["customerCount"], kMinCustomers, kMaxCustomers, "Level.customerCount",
                                                level.customerCount))
    return false;
  if (f.contains("forcedOrderIndexes") && !s.Indexes(f["forcedOrderIndexes"], "Level.forcedOrderIndexes",
                                                     level.forcedOrderIndexes))
    return false;
  if (f.contains("possibleOrderIndexes") && !s.Indexes(f["possibleOrderIndexes"], "Level.possibleOrderIndexes",
                                                       level.possibleOrderIndexes))
    return false;
  if (f.contains("unlockedFoodIndex") && !s.Integer(f["unlockedFoodIndex"], -1, 9999, "Level.unlockedFoodIndex", unused))
    return false;
  if (f.contains("timeLimit")) {
    // The range is tested on the double and the value narrowed to float only afterwards, so a huge
    // number is refused before the conversion.
    if (!s.Number(f["timeLimit"], 0, 3600, "Level.timeLimit", number)) return false;
    level.timeLimit = static_cast<float>(number);
  }
  if (f.contains("patienceScale")) {
    if (!s.Number(f["patienceScale"], 0.1, 10, "Level.patienceScale", number)) return false;
    level.patienceScale = static_cast<float>(number);
  }
  if (f.contains("fixedOrders") && !s.Indexes(f["fixedOrders"], "Level.fixedOrders", level.fixedOrders)) return false;
  if (f.contains("prepTime")) {
    if (!s.Number(f["prepTime"], 0, 600, "Level.prepTime", number)) return false;
    level.prepTime = static_cast<float>(number);
  }
  if (f.contains("orderWaves")) {
    const json& waves = f["orderWaves"];
    if (!waves.is_array() || waves.size() > kMaxOrderWaves) return s.Fail("Level.orderWaves is not a short list of waves");
    for (const json& wave : waves) {
      // Both keys of a wave are optional, so a wave that names neither is kept with its default
      // values.
      OrderWaveSpec read;
      if (!s.OnlyKeys(wave, {"atCustomer", "possibleOrderIndexes"}, "Level.orderWaves")) return false;
      if (wave.contains("atCustomer") &&
          !s.Integer(wave["atCustomer"], 0, kMaxCustomers, "Level.orderWaves.atCustomer", read.atCustomer))
        return false;
      if (wave.contains("possibleOrderIndexes") &&
          !s.Indexes(wave["possibleOrderIndexes"], "Level.orderWaves.possibleOrderIndexes", read.possibleOrderIndexes))
        return false;
      level.orderWaves.push_back(std::move(read));
    }
  }
  if (f.contains("linePar") && !s.Integer(f["linePar"], 0, 1000, "Level.linePar", level.linePar)) return false;
  if (f.contains("idea")) {
    if (!f["idea"].is_string() || f["idea"].get<std::string>().size() > kMaxNameChars)
      return s.Fail("Level.idea is not a short text");
    level.idea = f["idea"].get<std::string>();
    // Just lowercase letters, '-' and '+' pass, which makes the control-character and UTF-8 checks
    // of Name unnecessary here. An empty idea passes as well and means none.
    for (char c : level.idea)
      if (!((c >= 'a' && c <= 'z') || c == '-' || c == '+')) return s.Fail("Level.idea is not the name of an idea");
  }
  // A lesson's steps are left behind with the lesson (a link carries no lesson); they are only
  // checked to be the plain data a lesson is made of.
  if (f.contains("tutorialNodes")) {
    const json& steps = f["tutorialNodes"];
    if (!steps.is_array() || steps.size() > kMaxElements) return s.Fail("Level.tutorialNodes is not a lesson");
    for (const json& step : steps) {
      if (!s.OnlyKeys(step, {"startNode", "endNode", "deleteLineIndex"}, "Level.tutorialNodes")) return false;
      // Nested objects, arrays, fractions and booleans are refused, so a step is at most three
      // plain values.
      for (const auto& [key, value] : step.items())
        if (!value.is_string() && !value.is_number_integer()) return s.Fail("Level.tutorialNodes." + key + " is not plain");
    }
  }
  return true;
}

// A float as the shortest decimal that reads back as it (2.9f is written 2.9, not 2.9000000953674316),
// so that a board written from the model reads like the file it came from.
json Decimal(float value) {
  if (!std::isfinite(value)) return value;
  char buffer[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return value;
  // to_chars does not end its text with a zero, which strtod needs, hence the string. Parsing as a
  // double is the point: json then holds the double nearest to 2.9, not the widened float.
  return std::strtod(std::string(buffer, end).c_str(), nullptr);
#else
  // The browser's library (clang 14) has no float to_chars: the fewest significant digits that
  // read back as the same float, which is what to_chars writes.
  for (int digits = 1; digits <= 9; ++digits) {
    // For 2.9f one digit gives "3", which reads back as another float, and two give "2.9", which
    // matches. Nine significant digits are enough to tell any two floats apart, so the loop need
    // not go further.
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) return std::strtod(buffer, nullptr);
  }
  return value;
#endif
}

void Append(std::string& out, const char* format, double value) {
  // 64 bytes hold the largest float in the formats used here: 39 digits before the point, four
  // after it, and at most a dozen characters of words and line ends around them.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  out += buffer;
}

}  // namespace

bool IsObstacleTemplate(std::string_view name) {
  return std::find(std::begin(kObstacleTemplates), std::end(kObstacleTemplates), name) != std::end(kObstacleTemplates);
}

std::string UniqueName(const std::vector<BoardElement>& elements, const std::string& wanted, int exceptId) {
  auto taken = [&](const std::string& name) {
    // The element with exceptId is passed over, so renaming an element to the name it already has
    // does not count as a clash.
    return std::any_of(elements.begin(), elements.end(),
                       [&](const BoardElement& e) { return e.id != exceptId && e.name == name; });
  };
  // Names stand in field paths ("Nodes/Cook 2.NodeController"): no separators in them.
  std::string clean;
  // Cleaning comes before the test for a clash, since two different wishes can become the same
  // name: "Pan/Left" and "Pan.Left" both turn into "Pan Left".
  for (char c : wanted) clean += (c == '/' || c == '.' || c == '@') ? ' ' : c;
  if (clean.size() > kMaxNameChars) clean.resize(kMaxNameChars);
  if (clean.empty()) clean = "Element";
  if (!taken(clean)) return clean;
  // Numbering starts at 2 because the plain name counts as the first: with "Cook" and "Cook 2"
  // taken the result is "Cook 3". The list is finite, so a free number is found.
  for (int n = 2;; ++n)
    if (!taken(clean + " " + std::to_string(n))) return clean + " " + std::to_string(n);
}

std::string FirstFreeName(const std::vector<BoardElement>& elements, const BoardElement& element) {
  // "Cook 1", "Cook 2", ...: the first number no element uses.
  for (int n = 1;; ++n) {
    const std::string candidate = DefaultName(element) + " " + std::to_string(n);
    // UniqueName hands a candidate back unchanged only when no other element has it, so equality
    // means free. Unlike UniqueName, this numbers the first one too: "Cook 1", not "Cook".
    if (UniqueName(elements, candidate, element.id) == candidate) return candidate;
  }
}

BoardSpec BoardSpec::FromTemplate(const json& board) {
  BoardSpec spec;
  // Holders and LevelFields need a board they may write to, and LevelFields may add an empty
  // fields object; the copy keeps the caller's board as it was.
  json copy = board;
  auto holders = Holders(copy);
  for (const char* holderName : kHolders) {
    auto it = holders.find(holderName);
    if (it == holders.end() || !it->second->contains("children") || !(*it->second)["children"].is_array()) continue;
    for (const json& child : (*it->second)["children"]) {
      if (!child.is_object()) continue;
      BoardElement e;
      e.position = ReadPosition(child);
      if (std::string(holderName) == "Obstacles") {
        e.kind = ElementKind::Obstacle;
        e.obstacleTemplate = child.contains("template") && child["template"].is_string()
                                 ? child["template"].get<std::string>()
                                 : std::string(kObstacleTemplates[0]);
        if (child.contains("rotation") && child["rotation"].is_array() && child["rotation"].size() == 3 &&
            child["rotation"][1].is_number())
          e.turn = child["rotation"][1].get<float>();
      } else {
        const json* fields = child.contains("fields") && child["fields"].is_object() ? &child["fields"] : nullptr;
        const json nc = fields && fields->contains("NodeController") && (*fields)["NodeController"].is_object()
                            ? (*fields)["NodeController"]
                            : json::object();
        // A station without a readable kind is left out rather than guessed. This happens before
        // the id is given, so ids still run 1, 2, 3 without gaps.
        if (!nc.contains("type") || !ReadType(nc["type"], e.type)) continue;
        e.productIndex = ReadInt(nc, "productIndex", 0);
        e.startActive = ReadBool(nc, "startActive", false);
        e.startPower = ReadInt(nc, "startPower", 1);
      }
      e.id = static_cast<int>(spec.elements.size()) + 1;
      const std::string name = child.contains("name") && child["name"].is_string() ? child["name"].get<std::string>() : "";
      // Two stations both called "Cook" come out as "Cook" and "Cook 2". The element is not in the
      // list yet, so its own id excludes nothing.
      e.name = UniqueName(spec.elements, name.empty() ? DefaultName(e) : name, e.id);
      spec.elements.push_back(std::move(e));
    }
  }
  // Without a Level component the settings keep their defaults. The fallbacks below also matter to
  // ToTemplate, which leaves some fields out when they hold exactly these values.
  if (const json* fields = LevelFields(copy)) {
    spec.level.customerCount = ReadInt(*fields, "customerCount", 3);
    spec.level.forcedOrderIndexes = ReadIndexes(*fields, "forcedOrderIndexes");
    spec.level.possibleOrderIndexes = ReadIndexes(*fields, "possibleOrderIndexes");
    spec.level.timeLimit = ReadNumber(*fields, "timeLimit", 0.0f);
    spec.level.patienceScale = ReadNumber(*fields, "patienceScale", 1.0f);
    spec.level.fixedOrders = ReadIndexes(*fields, "fixedOrders");
    spec.level.prepTime = ReadNumber(*fields, "prepTime", 0.0f);
    if (fields->contains("orderWaves") && (*fields)["orderWaves"].is_array())
      for (const json& wave : (*fields)["orderWaves"])
        if (wave.is_object())
          spec.level.orderWaves.push_back({ReadInt(wave, "atCustomer", 0), ReadIndexes(wave, "possibleOrderIndexes")});
    spec.level.linePar = ReadInt(*fields, "linePar", 0);
    if (fields->contains("idea") && (*fields)["idea"].is_string()) spec.level.idea = (*fields)["idea"].get<std::string>();
  }
  return spec;
}

json BoardSpec::ToTemplate(const json& base, const std::string& name) const {
  // Whatever the model does not hold, such as the camera or the floor, comes through from base;
  // the name, the Level's fields and the three holders' children are replaced.
  json board = base;
  board["name"] = name;
  board.erase("_doc");
  if (json* fields = LevelFields(board)) {
    (*fields)["customerCount"] = level.customerCount;
    (*fields)["forcedOrderIndexes"] = level.forcedOrderIndexes;
    (*fields)["possibleOrderIndexes"] = level.possibleOrderIndexes;
    // A field may be left out only at the value FromTemplate falls back to, 0 here and 1 for
    // patienceScale, or the board would change when read back. Erasing also clears a value that
    // base brought along.
    if (level.timeLimit > 0.0f) (*fields)["timeLimit"] = Decimal(level.timeLimit);
    else fields->erase("timeLimit");
    if (level.patienceScale != 1.0f) (*fields)["patienceScale"] = Decimal(level.patienceScale);
    else fields->erase("patienceScale");
    // The puzzle fields are written only when they are used, so a board without them reads as before.
    auto writeIf = [&](const char* key, bool used, json value) {
      if (used) (*fields)[key] = std::move(value);
      else fields->erase(key);
    };
    writeIf("fixedOrders", !level.fixedOrders.empty(), level.fixedOrders);
    writeIf("prepTime", level.prepTime > 0.0f, Decimal(level.prepTime));
    json waves = json::array();
    for (const OrderWaveSpec& wave : level.orderWaves)
      waves.push_back({{"atCustomer", wave.atCustomer}, {"possibleOrderIndexes", wave.possibleOrderIndexes}});
    writeIf("orderWaves", !level.orderWaves.empty(), waves);
    writeIf("linePar", level.linePar != 0, level.linePar);
    writeIf("idea", !level.idea.empty(), level.idea);
    // The base board's lesson names its own stations: a made board has none.
    (*fields)["tutorialNodes"] = json::array();
    (*fields)["unlockedFoodIndex"] = -1;
  }
  if (board.contains("children") && board["children"].is_array()) {
    json& children = board["children"];
    // The object test comes first because value() throws on anything that is not an object.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](const json& c) { return c.is_object() && c.value("name", json()) == "Tutorial"; }),
                   children.end());
  }
  // Elements are sorted into three lists, each in spec order. A spec that mixes kinds therefore
  // reads back grouped: nodes, then tables, then obstacles.
  json nodes = json::array(), tables = json::array(), obstacles = json::array();
  for (const BoardElement& e : elements) {
    // The height is written as 0, the one value the strict reader accepts. nlohmann makes an array
    // of this brace list because its entries are not pairs that start with a string.
    const json position = {Decimal(e.position.x), 0, Decimal(e.position.y)};
    if (e.kind == ElementKind::Obstacle) {
      json entry = {{"template", e.obstacleTemplate}, {"name", e.name}, {"position", position}};
      if (e.turn != 0.0f) entry["rotation"] = {0, Decimal(e.turn), 0};
      obstacles.push_back(std::move(entry));
      continue;
    }
    json entry = {{"template", std::string(NodeTemplateName(e.type))},
                  {"name", e.name},
                  {"position", position},
                  {"fields",
                   {{"NodeController",
                     {{"type", std::string(NodeTypeName(e.type))},
                      {"productIndex", e.productIndex},
                      {"startActive", e.startActive},
                      {"startPower", e.startPower}}}}}};
    (e.type == NodeType::Table ? tables : nodes).push_back(std::move(entry));
  }
  // Looked up after the Tutorial child is removed, because that erase shifts the children and
  // would leave earlier pointers on the wrong objects.
  auto holders = Holders(board);
  // The count test keeps operator[] from adding a null pointer for a holder that base lacks; the
  // elements of such a holder are not written.
  if (holders.count("Nodes")) (*holders["Nodes"])["children"] = nodes;
  if (holders.count("Tables")) (*holders["Tables"])["children"] = tables;
  if (holders.count("Obstacles")) (*holders["Obstacles"])["children"] = obstacles;
  return board;
}

// The accepted shape: the root holds name, _doc, components (the Level alone, with its known
// fields) and children; of the children, Elements' holders Nodes, Tables and Obstacles hold
// stations and obstacles in the shape ToTemplate writes. The rest of the tree (camera, floor,
// queue, a lesson) is the base's: it is not read here, and the link opener compares it with our own.
std::optional<BoardSpec> ReadLinkedBoard(const json& board, std::string& fault) {
  Strict s;
  BoardSpec spec;
  // The order matters: OnlyKeys proves that board is an object before value() is called on it,
  // which would otherwise throw.
  if (!s.OnlyKeys(board, {"name", "_doc", "components", "children"}, "the board") ||
      !ReadStrictLevel(s, board.value("components", json()), spec.level)) {
    fault = s.fault;
    return std::nullopt;
  }
  json copy = board;
  auto holders = Holders(copy);
  for (const char* holderName : kHolders) {
    auto it = holders.find(holderName);
    if (it == holders.end()) continue;
    const json& holder = *it->second;
    if (!holder.contains("children")) continue;
    if (!holder["children"].is_array()) {
      fault = std::string(holderName) + " is not a list";
      return std::nullopt;
    }
    for (const json& child : holder["children"]) {
      // Tested before an element is read and against the whole spec, so the limit covers the three
      // holders together, not each one.
      if (spec.elements.size() >= kMaxElements) {
        fault = "it has more than " + std::to_string(kMaxElements) + " stations, tables and obstacles";
        return std::nullopt;
      }
      // The number counts elements over all holders: after five nodes, the first table is reported
      // as "Tables[5]".
      const std::string at = std::string(holderName) + "[" + std::to_string(spec.elements.size()) + "]";
      BoardElement e;
      const bool read = std::string(holderName) == "Obstacles" ? ReadStrictObstacle(s, child, at, e)
                                                                : ReadStrictStation(s, child, holderName, at, e);
      std::string name;
      // An id is checked to be text and then ignored, as fresh ids are given below. Fail returns
      // false, so !s.Fail(...) records the fault and also makes the condition true.
      if (!read || !s.Position(child, at, e.position) ||
          (child.contains("name") && !s.Name(child["name"], at, name)) ||
          (child.contains("id") && !child["id"].is_string() && !s.Fail(at + ".id is not text"))) {
        fault = s.fault;
        return std::nullopt;
      }
      e.id = static_cast<int>(spec.elements.size()) + 1;
      e.name = UniqueName(spec.elements, name.empty() ? DefaultName(e) : name, e.id);
      spec.elements.push_back(std::move(e));
    }
  }
  return spec;
}

// Names, ids and the idea are left out, so renaming a station keeps the hash. A change to this
// text changes the hashes, and proof marks in links already shared would stop matching in
// BoardProof::IsFor.
std::string CanonicalForm(const BoardSpec& spec) {
  std::string out = "board 1\n";
  const LevelSettings& l = spec.level;
  out += "customers " + std::to_string(l.customerCount) + "\nforced";
  for (int i : l.forcedOrderIndexes) out += " " + std::to_string(i);
  out += "\npossible";
  for (int i : l.possibleOrderIndexes) out += " " + std::to_string(i);
  // Four decimals set how fine a difference counts: 1.00001 and 1 both give "1.0000" and hash
  // alike.
  Append(out, "\nclock %.4f", l.timeLimit);
  Append(out, "\npatience %.4f\n", l.patienceScale);
  // The puzzle settings only when used, so the canonical form of a board without them stays as it was.
  if (!l.fixedOrders.empty()) {
    out += "fixed";
    for (int i : l.fixedOrders) out += " " + std::to_string(i);
    out += "\n";
  }
  if (l.prepTime > 0.0f) Append(out, "prep %.4f\n", l.prepTime);
  for (const OrderWaveSpec& wave : l.orderWaves) {
    out += "wave " + std::to_string(wave.atCustomer);
    for (int i : wave.possibleOrderIndexes) out += " " + std::to_string(i);
    out += "\n";
  }
  if (l.linePar != 0) out += "par " + std::to_string(l.linePar) + "\n";
  // Elements are written in list order without sorting, so the same stations in another order give
  // another form.
  for (const BoardElement& e : spec.elements) {
    if (e.kind == ElementKind::Obstacle) {
      out += "obstacle " + e.obstacleTemplate;
      Append(out, " turn %.4f", e.turn);
    } else {
      out += "station " + std::string(NodeTypeName(e.type)) + " " + std::to_string(e.productIndex) +
             (e.startActive ? " on " : " off ") + std::to_string(e.startPower);
    }
    Append(out, " at %.4f", e.position.x);
    Append(out, " %.4f\n", e.position.y);
  }
  return out;
}

std::string BoardHash(const BoardSpec& spec) {
  uint64_t hash = 1469598103934665603ull;
  // Bytes are taken as unsigned, so one above 0x7F is not sign-extended into the upper bits of the
  // hash. The multiplication wraps modulo 2^64, which is well defined for an unsigned type.
  for (unsigned char c : CanonicalForm(spec)) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char buffer[17];
  // Padding with zeros gives exactly 16 digits even for a small hash, the length ReadVersion1
  // demands of a proof's board; the 17th byte is the closing zero.
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
  return buffer;
}

}  // namespace model
