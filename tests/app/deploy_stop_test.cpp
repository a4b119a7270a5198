#include <fmt/format.h>

#include <filesystem>

#include "content/deploy/online_checker.h"
#include "core/config/compile_constants.h"
#include "core/versions/version_util.h"
#include "engine/assets/asset_source.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/journal.h"
#include "engine/files/preferences.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "foundation/text/strings.h"
#include "host/host_server.h"
#include "support/app/game_test.h"
#include "support/engine/temp_folder.h"
#include "support/engine/touches.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/system/exception_dialog_controller.h"

namespace zavudu::testing {
namespace {

/// A version that the package does not hold, so that its files come from the servers.
constexpr std::string_view kRemote = "1.0.1";

/// The real game on a start that must ask the servers first, as it does after a session found its
/// content out of date, against stand-in servers whose hosting folder each test fills.
class DeployStopTest : public GameTest {
 protected:
  DeployStopTest() : servers_({0, root_.Path(), inbox_.Path()}) {
    engine_->Get<engine::Device>().SetOnline(true);
    const auto version = engine::Resources().Find<engine::TextAsset>("version");
    auto& preferences = engine_->Get<engine::Preferences>();
    preferences.SetInt(OnlineChecker::DEPLOY_VERSION_KEY, 0);
    preferences.SetString(OnlineChecker::CLIENT_VERSION_KEY,
                          version ? std::string(Trim(version->text)) : "1.1.1");
  }

  /// Announces `kRemote`; `bundle` is the record of this build, with the JSON members given.
  void Announce(std::string_view bundle = {}) {
    std::string builds;
    if (!bundle.empty()) {
      builds =
          fmt::format(R"(, "bundle_builds": [{{"pf": "{}", "bid": "{}", {}}}])",
                      CompileConstants::PLATFORM, CompileConstants::WIN_BUNDLE_IDENTIFIER, bundle);
    }
    root_.Write("versions.info",
                fmt::format(R"({{"deploy": "{0}", "deploy_min": "{0}"{1}}})", kRemote, builds));
  }
  /// The packaged content, published again as `kRemote`; `content` replaces the content file.
  void Publish(std::optional<std::string> content = {}) {
    const std::string package = engine::DefaultPackageFolder() + "/";
    const auto copy = [&](const std::string& from, const std::string& to,
                          const std::optional<std::string>& bytes) {
      root_.Write(to, bytes ? *bytes : engine::ReadFileIfPresent(package + from).value_or(""));
    };
    copy(VersionUtil::GetSettingsUrl("1.0.0"), VersionUtil::GetSettingsUrl(kRemote), content);
    copy(VersionUtil::GetSettingsUrl("1.0.0", "en", ""),
         VersionUtil::GetSettingsUrl(kRemote, "en", ""), {});
  }

  static bool Shown(const Ref<engine::Button>& button) {
    return button && button->Object().ActiveInHierarchy();
  }
  Ref<ExceptionDialogHierarchy> Dialog() {
    const auto dialog = engine::FindComponent<ExceptionDialogHierarchy>();
    return dialog && dialog->Object().ActiveInHierarchy() ? dialog : nullptr;
  }
  /// Steps until the stop dialog shows; its title, or empty.
  std::string StopTitle() {
    if (!StepUntil([this] { return bool(Dialog()); }, 6000)) return {};
    return Dialog()->exceptionTitle->GetText();
  }
  /// The dialog offers only the retry: closing it would leave the player on the loading screen.
  void TapRetry() {
    EXPECT_FALSE(Dialog()->closeButton->Object().ActiveInHierarchy());
    ASSERT_TRUE(Dialog()->retryButton->Object().ActiveInHierarchy());
    engine::testing::Tap(*Dialog()->retryButton);
  }
  [[nodiscard]] bool ConsentShows() {
    return StepUntil([this] {
      const Ref<Context> permanent = Permanent();
      const auto consent = permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
      return consent && consent->Hierarchy();
    });
  }

  /// The servers answer as they should, and a tap on Retry carries the start on to the consent.
  void ExpectARetryToLoadOnceMended() {
    Announce();
    Publish();
    TapRetry();
    EXPECT_TRUE(ConsentShows());
    EXPECT_FALSE(Dialog());
    TakeReports();
  }

  engine::testing::TempFolder root_;
  engine::testing::TempFolder inbox_;
  host::HostServer servers_;
};

TEST_F(DeployStopTest, NoServerSaysNoConnectionAndARetryLoadsOnceItAnswers) {
  StartGame(servers_.Url());
  EXPECT_EQ(StopTitle(), "No connection");
  EXPECT_FALSE(Dialog()->stackText->GetText().empty());
  TakeReports();

  ExpectARetryToLoadOnceMended();
}

/// What the servers get wrong, the dialog that says so, and how they mend it.
struct Stop {
  std::string_view name;
  std::string_view title;
  /// The bundle record of the version info, or empty for none.
  std::string_view bundle;
  /// The content file served, when it is not the packaged one; none serves no file at all.
  std::optional<std::string> content;
};

class DeployStopCaseTest : public DeployStopTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(DeployStopCaseTest, StopsWithItsDialogAndARetryLoadsOnceTheServersAreMended) {
  const Stop& stop = GetParam();
  Announce(stop.bundle);
  if (stop.content) Publish(stop.content);
  if (stop.bundle.size()) Publish();
  StartGame(servers_.Url());
  EXPECT_EQ(StopTitle(), stop.title);
  EXPECT_EQ(Dialog()->retryLabel->GetText(), "Try again");
  EXPECT_FALSE(Shown(Dialog()->secondButton)) << "only a store page is offered beside the retry";
  std::vector<std::string> titles;
  for (const ExceptionArgs& report : TakeReports()) titles.push_back(report.title);
  // A content file that cannot be read fails the parse step, which names itself as the registry
  // does.
  if (stop.bundle.empty()) {
    EXPECT_THAT(titles,
                ::testing::Contains("error parsing BriskoEngine.DeserializeStreamDeployTask"));
  }

  ExpectARetryToLoadOnceMended();
}

// The store page of the newer client is opened beside the dialog, which stays for the retry.
TEST_F(DeployStopTest, ARequiredUpdateOffersItsStorePageBesideTheRetry) {
  constexpr std::string_view kStore = "https://store.example/zavudu";
  Announce(fmt::format(R"("build_min": "99.0.0", "url": "{}")", kStore));
  Publish();
  StartGame(servers_.Url());
  EXPECT_EQ(StopTitle(), "Update required");
  ASSERT_TRUE(Shown(Dialog()->secondButton));
  EXPECT_EQ(Dialog()->secondLabel->GetText(), "Update");
  engine::testing::Tap(*Dialog()->secondButton);
  Step();
  EXPECT_THAT(engine_->Get<engine::Journal>().Read(),
              ::testing::HasSubstr(fmt::format("browser: {}", kStore)));
  EXPECT_TRUE(Dialog()) << "the player may come back and try again";
  TakeReports();

  ExpectARetryToLoadOnceMended();
}

// A tester's button goes on into the game through the maintenance, and says so.
TEST_F(DeployStopTest, ATesterPlaysOnThroughTheMaintenanceUnderAButtonThatSaysSo) {
  Announce(R"("maintenance": 1, "maintenance_test": 1)");
  Publish();
  StartGame(servers_.Url());
  EXPECT_EQ(StopTitle(), "Maintenance");
  EXPECT_EQ(Dialog()->retryLabel->GetText(), "Play anyway");
  TapRetry();
  EXPECT_TRUE(ConsentShows());
  EXPECT_FALSE(Dialog());
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(
    , DeployStopCaseTest,
    ::testing::Values(Stop{"MissingContent", "No game content", {}, std::nullopt},
                      Stop{"BrokenContent", "No game content", {}, std::string("\x0a\x0b garbage")},
                      Stop{"Maintenance", "Maintenance", R"("maintenance": 1)", std::nullopt},
                      Stop{"UpdateRequired", "Update required", R"("build_min": "99.0.0")",
                           std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zavudu::testing
