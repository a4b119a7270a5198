/*
 * Covers version strings, the version and online models, and the choice of a server entry. Version
 * strings are turned into one number for comparing and into paths for downloading, so most tests
 * feed in odd strings and expect a fixed fallback with a report. The model tests listen for
 * changes or read back the state after each one.
 */
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "core/versions/version_util.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

using VersionsTest = CoreTest;

TEST_F(VersionsTest, VersionsConvertAndCompare) {
  EXPECT_EQ(VersionUtil::StringToInt("1.2.3.4"), 10020003);
  EXPECT_EQ(VersionUtil::StringToInt(""), -1);
  // Narrower steps make room for the fourth part: 10000000 + 200000 + 3000 + 4.
  EXPECT_EQ(VersionUtil::StringToBundleCode("1.2.3.4"), 10203004);
  // The middle part has three digits, so 999 + 1 carries into the first part and leaves the last
  // one alone.
  EXPECT_EQ(VersionUtil::UpMajor("1.999.5"), "2.0.5");
  // The new value comes already scaled: 70000 is 7 * 10000 and replaces the middle part.
  EXPECT_EQ(VersionUtil::Set("1.2.3", VersionUtil::MajorScale, 70000), "1.7.3");
  // Four parts become three by joining the first two, 1 and 2, into 12.
  EXPECT_EQ(VersionUtil::GetThreePartsVersion("1.2.3.4\n"), "12.3.4");
  EXPECT_EQ(VersionUtil::GetThreePartsVersion("1.0.0"), "1.1.1");
  EXPECT_EQ(VersionUtil::PickNew("1.9.0", "1.10.0"), "1.10.0");
  EXPECT_EQ(VersionUtil::PickNew("1.0.0.1", "1.0.0.2"), "1.0.0.1");
  EXPECT_TRUE(VersionUtil::IsCurrentNew("", ""));
  EXPECT_FALSE(VersionUtil::IsCurrentNew("", "0.0.1"));
  EXPECT_EQ(VersionUtil::GetSettingsUrl("1.2.3"),
            "prod/deploy/1.2.3/deploy_1.2.3__android_atc.amf3");
  EXPECT_EQ(VersionUtil::GetSettingsUrl("1.2.3", "en", ""),
            "prod/deploy/1.2.3/deploy_1.2.3_en.amf3");
}

TEST_F(VersionsTest, OnlyDigitsAndSingleDotsReachAPath) {
  for (const std::string version :
       {"1.2.3./../../x", "1..2.3", "1.2.3.", "-1.2.3", "1.2.99999999999"}) {
    EXPECT_EQ(VersionUtil::GetSettingsUrl(version), "");
    EXPECT_EQ(VersionUtil::StringToInt(version), -1);
    // Index 1 needs at least two reports from the two calls above. The last version in the list is
    // all digits but too large for a 32-bit number.
    EXPECT_EQ(TakeReports().at(1).data, "Unable to parse version " + version);
  }
}

TEST_F(VersionsTest, AClientVersionThatIsEmptyOrNotNumbersIsReportedAndShownAsTheDefault) {
  for (const std::string version : {"", "1.2.x.4", "1.2.3.4.b"}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(VersionUtil::GetThreePartsVersion(version), "1.1.1");
    EXPECT_EQ(TakeReports().at(0).data, "Unable to parse version " + version);
  }
  EXPECT_EQ(VersionUtil::GetThreePartsVersion("1.2.3"), "1.1.1");
  EXPECT_TRUE(TakeReports().empty()) << "three parts are no failure";
}

TEST_F(VersionsTest, TheModelKnowsTheBuildAndTellsDescendantsOfTheInfo) {
  WriteResource("version.txt", "1.4.0.7\n");
  const auto model = root_->shared.Add<VersionModel>();
  EXPECT_EQ(VersionModel::buildVersion, "1.4.0.7");

  std::string heard;
  permanent_->events.Subscribe<VersionInfoParseCompleted>(
      this, [&] { heard = model->VersionInfo()->deploy; });
  // Parsing accepts a null, an unknown field and a number written as text: "2" is read as 2.
  model->SetVersionInfo(ContentVersionInfo::Parse(R"({"deploy": "1.2.3", "env": null, "new": 1,
      "bundle_builds": [{"build": 7, "maintenance": "2"}], "patches": [{"url": "p"}]})"));
  EXPECT_EQ(heard, "1.2.3");
  EXPECT_EQ(model->VersionInfo()->bundle_builds.at(0).maintenance, 2);
  EXPECT_EQ(model->VersionInfo()->patches.at(0).url, "p");
  for (const char* bad : {"[]", "<html>", R"({"patches": {}})"}) {
    EXPECT_THROW(ContentVersionInfo::Parse(bad), engine::DataError) << bad;
  }
}

TEST_F(VersionsTest, OnlineIsValidOnlyWithAConnectionAndCurrentContent) {
  const auto online = permanent_->GetSharedObject<OnlineModel>();
  EXPECT_TRUE(online->valid.Value());
  online->hasActualDeploy.Set(false);
  online->hasInternetConnection.Set(false);
  // Content is current again but the connection is still missing, so one condition that recovers
  // must not make the whole valid.
  online->hasActualDeploy.Set(true);
  EXPECT_FALSE(online->valid.Value());
  online->hasInternetConnection.Set(true);
  EXPECT_TRUE(online->valid.Value());
}

TEST_F(VersionsTest, TheServerEntryIsTheFirstForThisEnvironment) {
  WriteResource("ServerConfig.json", R"({"Configs": [{"Server": "prod", "contentURL": "a"},
      {"Server": "Prod", "contentURL": "b"}, {"Server": "Prod", "contentURL": "c"}]})");
  // Names match by exact case, so "prod" is passed over; of the two "Prod" entries the first one
  // wins.
  EXPECT_EQ(ProjectConfigs::Get<ServerConfig>()->contentURL(), "b");
  EXPECT_FALSE(ProjectConfigs::Get<ProjectSettingsConfig>());

  ProjectConfigs::Set(ServerConfig());
  EXPECT_THROW(ProjectConfigs::Get<ServerConfig>()->contentURL(), std::runtime_error);
}

}  // namespace
}  // namespace zavudu::testing
