/*
 * Checks object templates: JSON files that describe a tree of objects with their components, and
 * that may include each other with arguments and overrides. The fixture registers a test component
 * and writes a shared template, which the tests load, instantiate and clone. Faults in a file
 * surface as one DataError when it is loaded, and its text must name file and line.
 */
#include "engine/templates/template.h"

#include "engine/scene/component_catalog.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

enum class Mood { Calm, Angry = 5 };
// Ties the names used in JSON to the enum. The text must follow the enumerators, including the
// value 5 where the count jumps.
constexpr const char* EnumNames(Mood) { return "Calm Angry=5"; }

struct Lamp : Component {
  struct Wire {
    // Required, so a wire without "to" is a fault, whereas the lamp's own fields may be left out
    // and keep their defaults.
    void Fields(FieldList& fields) { fields.Require("to", to); }
    Ref<Lamp> to;
  };

  void Fields(FieldList& fields) override {
    fields.Add("watts", watts);
    fields.Add("color", color);
    fields.Add("mood", mood);
    fields.Add("wires", wires);
  }

  int watts = 0;
  Color color;
  Mood mood = Mood::Calm;
  std::vector<Wire> wires;
};

class TemplateTest : public testing::EngineTest {
 protected:
  TemplateTest() {
    // The catalog has to know the type before a template naming "Lamp" is loaded.
    Get<ComponentCatalog>().Add<Lamp>();
    WriteResource("constants/theme.json", R"({"warm": "#ff0000"})");
    // The root lamp takes its watts from the parameter, 40 unless given, while Bulb is fixed at 1
    // and takes only the colour, which defaults to the theme constant.
    WriteResource("post.object.json", R"({
      "params": {"watts": 40, "color": "$theme.warm"},
      "components": {"Lamp": {"watts": "$watts", "wires": [{"to": "Bulb"}]}},
      "children": [{"name": "Arm", "children": [
        {"name": "Bulb", "components": {"Lamp": {"color": "$color", "watts": 1}}}]}]})");
  }

  std::string ErrorOf(std::string_view json) {
    WriteResource("bad.object.json", json);
    // The same file name is reused for each text, so without this a later call could get an
    // earlier result from the cache.
    Resources().ReleaseAll();
    try {
      Resources().Load<Template>("bad");
    } catch (const DataError& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(TemplateTest, IncludesTakeArgumentsAndOverrides) {
  WriteResource("street.object.json", R"({"layer": 4, "children": [
    {"name": "A", "include": "post"},
    {"name": "B", "include": "post", "with": {"watts": 60},
     "override": {"Bulb": {"components": {"Lamp": {"mood": "Angry"}}}},
     "children": [{"name": "Bird"}]}]})");
  SceneObject& street = Instantiate(*Resources().Load<Template>("street"));

  EXPECT_EQ(street.Name(), "street");
  EXPECT_EQ(street.Find("A")->GetComponent<Lamp>()->watts, 40);
  EXPECT_EQ(street.Find("B")->GetComponent<Lamp>()->watts, 60);
  // Children added beside an include come after the included ones: Arm is child 0 and Bird child
  // 1.
  EXPECT_EQ(street.Find("B")->Child(1).Name(), "Bird");
  const Lamp& bulb = *street.Find("B/Bulb")->GetComponent<Lamp>();
  EXPECT_EQ(bulb.mood, Mood::Angry);
  // The override named only the mood, so the included watts must survive it. The path "B/Bulb"
  // also skips the Arm between the two.
  EXPECT_EQ(bulb.watts, 1);
  EXPECT_EQ(bulb.color, (Color{1, 0, 0, 1}));
  // The layer is set on the street's root alone and passes down through the include.
  EXPECT_EQ(bulb.Object().Layer(), 4);
}

TEST_F(TemplateTest, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
  SceneObject& post = Instantiate(*Resources().Load<Template>("post"));
  Lamp& outside = SceneObject::Create("Outside").AddComponent<Lamp>();
  post.GetComponent<Lamp>()->wires.push_back({outside});
  EXPECT_TRUE(post.GetComponent<Lamp>()->SetField("watts", 75));
  EXPECT_FALSE(post.GetComponent<Lamp>()->SetField("volts", 1));

  // Given a component, this clones the whole object it sits on and returns the matching component
  // of the copy.
  const Lamp& copy = Instantiate(*post.GetComponent<Lamp>());
  EXPECT_EQ(copy.watts, 75);
  // The first wire pointed inside the cloned tree and must now lead to the copy's own Bulb; the
  // second points outside it and still means the same lamp.
  EXPECT_EQ(&copy.wires[0].to->Object(), copy.Object().Find("Bulb"));
  EXPECT_EQ(copy.wires[1].to, &outside);
}

TEST_F(TemplateTest, EveryFaultIsNamedWithItsFileAndLine) {
  // Five faults on four lines must all be in one message, so loading may not stop at the first.
  EXPECT_THAT(ErrorOf(R"({"components": {"Lamb": {},
    "Lamp": {"watts": 1.5
      , "volts": 2,
      "wires": [{"to": "Nobody"}, {}]}}})"),
              AllOf(HasSubstr("bad.object.json:1: unknown component \"Lamb\""),
                    HasSubstr("bad.object.json:2: \"watts\" must be a whole number"),
                    HasSubstr("bad.object.json:3: unknown field \"volts\""),
                    HasSubstr("bad.object.json:4: there is no \"Nobody\""),
                    HasSubstr("bad.object.json:4: \"to\" is missing")));
  // ErrorOf stores the text under the name "bad", so this template includes itself.
  EXPECT_THAT(ErrorOf(R"({"children": [{"include": "bad"}]})"), HasSubstr("includes itself"));
  EXPECT_THAT(ErrorOf(R"({"include": "post", "override": {"Leg": {}}})"), HasSubstr("\"Leg\""));
  EXPECT_THAT(ErrorOf("{\n\"name\": }"), HasSubstr("bad.object.json:2: syntax error"));
  // Nesting this deep must end in an error and not exhaust the stack of a recursive parser.
  EXPECT_THAT(ErrorOf(std::string(100000, '[')), HasSubstr("too deeply"));
}

}  // namespace
}  // namespace engine
