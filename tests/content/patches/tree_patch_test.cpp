/*
 * Checks patches written as JSON trees, first on content tables and then on scene objects. A
 * content patch goes from table to row to column, and a scene patch from scene to object to
 * component and member. In both, the string "null" deletes what its key names. Bad parts are
 * logged or reported without an exception reaching the caller, so the tests check both the changed
 * data and the messages.
 */
#include "content/patches/patch_utils_tree_format.h"
#include "content/patches/scene_patch_utils.h"
#include "content/store/content_map_fabric.h"
#include "engine/data/field_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/text/format.h"
#include "support/content/content_test.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Has no columns of its own and exists so that a gate's link has a table to point to.
struct TargetEntry : ContentItem {
  static const TableSchema& Schema() {
    static const Table<TargetEntry> schema("target", {});
    return schema;
  }
};

// Has one column for each kind of value that the conversion test needs: integer, flag, float,
// string and link. Patches use the column keys, such as "in_build", while messages name the row by
// its type.
struct GateSettingsEntry : ContentItem {
  static const TableSchema& Schema() {
    using Row = GateSettingsEntry;
    static const Table<Row> schema("gate_settings", {{"level", &Row::Level},
                                                     {"in_build", &Row::InBuild},
                                                     {"speed", &Row::Speed},
                                                     {"label", &Row::Label},
                                                     {"target", &Row::Target}});
    return schema;
  }

  int32_t Level = 0;
  Flag InBuild;
  float Speed = 0;
  std::string Label;
  ContentLink<TargetEntry> Target;
};

class Lamp : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override {
    // A patch reaches members by the names given here, so a member that is not added cannot be
    // patched.
    fields.Add("on", on);
    fields.Add("power", power);
    fields.Add("levels", levels);
  }

  bool on = false;
  float power = 0;
  std::vector<int32_t> levels;
};

class TreePatchTest : public ContentTest {
 protected:
  TreePatchTest() {
    // The tables must be registered before the content that fills them is loaded.
    AddTables<GateSettingsEntry, TargetEntry>(Registry());
    LoadContent(R"({"gate_settings": [{"id": 3, "level": 1, "label": "a", "target": 15},
                                      {"id": 7, "level": 2}],
                    "target": [{"id": 15}]})");
    // Drops what the loading logged, so that the tests see just the lines of their patch.
    TakeLog();
  }

  void Apply(std::string_view patch) { PatchUtilsTreeFormat(*permanent_).ApplyPatch(patch); }
  const GateSettingsEntry* Gate(int32_t id) { return Store().Get<GateSettingsEntry>(id).Get(); }
};

TEST_F(TreePatchTest, SetsFieldsByColumnKeyAndLogsOneReport) {
  Apply(R"({"version": "p1", "format": 2, "gate_settings": {"3": {"level": 12}}})");
  EXPECT_EQ(Gate(3)->Level, 12);
  const auto log = TakeLog();
  // "version" and "format" are not taken for tables, and all lines of one patch are joined into a
  // single log entry.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "[Info]: Apply patch p1\nApply GateSettingsEntry[3].level = 12");
}

TEST_F(TreePatchTest, ConvertsValuesToTheColumnType) {
  Apply(R"({"gate_settings": {
    "3": {"level": 2.5, "in_build": true, "speed": "1.25", "label": 4, "target": ""},
    "7": {"level": 3.5, "in_build": "1", "speed": 3, "target": 15}}})");
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Cutting off would give 2 and 3,
  // rounding up 3 and 4.
  EXPECT_EQ(Gate(3)->Level, 2);
  EXPECT_EQ(Gate(7)->Level, 4);
  EXPECT_TRUE(Gate(3)->InBuild);
  EXPECT_TRUE(Gate(7)->InBuild);
  EXPECT_FLOAT_EQ(Gate(3)->Speed, 1.25f);
  EXPECT_FLOAT_EQ(Gate(7)->Speed, 3);
  EXPECT_EQ(Gate(3)->Label, "4");
  // The link of row 3 began at 15 and is now cleared to 0. Links accept the id as a number or, as
  // below, as a string.
  EXPECT_EQ(Gate(3)->Target.Id(), 0);
  EXPECT_EQ(Gate(7)->Target.Id(), 15);
  Apply(R"({"gate_settings": {"3": {"target": "15"}}})");
  EXPECT_EQ(Gate(3)->Target.Id(), 15);
}

TEST_F(TreePatchTest, DeletesAndAddsRows) {
  // Row 8 does not exist, yet its deletion is logged like that of row 7 and is no error. Row 9 is
  // new.
  Apply(R"({"gate_settings": {"7": "null", "8": "null", "9": {"level": 5}}})");
  EXPECT_EQ(Gate(7), nullptr);
  ASSERT_NE(Gate(9), nullptr);
  EXPECT_EQ(Gate(9)->Level, 5);
  // The row is stored under 9, but a patch sets just the fields it names, so Id keeps its default.
  EXPECT_EQ(Gate(9)->Id, 0);
  const auto log = TakeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("Delete entry GateSettingsEntry[7]"));
  EXPECT_THAT(log[0], HasSubstr("Delete entry GateSettingsEntry[8]"));
}

TEST_F(TreePatchTest, ReportsBadPartsAndAppliesTheRest) {
  // Five parts are bad: the unknown table, the unknown column, a JSON null (not the string
  // "null"), a word for a float and a row key that is no number. The localised "title" is not
  // among them; it is skipped with a log line. "label" comes after the bad columns and is still
  // applied.
  Apply(R"({"lang_texts": {"UI_Play": "Go"},
            "gate_settings": {"3": {"title": {"en": "Gate"}, "colour": 1, "level": null,
                                    "speed": "fast", "label": "b"},
                              "x": {"level": 1}}})");
  EXPECT_EQ(Gate(3)->Label, "b");
  std::vector<std::string> errors;
  for (const ExceptionArgs& report : TakeReports()) {
    EXPECT_EQ(report.key, "RUNTIME_WARNING");
    errors.push_back(report.exc.ToString());
  }
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_THAT(errors[0], HasSubstr("Unable to find table lang_texts"));
  EXPECT_THAT(errors[1], HasSubstr("unknown prop Colour in GateSettingsEntry"));
  EXPECT_THAT(errors[2], HasSubstr("Unknown type of data Null (null)"));
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("Apply GateSettingsEntry[3].title = ignore locale")));
}

class ScenePatchTest : public ContentTest {
 protected:
  ScenePatchTest() {
    // The order of creation fixes the child indexes that the patches use: Lamp is 0, Door 1 and
    // Window 2.
    hall_ = &engine::SceneObject::Create("Hall");
    lamp_ = &engine::SceneObject::Create("Lamp", hall_).AddComponent<Lamp>();
    engine::SceneObject::Create("Door", hall_);
    engine::SceneObject::Create("Window", hall_);
  }

  void Apply(std::string_view scene, std::string_view patch) {
    // The patch is inserted unquoted, as JSON, under the scene's name.
    ScenePatchUtils::ApplyPatchString(Format(R"({"{0}": {1}})", scene, patch));
  }
  const std::string& ActiveScene() { return engine::Get<engine::Scenes>().Active().Name(); }

  engine::SceneObject* hall_;
  Lamp* lamp_;
};

TEST_F(ScenePatchTest, SetsMembersOfComponentsAndObjectsByName) {
  lamp_->levels = {0, 0, 0};
  // The outer "Lamp" is the child object and the inner one its component. "#2" picks a child by
  // index, and "Hall/Door" reaches a child through a path in the key.
  Apply(ActiveScene(),
        R"({"Hall": {"Lamp": {"Lamp": {"on": true, "power": 2.5, "levels": [1, "", 3]}},
                                    "#2": {"active": false, "name": "Shutter"}},
                           "Hall/Door": {"tag": "exit"}})");
  EXPECT_TRUE(lamp_->on);
  EXPECT_FLOAT_EQ(lamp_->power, 2.5f);
  EXPECT_THAT(lamp_->levels, ElementsAre(1, 0, 3));
  EXPECT_FALSE(hall_->Child(2).ActiveSelf());
  EXPECT_EQ(hall_->Child(1).Tag(), "exit");
  // Read by index, because the patch has just renamed Window.
  EXPECT_EQ(hall_->Child(2).Name(), "Shutter");
}

TEST_F(ScenePatchTest, DestroysAndRemovesButLeavesOtherScenesAlone) {
  Apply("Elsewhere", R"({"Hall": "null"})");
  // The patch names a scene that is not active, so Hall keeps its three children.
  EXPECT_EQ(hall_->ChildCount(), 3);
  // Below "#0" there is no child called Lamp, so "null" removes the component and the object
  // stays. Door is an object and is destroyed.
  Apply(ActiveScene(), R"({"Hall": {"#0": {"Lamp": "null"}, "Door": "null"}, "Cellar": {"x": 1}})");
  EXPECT_EQ(hall_->Child(0).GetComponent<Lamp>(), nullptr);
  EXPECT_EQ(hall_->Find("Door"), nullptr);
}

TEST_F(ScenePatchTest, WarnsOfAMemberThatCannotBeSet) {
  Apply(ActiveScene(), R"({"Hall": {"Lamp": {"Lamp": {"power": "bright"}}}})");
  // A word cannot become a float: the failure ends up in the log and the member keeps its value.
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("Unable to apply patch")));
  EXPECT_FLOAT_EQ(lamp_->power, 0);
}

}  // namespace
}  // namespace zavudu::testing
