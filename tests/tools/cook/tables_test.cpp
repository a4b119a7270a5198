/*
 * Cooks small authored tables, texts and bundles into a package and reads that package back
 * through the content store, so that the writing and the reading side are held against each other.
 * A test calls Author, then Build, whose reported problems it compares. Tests that look at rows
 * then call Load, which fills the fixture's context. Language reads a text file straight from the
 * package and needs no Load. The dump tests at the end use no fixture and feed bytes in directly.
 */
#include "app/game_types.h"
#include "assets/tables/audio_tables.h"
#include "content/settings/settings_entry.h"
#include "content/store/content.h"
#include "content/store/content_map.h"
#include "content/store/deploy_manager.h"
#include "content/store/language_file.h"
#include "core/context/context.h"
#include "core/registry/assembly_scanner_utils.h"
#include "support/content/documents.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

using engine::DataNode;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pointee;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

// Language repeats the version 1.2.3 in its own path, so the two must change together.
constexpr char kDeploy[] = "prod/deploy/1.2.3/deploy_1.2.3__android_atc.amf3";

class CookTablesTest : public CookTest {
 protected:
  void Load() {
    // The store must be filled before it is bound: ContentMap::Find takes no store argument, so
    // what it finds depends on this Bind. Call Load after Build, since the deploy file is looked
    // up in the package.
    DeployManager(context_).Deserialize(Package().at(kDeploy));
    ContentMap::Bind(*context_.content);
  }
  LocaleMap Language(const std::string& code) {
    return ReadLanguageFile(Package().at("prod/deploy/1.2.3/deploy_1.2.3_" + code + ".amf3"))
        .value();
  }

  Context context_{"Test", std::make_shared<Content>(),
                   std::make_shared<CachedAssemblyScanner>(MakeGameRegistry())};
};

/// Differs from column to column, so that two columns on one member show.
DataNode SampleValue(const TableSchema& schema, const Column& column) {
  // The position is the distance from the first column in memory, so the argument must be a
  // reference into this schema's own Columns(); a copied Column would give a meaningless number.
  // The third column, position 2, yields 3, or 2.5 for a float, and no number is ever 0, which
  // could pass for a member left unset.
  const int position = static_cast<int>(&column - schema.Columns().data());
  // This comes before the switch because a file column needs the name of a file that the test
  // really writes, whatever its kind.
  if (column.role == ColumnRole::File) return "sample";
  switch (column.kind) {
    case ColumnKind::Text: return std::string(column.key);
    case ColumnKind::Float: return position + 0.5;
    default: return position + 1;
  }
}

TEST_F(CookTablesTest, EveryColumnOfEveryTableComesThrough) {
  // The tables come from the registry and not from a list here, so a newly registered one is
  // covered at once; only the count further down has to be raised.
  const auto fabrics =
      AssemblyScannerUtils::CreateInstances<IContentMapFabric>(*context_.assemblyScanner);
  DataNode tables = DataNode::Map();
  for (const auto& fabric : fabrics) {
    // The row is a reference into the tables node, so the columns set below land in the document
    // that is written out.
    DataNode& row = tables.Set(fabric->Key(), DataNode::List()).Append(DataNode::Map());
    for (const Column& column : fabric->Schema().Columns()) {
      // Every table has just the row 1, so that is where all links go.
      row.Set(column.key, column.linkType ? 1 : SampleValue(fabric->Schema(), column));
    }
    for (const std::string_view text : fabric->Schema().Texts()) row.Set(text, "Text");
    // A row that names a bundle needs one to exist under its table's key; an empty file is enough.
    if (row.Find("bundle")) data_.Write(fmt::format("bundles/{}/sample.txt", fabric->Key()), "");
  }
  Author({{"tables/all.json", tables.ToJson(1)}, {"scale_tables/sample.csv", "hp,1"}});
  EXPECT_THAT(Build().problems.lines, IsEmpty());

  Load();
  const LocaleMap texts = Language("en");
  // Without this count, a table that never reached the store would simply be missing from the loop
  // below and the test would still pass.
  ASSERT_EQ(context_.content->Tables().size(), 125u);
  for (const auto& table : context_.content->Tables()) {
    const TableSchema& schema = table->Schema();
    const ContentItem& row = *table->Rows().at(0);
    for (const Column& column : schema.Columns()) {
      SCOPED_TRACE(fmt::format("{}.{}", schema.Key(), column.key));
      // The value is worked out afresh from the loaded table's schema, which gives what was
      // written as long as the columns stand in the same order.
      const DataNode value = SampleValue(schema, column);
      if (column.role == ColumnRole::File) {
        // A file column is checked by the file it leads to: its folder plus the text in the row
        // must be a path in the package.
        EXPECT_TRUE(Package().contains(schema.FolderOf(column.key) + column.Text(row)));
      } else if (column.linkType) {
        EXPECT_TRUE(ContentMap::Find(column.Int(row), *column.linkType));
      } else {
        // Text is compared bare, because ToJson would put quotes round it; numbers are compared as
        // they are written, such as 2.5.
        EXPECT_EQ(column.ToText(row), value.IsText() ? value.AsText() : value.ToJson());
      }
    }
    for (const std::string_view text : schema.Texts())
      EXPECT_TRUE(texts.Find(schema.Key(), text, "1"));
  }
}

TEST_F(CookTablesTest, NamesNestedRowsAndShortFormsResolve) {
  // A bare name or number in the nested list is short for a row with that link. "near" and "far"
  // are rows without an id, named by ref and by admin_title, and the group may use them although
  // "far" is only declared in another file.
  Author({{"tables/a.json", R"({"sound_groups": [{"id": 7, "avoid_overlay": true,
               "sound_groups_sounds": ["far", {"sound": "near"}, 5]}], "sound": [{"ref": "near"}]})"},
          {"tables/more/b.json", R"({"sound": [{"admin_title": "far"}, {"id": 5}],
               "settings": [{"id": "Mixed", "value": [0.1, 2, "@sound/far"]}]})"}});
  EXPECT_THAT(Build().problems.lines, IsEmpty());

  Load();
  const auto group = context_.content->Get<SoundGroupsEntry>(7);
  std::vector<int32_t> sounds;
  for (const auto& sound : group->Sounds) sounds.push_back(sound.Id());
  // Rows without an id are numbered from 100001 in reading order: "near" in a.json comes first,
  // "far" in b.json gets 100002, and the explicit 5 stays. The list keeps the order in which the
  // group was written.
  EXPECT_THAT(sounds, ElementsAre(100002, 100001, 5));
  EXPECT_TRUE(group->AvoidOverlay);
  // A list becomes one text joined by semicolons, with "@sound/far" replaced by that row's id.
  EXPECT_EQ(context_.content->GetSorted<SettingsEntry>().at(0)->Value, "0.1;2;100002");
}

TEST_F(CookTablesTest, ALanguageFallsBackOnTheMainOne) {
  Author(
      {{"texts/en/embedded.json", R"({"UI_Loading": "Loading"})"},
       {"texts/en/menu.json", R"({"UI_Play": "Play"})"},
       {"texts/de/all.json", R"({"UI_Loading": "Lädt"})"},
       {"tables/a.json", R"({"money": [{"id": 1, "title": {"en": "Coins", "de": "Münzen"}}]})"}});
  // The gap is reported at the main language's line, yet the build goes on and puts the English
  // text into the German file.
  EXPECT_THAT(Build().problems.lines,
              ElementsAre(R"(texts/en/menu.json:1: "UI_Play" has no text in "de")"));
  const LocaleMap german = Language("de");
  EXPECT_THAT(german.Find("money", "title", "1"), Pointee(std::string("Münzen")));
  EXPECT_THAT(german.Find("lang_texts", "", "UI_Play"), Pointee(std::string("Play")));
  // The German text stands in all.json, so it is the key's place in the English embedded.json that
  // sends it to the embedded file.
  EXPECT_EQ(DataNode::Parse(Package().at("resources/langs/embeddedLang_de.json"), "").ToJson(),
            R"({"objects":[{"id":"UI_Loading","text":"Lädt"}]})");
}

TEST_F(CookTablesTest, CheckPlacesEveryFaultThatBuildWorksAround) {
  Author({{"tables/a.json", R"({
              "sounds": [],
              "sound": [{"id": 1, "colour": 2},
                        {"id": 2, "bundle": "absent"}],
              "music": [{"id": 1, "sound": 3},
                        {"id": 2, "sound": "nameless"},
                        {"id": 3, "sound": 1.5}],
              "money": [{"id": 1}],
              "sprites": [{"file_path": "absent"}]})"},
          {"bundles/item_model/gun/gun.object.json", "{\n\"components\": {\"Absent\": {}}}"},
          {"bundles/item_model/gun/_part.object.json", R"({"components": {"Absent": {}}})"},
          {"bundles/guns/a.txt", ""},
          {"resources/a.object.json", R"({"include": "absent"})"},
          {"scale_tables/hp.csv", "hp,1,2\r\n\r\nspeed,1,x"}});
  EXPECT_NO_THROW(Build());
  std::vector<::testing::Matcher<std::string>> places;
  for (int line = 2; line <= 9; ++line)
    places.push_back(StartsWith(fmt::format("tables/a.json:{}: ", line)));
  places.push_back(StartsWith("tables/a.json:9: there is no \"sprite_atlases\" row 1"));
  for (const char* place : {"bundles/item_model/gun/gun.object.json:2: ", "bundles/guns/a: ",
                            "resources/a.object.json:1: ", "scale_tables/hp.csv:3: "}) {
    places.push_back(StartsWith(place));
  }
  EXPECT_THAT(cook::CheckContent(Options()).lines, ::testing::UnorderedElementsAreArray(places));
}

TEST_F(CookTablesTest, ARepeatedIdCannotBeCooked) {
  Author({{"tables/a.json", R"({"sound": [{"id": 1}]})"},
          {"tables/b.json", R"({"sound": [{"id": 1}]})"}});
  // Unlike the faults above, this one stops the build. The whole message is compared, and it names
  // the later row first and then the one that took the id.
  EXPECT_THAT([this] { Build(); },
              ThrowsMessage<engine::DataError>(
                  R"(tables/b.json:1: "sound" already has the id 1, at tables/a.json:1)"));
}

TEST(Dump, PrintsJsonOrSaysWhatIsWrong) {
  EXPECT_EQ(cook::DumpAmf(FromHex("0A 0B 01 05 69 64 04 05 01")), R"({"id":5})");
  // The second case is the valid document above cut short after five bytes. In the last two, the
  // bytes in parentheses are those that remain after the point where reading stopped.
  const std::pair<const char*, const char*> cases[] = {
      {"", "empty"},
      {"0A 0B 01 05 69", "ends inside a value"},
      {"06 00", "reference"},
      {"01 01", "follows the end of the document (01)"},
      {"07 05", "unsupported marker 7 at byte 1 (05)"}};
  for (const auto& [hex, problem] : cases) {
    EXPECT_THAT([&] { cook::DumpAmf(FromHex(hex)); },
                ThrowsMessage<SerializationError>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace zavudu::testing
