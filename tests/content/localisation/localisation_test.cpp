/*
 * Checks which language is chosen by default and where a text comes from. Until a getter is
 * installed, texts come from the built-in file that Init reads; afterwards they come from the
 * getter. The two stages treat empty texts differently, and an unknown id comes back as the text
 * itself.
 */
#include "content/localisation/localisation.h"

#include "content/localisation/lang_id_map.h"
#include "support/content/content_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;

LangIdMapEntry Entry(std::string device, std::string target, bool supported, bool byDefault) {
  return {.engineLangId = std::move(device),
          .target = std::move(target),
          .supported = supported,
          .byDefault = byDefault};
}

TEST(DefaultLanguageTest, PrefersTheDeviceThenTheLastFallbackThenTheFirstEntry) {
  // "fr" is supported and is taken as it is. "de" is listed but unsupported and "ja" is not
  // listed, so both fall back to "es", the last of the two supported defaults, "en" and "es". In
  // the second map nothing is supported, and even the device's own "en" gives way to the first
  // entry, "de".
  const LangIdMap map{.entries = {Entry("en", "en", true, true), Entry("de", "de", false, false),
                                  Entry("fr", "fr", true, false), Entry("es", "es", true, true)}};
  EXPECT_EQ(Localisation::GetDefaultLanguage(map, "fr"), "fr");
  EXPECT_EQ(Localisation::GetDefaultLanguage(map, "de"), "es");
  EXPECT_EQ(Localisation::GetDefaultLanguage(map, "ja"), "es");
  const LangIdMap unsupported{
      .entries = {Entry("de", "de", false, true), Entry("en", "en", false, false)}};
  EXPECT_EQ(Localisation::GetDefaultLanguage(unsupported, "en"), "de");
}

class LocalisationTest : public ContentTest {
 protected:
  void Install(std::map<std::string, std::string> texts) {
    texts_ = std::move(texts);
    // The getter looks into texts_ on each call, so the texts must be kept in the fixture and not
    // in a local. False means an unknown id; an empty text that is found still answers true.
    Localisation::SetGetter({this, [this](std::string_view key, std::string& text) {
                               const auto found = texts_.find(std::string(key));
                               if (found == texts_.end()) return false;
                               text = found->second;
                               return true;
                             }});
  }

  std::map<std::string, std::string> texts_;
};

TEST_F(LocalisationTest, BuiltInTextsServeUntilTheFileIsInstalledAndARepeatEndsThem) {
  WriteResource("LangIdMap.json", R"({"entries": [{"engineLangId": "en", "target": "en",
                                                   "supported": true}]})");
  // Reading ends at the second "UI_Loading": the first text is kept, "UI_Late" behind it is not
  // read, and one report is made.
  WriteResource("langs/embeddedLang_en.json", R"({"objects": [
    {"id": "UI_Loading", "text": "Loading"}, {"id": "UI_Empty", "text": ""},
    {"id": "UI_Loading", "text": "Again"}, {"id": "UI_Late", "text": "Late"}]})");
  Localisation::Init();
  EXPECT_EQ(Localisation::Lang(), "en");
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"CONTENT_MISSING_DATA"});
  EXPECT_EQ(Localisation::Get("UI_Loading"), "Loading");
  EXPECT_EQ(Localisation::TryGet("UI_Empty"), "");
  // With true as second argument an unknown id comes back without a report, as the empty list
  // below confirms.
  EXPECT_EQ(Localisation::Get("UI_Late", true), "UI_Late");
  EXPECT_TRUE(TakeReports().empty());

  Install({{"UI_Loading", "Loading file"}, {"UI_Empty", ""}});
  EXPECT_EQ(Localisation::Get("UI_Loading"), "Loading file");
  EXPECT_EQ(Localisation::Get("UI_Empty"), "");
  // TryGet treats an empty text from the getter as none, while Get returns it without a warning.
  // The single warning below therefore belongs to "UI_Nowhere".
  EXPECT_EQ(Localisation::TryGet("UI_Empty"), std::nullopt);
  EXPECT_EQ(Localisation::Get("UI_Nowhere"), "UI_Nowhere");
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"RUNTIME_WARNING"});
}

TEST_F(LocalisationTest, WithoutALanguageMapTheDefaultIsEnglish) {
  // No map resource was written here, so the fallback is used and the failed read is reported.
  EXPECT_EQ(Localisation::GetDefaultLanguage(), "en");
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"MINOR_RUNTIME_ERROR"});
}

}  // namespace
}  // namespace zavudu::testing
