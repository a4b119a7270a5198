/*
 * Loads small JSON documents, turned into AMF bytes, through DeployManager and checks the typed
 * tables that end up in the content store. Rows are compared as text plus an on/off word for
 * AvoidOverlay, which shows conversion and order at once. The later tests look at failure: what is
 * thrown, what is only logged, and which tables remain in the store afterwards.
 */
#include "content/store/deploy_manager.h"

#include "assets/tables/audio_tables.h"
#include "assets/tables/graphics_tables.h"
#include "content/store/content_map_fabric.h"
#include "content/store/content_table.h"
#include "support/content/content_test.h"
#include "support/content/documents.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class DeployManagerTest : public ContentTest {
 protected:
  void Deploy(std::string_view json) { DeployBytes(JsonToAmf(json)); }
  // Clearing first matters because tests deploy several times in a loop; otherwise a lookup could
  // find rows left by an earlier round.
  void DeployBytes(std::string_view bytes) {
    Store().Clear();
    DeployManager(*permanent_).Deserialize(bytes);
  }
};

TEST_F(DeployManagerTest, ListsAndObjectsGiveTheSameTableWithValuesConverted) {
  // The keys are picked to mislead: "Id" differs from "id" only in case and must not win, so the
  // row gets 12, not 9. The nested "comment" has to be skipped whole. Of the flags, 2 reads as off
  // and 1 as on.
  const std::string first =
      R"({"comment": {"a": [1, {"b": []}]}, "Id": 9, "id": "12", "avoid_overlay": 2, "admin_title": 5})";
  // Here true becomes the text "True", null leaves the title empty, and -12.9 is cut towards zero
  // to -12.
  const std::string second =
      R"({"admin_title": true, "id": -12.9, "avoid_overlay": 1, "tech_title": null})";
  // The same two rows come once as a list and once as members of an object; the member names x and
  // y leave no trace in the result.
  for (const std::string& table :
       {"[" + first + second + "]", "{\"x\":" + first + "\"y\":" + second + "}"}) {
    // An unknown table is passed over, and a known one that is a plain number still registers, but
    // with no rows. The settings row gives no id and is found under key 0.
    Deploy(R"({"unknown": [{}], "music": 5, "graphics_settings": [{"shadow_distance": "1.5"}],
               "sound_groups":)" +
           table + "}");
    std::vector<std::string> rows;
    for (const auto& row : Store().GetMap<SoundGroupsEntry>()) {
      rows.push_back(row->ToString() + (row->AvoidOverlay ? " on" : " off"));
    }
    EXPECT_THAT(rows, ::testing::ElementsAre(
                          "SoundGroupsEntry: AdminTitle: 5; TechTitle: ; Id: 12; off",
                          "SoundGroupsEntry: AdminTitle: True; TechTitle: ; Id: -12; on"));
    EXPECT_EQ(Store().Get<GraphicsSettingsEntry>(0)->ShadowDistance, 1.5f);
    EXPECT_TRUE(Store().TryGetMap(typeid(MusicEntry))->Rows().empty());
  }
}

// A JSON reader gives byte keys, which the row reader matches byte by byte: its rows are those that
// the content reader takes from the same table with text keys.
TEST_F(DeployManagerTest, RowsReadWithByteKeysAreThoseReadWithTextKeys) {
  const std::string table =
      R"([{"admin_title": "cr\u00e9pe", "id": 12, "avoid_overlay": 1, "x": [{}]}, {"id": 3}])";
  Deploy(R"({"sound_groups": )" + table + "}");
  std::vector<std::string> content;
  for (const auto& row : Store().GetMap<SoundGroupsEntry>()) {
    content.push_back(row->ToString() + (row->AvoidOverlay ? " on" : " off"));
  }

  Json::Parser parser;
  parser.SetStream(table);
  ExchangerUtils::StateBuffer(parser);
  parser.ParseValue();
  const ContentTable read = EntryFabric<SoundGroupsEntry>().Deserialize(parser);
  // Without this check the comparison below could pass while both sides were reading text keys.
  EXPECT_TRUE(parser.GetStateBuffer()->keyAndIndex.bufferKey);
  std::vector<std::string> json;
  for (const auto& row : read.Rows()) {
    const auto& group = static_cast<const SoundGroupsEntry&>(*row);
    json.push_back(group.ToString() + (group.AvoidOverlay ? " on" : " off"));
  }
  EXPECT_EQ(json, content);
  EXPECT_THAT(content, ::testing::ElementsAre(
                           "SoundGroupsEntry: AdminTitle: cr\u00e9pe; TechTitle: ; Id: 12; on",
                           "SoundGroupsEntry: AdminTitle: ; TechTitle: ; Id: 3; off"));
}

TEST_F(DeployManagerTest, ABadRowFailsItsTableAndKeepsTheEarlierOnes) {
  // Each string becomes the content of the "sound" list, so the case "null" deploys [null]. Among
  // the failures are a repeated id and 4294967296, which is one more than an unsigned 32-bit
  // number can hold.
  for (const std::string rows : {R"({"id": 1}, {"id": 1})", "{}, {}", "null", "5, {}", "[]",
                                 R"({"id": true})", R"({"id": null})", R"({"id": "x"})",
                                 R"({"id": "4294967296"})", R"({"bundle": {"id": 3}})"}) {
    // "anchors" stands before "sound", so it is already stored when the throw comes. The failed
    // table is absent as a whole, even when its first row was good.
    EXPECT_ANY_THROW(Deploy(R"({"anchors": [{"id": 1}], "sound": [)" + rows + "]}")) << rows;
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Can't parse entries contents for sound : ")));
    EXPECT_TRUE(Store().Get<AnchorsEntry>(1));
    EXPECT_FALSE(Store().TryGetMap(typeid(SoundEntry)));
  }
}

TEST_F(DeployManagerTest, ARootThatIsAListIsOnlyLoggedButACutFileFails) {
  Deploy("[]");
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("Can't parse contents!")));

  const std::string bytes = JsonToAmf(R"({"sound": [{"id": 300}], "other": [1]})");
  // Tries every proper prefix, from no bytes up to one byte short; the full length is left out
  // because it would load.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(DeployBytes(bytes.substr(0, size)), SerializationError) << size;
  }
}

}  // namespace
}  // namespace zavudu::testing
