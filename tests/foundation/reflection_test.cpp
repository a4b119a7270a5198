/*
 * Checks that SetValue writes a component's field from its name and a text, optionally at a list
 * index, and that a patch it cannot apply leaves the component as it was and logs one line. Lamp
 * supplies a flag, a list, a vector and a reference to try this on.
 */
#include "engine/scene/scene_object.h"
#include "foundation/reflection/reflection_utils.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using ReflectionUtils::SetValue;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ReflectionTest = testing::CoreTest;

struct Lamp : engine::Component {
  // The names given here are the ones a patch must use; they tie the text to the members.
  void Fields(engine::FieldList& fields) override {
    fields.Add("on", on);
    fields.Add("steps", steps);
    fields.Add("offset", offset);
    fields.Add("twin", twin);
  }

  bool on = true;
  std::vector<float> steps;
  engine::Vec3 offset;
  Ref<Lamp> twin;
};

TEST_F(ReflectionTest, SetsFieldsFromText) {
  auto& room = engine::SceneObject::Create("Room");
  Lamp& lamp = engine::SceneObject::Create("Desk", &room).AddComponent<Lamp>();
  // The flag starts as true, so the false checked below comes from this patch: the capitalised
  // word does not read as true.
  SetValue(lamp, "on", "True");
  // Index 2 on an empty list grows it to three entries, with zeros before the new one.
  SetValue(lamp, "steps", "0.5", 2);
  SetValue(lamp, "offset", "1;2;3");
  // The reference is given as a path from the root object, and the Lamp on the object found there
  // is taken.
  SetValue(lamp, "twin", "Room/Desk");
  EXPECT_FALSE(lamp.on);
  EXPECT_THAT(lamp.steps, ElementsAre(0, 0, 0.5f));
  EXPECT_EQ(lamp.offset, engine::Vec3(1, 2, 3));
  EXPECT_EQ(lamp.twin, &lamp);
  SetValue(lamp, "twin", "null");
  EXPECT_FALSE(lamp.twin);
}

TEST_F(ReflectionTest, ABadPatchWarnsAndChangesNothing) {
  Lamp lamp;
  // Empties the log so that the lines compared below come from the patches alone.
  TakeLog();
  SetValue(lamp, "steps", "1", -1);
  SetValue(lamp, "steps", "1", INT32_MAX);
  SetValue(lamp, "steps", "x");
  SetValue(lamp, "nothing", "1");
  // The last argument silences the warning, which is why six patches leave five lines.
  SetValue(lamp, "nothing", "1", {}, true);
  SetValue(lamp, "offset", "7", 0);
  EXPECT_TRUE(lamp.steps.empty());
  EXPECT_EQ(lamp.offset, engine::Vec3(0));
  EXPECT_THAT(TakeLog(), ElementsAre(EndsWith("Unable to apply patch Lamp.steps = 1 -1"),
                                     EndsWith("= 1 2147483647"), EndsWith("Lamp.steps = x "),
                                     EndsWith("Lamp.nothing = 1 "), EndsWith("Lamp.offset = 7 0")));
}

}  // namespace
}  // namespace zavudu
