#include <fmt/format.h>

#include "core/context/context.h"
#include "engine/data/data_node.h"
#include "engine/files/files.h"
#include "engine/platform/device.h"
#include "foundation/io/io_utils.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "host/host_server.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_builder_model.h"
#include "meta/menu/main_ui_model.h"
#include "support/app/game_test.h"
#include "support/engine/temp_folder.h"
#include "tables/levels/city_tables.h"

namespace zavudu::testing {
namespace {

/// The bundle of the second city, which the package leaves to a download.
constexpr std::string_view kPackedBundle = "content/bioms/bundle/city_desert_";

/// The real game on the stand-in servers, from its first level to a city that only its download
/// brings.
class ContentPacksTest : public GameTest {
 protected:
  ContentPacksTest() : servers_({0, HostingFolder(), inbox_.Path()}) { SetOnline(true); }

  void SetOnline(bool online) { engine_->Get<engine::Device>().SetOnline(online); }

  /// The packed bundle's file in the download cache, or empty when it is not there.
  std::string CachedBundle() {
    for (const std::string& file :
         IOUtils::GetAllFiles(dataFolder_ / "cache/content/bioms/bundle")) {
      if (file.find("city_desert_") != std::string::npos) return file;
    }
    return {};
  }

  /// Every "file_download" event that the game has posted, as its arguments' text.
  std::vector<std::string> FileDownloads() {
    std::vector<std::string> events;
    for (int number = 1;; ++number) {
      const std::string kept = inbox_.Read(fmt::format("{:06}.json", number));
      if (kept.empty()) return events;
      const engine::DataNode post = engine::DataNode::Parse(kept, "inbox");
      if (post.At("path").AsText() != "/statistics") continue;
      const std::string batch = post.At("fields").At("events").AsText();
      for (size_t at = batch.find("file_download"); at != std::string::npos;
           at = batch.find("file_download", at + 1)) {
        events.push_back(batch.substr(at, batch.find('}', at) - at));
      }
    }
  }

  engine::testing::TempFolder inbox_;
  host::HostServer servers_;
};

TEST_F(ContentPacksTest, FromTheSecondLevelOnThePackDownloadsAndItsCityThenPlaysOffline) {
  StartGame(servers_.Url());
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  Step(120);
  EXPECT_EQ(CachedBundle(), "") << "the first level is below the threshold";

  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 1);
  RelaunchGame(servers_.Url());
  SetOnline(true);
  ASSERT_TRUE(PlayUntil([this] { return Playing() && !CachedBundle().empty(); }));
  ASSERT_TRUE(StepUntil([this] { return FileDownloads().size() >= 2; }, 6000));
  const std::vector<std::string> downloads = FileDownloads();
  // Status, pack, level and file: a background start, then its end.
  using ::testing::AllOf;
  using ::testing::HasSubstr;
  const auto of = [](std::string_view status) {
    return AllOf(HasSubstr(R"("ip0":)" + std::string(status)), HasSubstr(R"("ip1":2,"ip2":1)"),
                 HasSubstr(std::string(kPackedBundle)));
  };
  EXPECT_THAT(downloads, ::testing::ElementsAre(of("1"), of("3")));
  TakeReports();

  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
  const auto city = [this] { return Root().TryFindServiceDebug<CityBuilderController>(); };
  ASSERT_TRUE(StepUntil([&] { return city() && !city()->Buildings().empty() && Playing(); }));
  city()->GotoCity(1);
  ASSERT_TRUE(StepUntil([&] {
    const auto model = Root().TryFindServiceDebug<CityBuilderModel>();
    return model && model->currentIndex == 1 && city() && !city()->Buildings().empty() && Playing();
  }));
  EXPECT_EQ(Root().TryFindServiceDebug<CityBuilderModel>()->currentCity->Title(), "Dune Town");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
