/*
 * Checks how settings rows become typed values: a block asks for a setting by name and gives a
 * default, and the parser decides whether the text fits the type asked for. Each case loads a
 * small document into the store and then reads the block back through it. Lists of numbers are
 * parsed directly, without a store, and the reports they leave are checked as well.
 */
#include "content/settings/content_settings_parser.h"
#include "content/settings/settings_binding.h"
#include "content/settings/settings_item.h"
#include "core/config/compile_constants.h"
#include "support/content/content_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// Reads one setting as both types with different defaults, so that 7 or 0.5 in a result shows
// which of the two reads refused the text.
struct Tuning : SettingsItem {
  void Deserialize() override {
    whole = TryGetInt("Value", 7);
    real = TryGetFloat("Value", 0.5f);
  }

  int32_t whole = 0;
  float real = 0;
};

class SettingsTest : public ContentTest {
 protected:
  SettingsTest() { Registry().Add<SettingsItem, Tuning>(); }

  std::pair<int32_t, float> Values() {
    const auto block = Store().TryGetSettings<Tuning>();
    return {block->whole, block->real};
  }
};

TEST_F(SettingsTest, TheLastRowOfANameIsReadOrTheDefaultStands) {
  // Brackets mean a negative number and a comma is dropped as a group separator, so "0,45" reads
  // as 45. "4.5" is no integer, which leaves 7 standing beside 4.5.
  const std::pair<std::string, std::pair<int32_t, float>> cases[] = {
      {" 42 ", {42, 42}},    {"4.5", {7, 4.5f}}, {"42abc", {7, 0.5f}},
      {"(2.5)", {7, -2.5f}}, {"0,45", {7, 45}},  {"", {7, 0.5f}}};
  for (const auto& [text, expected] : cases) {
    // The row that counts comes second in the file but has the lower ref_id, so the order of the
    // rows decides.
    LoadContent(R"({"settings": [{"ref_id": 2, "id": "Value", "value": "1"},
                                 {"ref_id": 1, "id": "Value", "value": ")" +
                text + "\"}]}");
    EXPECT_EQ(Values(), expected) << text;
  }
}

TEST_F(SettingsTest, OnlyADevelopmentBuildCanChangeAValue) {
  LoadContent(R"({"settings": [{"ref_id": 1, "id": "Value", "value": "1"}]})");
  ContentSettingsItemDebug::Change("Value", "3");
  EXPECT_EQ(Values().first, CompileConstants::RELEASE ? 1 : 3);
}

TEST_F(SettingsTest, NumberListsSkipBadPartsAndFixedCountsFallBack) {
  using namespace ContentSettingsParser;
  EXPECT_THAT(TryParseFloatArray("1.5;;2"), Optional(ElementsAre(1.5f, 2)));
  EXPECT_FALSE(TryParseFloatArray("1,5"));
  EXPECT_FALSE(TryParseIntArray(""));
  // The array of defaults fixes the count at two, so the bad third part is not looked at.
  EXPECT_THAT(Read("1,000;12.00;x", std::array{0, 0}), ElementsAre(1000, 12));
  // Nothing has been reported up to here, so the keys taken below come from the two reads in
  // between.
  EXPECT_THAT(TakeReportKeys(), ElementsAre());

  EXPECT_THAT(TryParseIntArray("3;x;5"), Optional(ElementsAre(3, 5)));
  // One bad part among the first two brings back all the defaults, even though 0.5 was readable.
  EXPECT_THAT(Read("0.5;x;7", std::array{1.0f, 3.0f}), ElementsAre(1, 3));
  EXPECT_THAT(TakeReportKeys(), ElementsAre("RUNTIME_WARNING", "MINOR_RUNTIME_ERROR"));
}

}  // namespace
}  // namespace zavudu::testing
