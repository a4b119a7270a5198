/*
 * Writes values through the key-value store and the settings manager, then reopens them to see
 * what can still be read. The store tests restart the core in between, so a value has to come back
 * from the data folder and not from memory. One test of each kind plants a damaged file first and
 * expects a report.
 */
#include "core/storage/local_data.h"

#include "core/storage/persistence_manager.h"
#include "engine/files/files.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;

struct Volume {
  void Fields(engine::FieldList& fields) {
    fields.Add("level", level);
    fields.Add("device", device);
  }
  float level = 1;
  std::string device;
};
// Has the same fields as Volume and differs by type name alone, so records that were not kept
// apart by name would mix.
struct MusicVolume : Volume {};

class LocalDataTest : public CoreTest {
 protected:
  void Restart() {
    RestartCore();
    StartLocalData();
  }
};

TEST_F(LocalDataTest, EachTypeKeepsItsOwnValueUnderOneKeyAcrossARestart) {
  const DateTime date(2024, 2, 29, 1, 2, 3, DateTimeKind::Utc);
  StartLocalData();
  LocalData::SetValue("key", true);
  for (int32_t i = 0; i <= 20; ++i) LocalData::SetValue("key", i);
  LocalData::SetValue("key", 0.1f);
  LocalData::SetValue<std::string>("key", "é\"");
  LocalData::SetValue("key", date);
  LocalData::SetValue("key", Volume{0.5f, "left"});
  Restart();

  EXPECT_TRUE(LocalData::GetValueSafe<bool>("key"));
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>("key"), 20);
  EXPECT_EQ(LocalData::GetValueSafe<float>("key"), 0.1f);
  EXPECT_EQ(LocalData::GetValueSafe<std::string>("key"), "é\"");
  EXPECT_EQ(LocalData::GetValueSafe<DateTime>("key").Ticks(), date.Ticks());
  EXPECT_EQ(LocalData::GetValueSafe<Volume>("key").device, "left");
  EXPECT_EQ(LocalData::GetValueSafe("other", 9), 9);
}

TEST_F(LocalDataTest, WritesBeforeTheLoadEndsAreKeptEvenOnAnEarlyQuit) {
  StartLocalData();
  LocalData::SetValue("old", 1);
  RestartCore();

  LocalData::Initialize();
  // "old" is on disk, but no Step has run since Initialize, so the load has not ended: the value
  // counts as missing and the question leaves a warning.
  EXPECT_FALSE(LocalData::HasValue<int32_t>("old"));
  EXPECT_THAT(TakeReportKeys(), ElementsAre("RUNTIME_WARNING"));
  // This session restarts without a single Step. Its write must join the stored record and not
  // replace it, or "old" would be gone below.
  LocalData::SetValue("quit early", 2);
  RestartCore();

  LocalData::Initialize();
  LocalData::SetValue("early", 3);
  Step();
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>("old"), 1);
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>("quit early"), 2);
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>("early"), 3);
}

TEST_F(LocalDataTest, AnUnreadableRecordIsSetAsideAndTheStoreWorksOn) {
  dataFolder_.Write("storage/KeyValues", R"({"data": {"Int32": 5}})");
  StartLocalData();
  EXPECT_THAT(TakeReportKeys(), ElementsAre("RUNTIME_ERROR"));
  LocalData::SetValue("key", 1);
  Restart();
  EXPECT_TRUE(LocalData::HasValue<int32_t>("key"));
  EXPECT_TRUE(engine::FileExists(dataFolder_.Path() + "/storage/KeyValues.unreadable"));
}

using PersistenceTest = CoreTest;

TEST_F(PersistenceTest, SettingsAreWrittenAndClearedByTheirExactName) {
  auto settings = PersistenceManager::ForThisBuild();
  settings.ParseArgs<MusicVolume>({{"device", "left"}, {"level", "loud"}});
  settings.Get<Volume>()->level = 0.5f;
  EXPECT_FALSE(settings.Exists<Volume>());
  settings.SaveAll();
  // SaveAll wrote both types. Clearing Volume must leave "left" in MusicVolume, while the saved
  // level of 0.5 falls back to 1.
  settings.Clear<Volume>();

  auto reopened = PersistenceManager::ForThisBuild();
  EXPECT_EQ(reopened.Get<MusicVolume>()->device, "left");
  EXPECT_EQ(reopened.Get<Volume>()->level, 1);
}

TEST_F(PersistenceTest, AnUnreadableFileGivesTheDefaults) {
  // A level of 0 could be read by itself, but the list in place of the device text spoils the
  // whole file, so the level is 1.
  dataFolder_.Write("SettingsProd/Volume.cfg", R"({"level": 0, "device": []})");
  EXPECT_EQ(PersistenceManager::ForThisBuild().Get<Volume>()->level, 1);
  EXPECT_EQ(TakeReports().at(0).title, "Unable to read json");
}

}  // namespace
}  // namespace zavudu::testing
