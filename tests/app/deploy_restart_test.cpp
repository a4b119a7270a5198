#include <filesystem>

#include "content/store/content.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/loop/engine.h"
#include "engine/platform/device.h"
#include "foundation/text/format.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "host/host_server.h"
#include "support/app/game_test.h"
#include "support/content/documents.h"
#include "support/engine/temp_folder.h"
#include "support/engine/touches.h"
#include "tables/levels/chapter_tables.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kShipped[] = "1.0.0";
constexpr char kNewer[] = "1.0.1";

/// The real game against the stand-in servers, which serve a copy of the cooked hosting folder
/// that a test may publish a newer deploy into.
class DeployRestartTest : public GameTest {
 protected:
  DeployRestartTest() {
    const fs::path cooked = fs::path(engine::DefaultPackageFolder()).parent_path() / "hosting";
    fs::copy(cooked, hosting_.Path(), fs::copy_options::recursive);
    engine_->Get<engine::Device>().SetOnline(true);
  }

  /// Publishes `kNewer`: the shipped deploy with the second campaign level on another scene, and
  /// the version info that asks every client for it, to be fetched from `hosting`.
  void PublishNewerDeploy(int32_t secondLevelScene, const std::string& hosting) {
    const fs::path folder = fs::path(hosting_.Path()) / "prod" / "deploy";
    const std::string deploy = Read(folder / kShipped / "deploy_1.0.0__android_atc.amf3");
    Container::Node tables = ReadNode(Amf::Parser(), deploy);
    for (Container::Node& row : *(*tables.DictionaryValue())["chapter_levels"].ListValue()) {
      Container::Node::Dictionary& columns = *row.DictionaryValue();
      if (columns["id"].IntValue() == 2) columns["level_scene"] = int64_t{secondLevelScene};
    }
    hosting_.Write("prod/deploy/1.0.1/deploy_1.0.1__android_atc.amf3",
                   WriteNode(Amf::Composer(), tables));
    hosting_.Write("prod/deploy/1.0.1/deploy_1.0.1_en.amf3",
                   Read(folder / kShipped / "deploy_1.0.0_en.amf3"));
    hosting_.Write("versions.info", Format(R"({"deploy": "{0}", "deploy_min": "{0}", "env": "Prod",
                                              "content_urls": ["{1}"]})",
                                           kNewer, hosting));
  }

  static std::string Read(const fs::path& path) { return engine::ReadFile(path.string()); }

  /// The scene of the level in play; empty between levels.
  std::string LevelScene() {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return scene && scene->SceneEntry() ? scene->SceneEntry()->SceneName : "";
  }

  Ref<OnlineModel> Online() { return Permanent()->TryGetSharedObject<OnlineModel>(); }
  std::string DeployVersion() { return Root().shared.TryGet<VersionModel>()->deployVersion; }

  /// Plays the level to its end screen with the console's kill of every enemy, then claims.
  [[nodiscard]] bool WinTheLevel() {
    const auto states = Permanent()->GetSharedObject<GameStateManager>();
    int frame = 0;
    return PlayUntil([&] {
      if (Playing() && ++frame % 30 == 0)
        Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
      return states->GetProgress() == LevelProgress::EndScreen;
    });
  }

  /// A release build reports each file that it fetches from the servers; nothing else may be.
  void ExpectOnlyRemoteLoadReports() {
    for (const ExceptionArgs& report : TakeReports()) {
      if (CompileConstants::RELEASE && report.key == "MINOR_RUNTIME_ERROR" &&
          report.ToString().find("Attempt to load file from remote") != std::string::npos)
        continue;
      ADD_FAILURE() << report.ToString();
    }
  }

  engine::testing::TempFolder hosting_;
  engine::testing::TempFolder inbox_;
};

TEST_F(DeployRestartTest, ADeployAnnouncedDuringALevelIsLoadedAndPlayedByTheNextLevel) {
  const host::HostServer servers({0, hosting_.Path(), inbox_.Path()});
  StartGame(servers.Url());
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  EXPECT_EQ(DeployVersion(), kShipped);
  EXPECT_EQ(LevelScene(), "meadow_1");
  const Ref<Context> first = Permanent();

  PublishNewerDeploy(3, servers.Url());
  // The player leaves the game and comes back, which has the content checked again.
  engine_->SetFocus(false);
  Step();
  engine_->SetFocus(true);
  ASSERT_TRUE(StepUntil([this] { return !Online()->hasActualDeploy.Value(); }, 600));
  EXPECT_EQ(Permanent(), first) << "the level in play goes on";

  ASSERT_TRUE(WinTheLevel());
  engine::Control* claim = nullptr;
  ASSERT_TRUE(StepUntil([&] { return bool(claim = ResultClaim()); }));
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([&] { return !first && Playing(); }, 6000));
  EXPECT_EQ(DeployVersion(), kNewer);
  EXPECT_TRUE(Online()->hasActualDeploy.Value());
  EXPECT_EQ(LevelScene(), "meadow_3") << "the second level's scene is the new one";
  ExpectOnlyRemoteLoadReports();
}

TEST_F(DeployRestartTest, ANewDeployFoundWithoutAConnectionLocksTheGameWithANotice) {
  const host::HostServer servers({0, hosting_.Path(), inbox_.Path()});
  StartGame(servers.Url());
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  const auto window = Permanent()
                          ->GetSharedObject<CanvasHolder>()
                          ->mainHierarchy->MessageWindow.As<UIMessageWindowHierarchy>();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->Object().ActiveInHierarchy());

  PublishNewerDeploy(3, servers.Url());
  engine_->SetFocus(false);
  Step();
  engine_->SetFocus(true);
  ASSERT_TRUE(StepUntil([this] { return !Online()->hasActualDeploy.Value(); }, 600));
  // The connection goes before the level ends, so the next level cannot fetch the new deploy.
  engine_->Get<engine::Device>().SetOnline(false);
  ASSERT_TRUE(WinTheLevel());
  engine::Control* claim = nullptr;
  ASSERT_TRUE(StepUntil([&] { return bool(claim = ResultClaim()); }));
  engine::testing::Tap(*claim);
  ASSERT_TRUE(StepUntil([&] { return window->Object().ActiveInHierarchy(); }, 600));
  EXPECT_EQ(window->title->GetText(), "Notice");
  EXPECT_EQ(window->message->GetText(), "Connect to the internet to continue.");
  EXPECT_EQ(window->confirmLabel->GetText(), "Try again");
  EXPECT_TRUE(window->confirm->Object().ActiveInHierarchy());

  // Once the connection is back, the game carries on with the new deploy and the notice goes.
  engine_->Get<engine::Device>().SetOnline(true);
  ASSERT_TRUE(PlayUntil([&] { return DeployVersion() == kNewer && Playing(); }, 6000));
  EXPECT_FALSE(window->Object().ActiveInHierarchy());
  ExpectOnlyRemoteLoadReports();
}

}  // namespace
}  // namespace zavudu::testing
