// Templates: instantiation remaps links into the copy, nested templates take overrides, live
// copies keep outside links, and malformed files give one line naming file and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_library.h"
#include "engine/time/clock.h"

namespace {

// Carries one link to a component and one to an object, so tests can see where each kind points
// after instantiation or copying.
struct Linker : engine::Component {
  BRIGADE_COMPONENT(Linker)
  float speed = 1;
  engine::Ref<Linker> partner;
  engine::Ref<engine::GameObject> self;
  std::vector<std::string> tags;
  // Stays -1 until Awake runs, then holds 0 for an empty partner or 1 for a filled one. It is left
  // out of VisitFields, so neither a template nor a copy can set it.
  int awakeSawPartner = -1;
  void Awake() override { awakeSawPartner = partner ? 1 : 0; }
  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, speed);
    BRIGADE_FIELD(v, partner);
    BRIGADE_FIELD(v, self);
    BRIGADE_FIELD(v, tags);
  }
};

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process and SetUp runs before each test, so the same
    // name is registered repeatedly.
    engine::ComponentRegistry::Get().Register<Linker>("Linker");
    library.SetContentRoot("tests/fixtures");
  }
  // Each test has its own library. Tests that call CopyObject also point the shared one from
  // TemplateLibrary::Get() at the fixtures, and set it back to "content" at the end.
  engine::TemplateLibrary library{"tests/fixtures"};
  engine::Scene scene;
  engine::DataErrors errors;
};

TEST_F(Templates, InstantiationRemapsInternalLinksAndRunsAwakeAfterFields) {
  // Two copies of one template are made so that a link leading into the wrong copy would show.
  auto* a = library.Instantiate(scene, "Test/Pair", nullptr, errors);
  auto* b = library.Instantiate(scene, "Test/Pair", nullptr, errors);
  // The streamed part is evaluated only on failure, so lines()[0] is not read while the list is
  // empty.
  ASSERT_TRUE(errors.ok()) << errors.lines()[0];
  ASSERT_TRUE(a && b);
  auto* la = a->GetComponent<Linker>();
  auto* childA = a->transform().GetChild(0).gameObject().GetComponent<Linker>();
  EXPECT_FLOAT_EQ(la->speed, 2.5f);
  EXPECT_EQ(la->partner.get(), childA);
  EXPECT_EQ(childA->partner.get(), la);
  EXPECT_EQ(la->self.get(), a);
  EXPECT_EQ(la->tags, (std::vector<std::string>{"a", "b"}));
  // A value of 1 shows that links were resolved before Awake ran.
  EXPECT_EQ(la->awakeSawPartner, 1);
  EXPECT_NE(b->GetComponent<Linker>()->partner.get(), childA);  // each copy links into itself
  EXPECT_EQ(childA->transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(Templates, NestedInstancesTakeOverridesInTheOuterIds) {
  auto* o = library.Instantiate(scene, "Test/Outer", nullptr, errors);
  ASSERT_TRUE(errors.ok()) << errors.lines()[0];
  auto& first = o->transform().GetChild(0).gameObject();
  auto& second = o->transform().GetChild(1).gameObject();
  EXPECT_EQ(first.name, "First");
  EXPECT_EQ(first.transform().localPosition(), glm::vec3(5, 0, 0));
  EXPECT_FLOAT_EQ(first.GetComponent<Linker>()->speed, 9.0f);
  // The override points self at the outer object. The second instance has no such override, so its
  // link stays within itself.
  EXPECT_EQ(first.GetComponent<Linker>()->self.get(), o);
  EXPECT_FLOAT_EQ(second.GetComponent<Linker>()->speed, 2.5f);  // the template's own value
  EXPECT_EQ(second.GetComponent<Linker>()->self.get(), &second);
}

TEST_F(Templates, CopyOfALiveObjectKeepsOutsideLinksAndRemapsInsideOnes) {
  engine::TemplateLibrary::Get().SetContentRoot("tests/fixtures");
  auto* outside = scene.CreateObject("Outside");
  auto* a = library.Instantiate(scene, "Test/Pair", nullptr, errors);
  auto* la = a->GetComponent<Linker>();
  la->speed = 7;
  // Now self leads out of the copied tree while partner still leads to the child, so one copy
  // exercises both rules.
  la->self = outside;
  auto* copy = engine::CopyObject(*a, nullptr);
  ASSERT_NE(copy, nullptr);
  auto* lc = copy->GetComponent<Linker>();
  EXPECT_FLOAT_EQ(lc->speed, 7.0f);
  EXPECT_EQ(lc->self.get(), outside);
  EXPECT_EQ(lc->partner.get(), copy->transform().GetChild(0).gameObject().GetComponent<Linker>());
  engine::TemplateLibrary::Get().SetContentRoot("content");
}

// Every kind of field, for comparing a direct copy with a copy through the JSON description.
enum class Mood { Calm, Busy };
}  // namespace
// A specialisation must be declared in a namespace enclosing its primary template, so the unnamed
// namespace is closed before this and reopened after it.
template <>
struct engine::EnumNames<Mood> {
  static std::vector<std::string_view> names() { return {"Calm", "Busy"}; }
};
namespace {
// Not a component: it is visited as an element of a vector field, so its VisitFields overrides
// nothing.
struct Point {
  glm::vec2 at{0.0f};
  int weight = 0;
  void VisitFields(engine::FieldVisitor& v) {
    BRIGADE_FIELD(v, at);
    BRIGADE_FIELD(v, weight);
  }
};
// The defaults matter as much as the types, because a value that cannot be described leaves the
// copy's field at its default.
struct Everything : engine::Component {
  BRIGADE_COMPONENT(Everything)
  bool on = false;
  uint32_t mask = 0;
  float far = 1.0f;
  glm::vec4 colour{0.0f};
  glm::vec3 spot{0.0f};
  std::string label;
  Mood mood = Mood::Calm;
  Mood badMood = Mood::Calm;
  std::vector<Point> points;
  engine::Ref<Linker> linker;  // taken from an object of the tree that holds one
  engine::Ref<engine::GameObject> gone;
  void VisitFields(engine::FieldVisitor& v) override {
    BRIGADE_FIELD(v, on);
    BRIGADE_FIELD(v, mask);
    BRIGADE_FIELD(v, far);
    BRIGADE_FIELD(v, colour);
    BRIGADE_FIELD(v, spot);
    BRIGADE_FIELD(v, label);
    BRIGADE_FIELD(v, mood);
    BRIGADE_FIELD(v, badMood);
    BRIGADE_FIELD(v, points);
    BRIGADE_FIELD(v, linker);
    BRIGADE_FIELD(v, gone);
  }
};
struct Unlisted : engine::Component {};  // not registered: left out of copies

// Fills an object with ordinary and awkward values, copies it once directly and once by describing
// it and instantiating the JSON, then compares the descriptions of both copies. Whatever one route
// drops, the other must drop too.
TEST_F(Templates, ADirectCopyHoldsWhatACopyThroughItsDescriptionHolds) {
  engine::log::SetEcho(false);
  engine::ComponentRegistry::Get().Register<Everything>("Everything");
  engine::TemplateLibrary::Get().SetContentRoot("tests/fixtures");
  auto* outside = scene.CreateObject("Outside");
  auto* a = library.Instantiate(scene, "Test/Pair", nullptr, errors);
  ASSERT_TRUE(a);
  a->GetComponent<Linker>()->self = outside;
  engine::GameObject& child = a->transform().GetChild(0).gameObject();
  // An inactive, rotated child brings the object's own state and transform into the comparison,
  // besides component fields.
  child.SetActive(false);
  child.transform().SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
  auto* e = a->AddComponent<Everything>();
  e->on = true;
  // This is 4026531841, too large for a signed 32-bit integer and not exact as a float, so a
  // detour through either would change it.
  e->mask = 0xF0000001u;
  e->far = std::numeric_limits<float>::infinity();  // not written: the copy keeps its default
  // Negative zero equals zero under ==, so a lost sign could show only in the compared text.
  e->colour = {0.1f, 0.2f, 0.3f, -0.0f};
  // One NaN costs the whole vector: the copy is expected to hold 0, 0, 0 and not 1, 0, 2.
  e->spot = {1.0f, std::nanf(""), 2.0f};
  e->label = "label";
  e->mood = Mood::Busy;
  // Mood has names for 0 and 1 only. The value 7 has none, so the copy falls back to Calm.
  e->badMood = static_cast<Mood>(7);
  e->points = {{{1.0f, 2.0f}, 3}, {{4.0f, 5.0f}, -6}};
  e->linker = engine::Ref<Linker>(child.GetComponent<Linker>());
  auto* doomed = scene.CreateObject("Doomed");
  e->gone = doomed;
  a->AddComponent<Unlisted>();
  engine::Destroy(doomed);
  // Ends the frame without advancing time, so the doomed object is really gone and the link to it
  // is empty before copying.
  scene.Step(0.0f);

  engine::GameObject* direct = engine::CopyObject(*a, nullptr);
  engine::GameObject* described =
      engine::TemplateLibrary::Get().InstantiateJson(scene, engine::DescribeObject(*a), "copy", nullptr, errors);
  ASSERT_TRUE(direct && described);
  EXPECT_EQ(engine::DescribeObject(*direct).dump(), engine::DescribeObject(*described).dump());
  // Equal descriptions would also result if both routes were wrong in the same way, so the awkward
  // fields are checked by value too.
  auto* copied = direct->GetComponent<Everything>();
  EXPECT_EQ(copied->far, 1.0f);
  EXPECT_EQ(copied->spot, glm::vec3(0.0f));
  EXPECT_EQ(copied->badMood, Mood::Calm);
  EXPECT_EQ(copied->linker.get(), direct->transform().GetChild(0).gameObject().GetComponent<Linker>());
  EXPECT_EQ(direct->GetComponent<Linker>()->self.get(), outside);
  EXPECT_EQ(direct->GetComponent<Unlisted>(), nullptr);
  engine::TemplateLibrary::Get().SetContentRoot("content");
}

struct BadCase {
  // Serves as the template's name under Test/ and as the test's name suffix, so it must be unique
  // and hold only letters, digits and underscores.
  const char* name;
  const char* path;     // field path in the message
  const char* message;  // part of the message
};

// Failure messages name the case, not its bytes.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

// Templates already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MalformedTemplates : public Templates, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MalformedTemplates, ReportOneLineWithFileAndField) {
  engine::log::SetEcho(false);
  const BadCase& c = GetParam();
  library.Instantiate(scene, std::string("Test/") + c.name, nullptr, errors);
  ASSERT_GE(errors.count(), 1u);
  // A file may report more than one error, but only the first line is checked. File, field and
  // message are searched for separately, which leaves the text between them free.
  const std::string line = errors.lines()[0];
  EXPECT_NE(line.find(std::string("tests/fixtures/templates/Test/")), std::string::npos) << line;
  EXPECT_NE(line.find(c.path), std::string::npos) << line;
  EXPECT_NE(line.find(c.message), std::string::npos) << line;
  engine::log::SetEcho(true);
}

TEST_F(Templates, ATemplateIncludingItselfManyTimesIsCutAtTheObjectBudget) {
  engine::log::SetEcho(false);
  // Eight of itself at each level: 8^8 objects down to the nesting limit, were it not cut.
  library.Instantiate(scene, "Test/SelfManyTimes", nullptr, errors);
  const auto lines = errors.lines();
  // The budget message may come anywhere among the errors, so every line is searched.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("builds more than 10000 objects") != std::string::npos;
  }));
  engine::log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedTemplates,
    ::testing::Values(BadCase{"BrokenJson", "line 1, column", "syntax error"},
                      BadCase{"HugeNumber", "line 1, column", "number overflow parsing '1e400'"},
                      BadCase{"UnknownComponent", "GameObject.components[0].type", "unknown component 'NoSuchThing'"},
                      BadCase{"UnknownField", "GameObject.Linker.sped", "unknown field"},
                      BadCase{"WrongType", "GameObject.Linker.speed", "expected a number"},
                      BadCase{"FloatTooLarge", "GameObject.Linker.speed", "1e+39 is too large for a number"},
                      BadCase{"BadLiveLink", "GameObject.Linker.partner", "expected a link {\"$ref\""},
                      BadCase{"MissingTemplate", "GameObject/Missing.template", "no template named 'Test/Missing'"},
                      BadCase{"BadLink", "GameObject.Linker.partner", "no object or component has the id"},
                      BadCase{"SelfNested", ".template", "nest too deep"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
