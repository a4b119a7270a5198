/*
 * Parses small CSV texts into a ScaleTableModel and checks lookup by name, clamping by level and
 * binding to content rows. Each line holds a name followed by its values. Parse writes the text to
 * a file first, because the model reads from a path, and the constructor does the reading and
 * reports failures instead of throwing them.
 */
#include "assets/scale_tables/scale_table_model.h"

#include "assets/tables/audio_tables.h"
#include "assets/tables/graphics_tables.h"
#include "assets/tables/scale_table_entry.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "support/content/content_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;

class ScaleTableModelTest : public ContentTest {
 protected:
  // The title gold stands in two tables on purpose, so that one line has to bind to both.
  ScaleTableModelTest() {
    LoadContent(R"({"scale_table": [{"id": 4, "admin_title": "Mobs", "file": "mobs"}],
                    "anchors": [{"id": 21, "tech_title": "hp"}, {"id": 22, "tech_title": "gold"}],
                    "sound_groups": [{"id": 31, "tech_title": "gold"}]})");
  }

  ScaleTableModel Parse(std::string_view csv) {
    const std::string path = engine::JoinPath(dataFolder_.Path(), "mobs.csv");
    engine::WriteFileAtomically(path, std::string(csv));
    return ScaleTableModel(permanent_->content, *Store().Get<ScaleTableEntry>(4), path);
  }
};

TEST_F(ScaleTableModelTest, ClampsLevelsToTheValuesOfALine) {
  // The text opens with a UTF-8 byte order mark, which must not become part of the first name, and
  // it mixes line endings and holds a blank line. Levels count from 1, so level 2 gives the second
  // value, 12.5. Level 7 falls back to the last value, and 0 or less to the first.
  const ScaleTableModel model = Parse("\xEF\xBB\xBFhp,10,12.5,15\r\n\r\nempty\n");
  const ScaleEntry* hp = model.TryGetEntry("hp");
  ASSERT_NE(hp, nullptr);
  for (const auto& [level, value] :
       {std::pair(1, 10.f), {2, 12.5f}, {3, 15.f}, {7, 15.f}, {0, 10.f}, {-3, 10.f}}) {
    EXPECT_FLOAT_EQ(hp->GetClamped(level), value) << level;
  }
  // A line without values gives 0 for a level rather than failing.
  EXPECT_FLOAT_EQ(model.TryGetEntry("empty")->GetClamped(1), 0);
  EXPECT_EQ(model.TryGetEntry("HP"), nullptr);
}

TEST_F(ScaleTableModelTest, TheLaterOfTwoLinesWins) {
  const ScaleTableModel model = Parse("hp,1\n\"hp\",\"2.5\",3\n");
  // The later line replaces the earlier one whole; values are not merged. Quotes around a field
  // are removed.
  EXPECT_THAT(model.TryGetEntry("hp")->values, ElementsAre(2.5f, 3.f));
}

TEST_F(ScaleTableModelTest, BindsLinesToRowsByTechTitle) {
  const ScaleTableModel model = Parse("hp,1\ngold,2\nspeed,3\n");
  const auto& anchors = model.GetMap<AnchorsEntry>();
  EXPECT_EQ(anchors.size(), 2u);
  EXPECT_EQ(anchors.at(21), model.TryGetEntry("hp"));
  const auto& groups = model.GetMap<SoundGroupsEntry>();
  EXPECT_EQ(groups.size(), 1u);
  // Both maps share one entry, which has room for a single id: it holds 31 from the sound groups,
  // not 22 from the anchors. Use the map key when the row matters.
  EXPECT_EQ(model.TryGetEntry("gold")->id, 31);
  EXPECT_EQ(anchors.at(22), model.TryGetEntry("gold"));
  // A line that matches no row is still found by its name.
  EXPECT_NE(model.TryGetEntry("speed"), nullptr);
}

TEST_F(ScaleTableModelTest, KeepsTheLinesBeforeAFailure) {
  // The word fast is no number and ends the reading there: hp and gold stay, last is never
  // reached, and the whole file gives one report.
  const ScaleTableModel model = Parse("hp,1\ngold,2,1,5\nspeed,fast\nlast,4\n");
  const auto reports = TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].key, "RUNTIME_ERROR");
  EXPECT_EQ(reports[0].title,
            "Unable to read scale table ScaleTableEntry: AdminTitle: Mobs; Id: 4;");
  EXPECT_NE(model.TryGetEntry("gold"), nullptr);
  EXPECT_EQ(model.TryGetEntry("last"), nullptr);
}

TEST_F(ScaleTableModelTest, AMissingFileLeavesAnEmptyModel) {
  const ScaleTableModel model(permanent_->content, *Store().Get<ScaleTableEntry>(4),
                              engine::JoinPath(dataFolder_.Path(), "absent.csv"));
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"RUNTIME_ERROR"});
  // The map can be asked for and is empty, although the anchors table has rows.
  EXPECT_TRUE(model.GetMap<AnchorsEntry>().empty());
}

}  // namespace
}  // namespace zavudu::testing
