#include <algorithm>
#include <cstdlib>

#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/journal.h"
#include "engine/net/web_address.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "meta/social/ui_social_links_views.h"
#include "support/app/game_test.h"
#include "support/engine/fake_desktop.h"
#include "support/engine/touches.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/windows/ui_game_options_window.h"

namespace zavudu::testing {
namespace {

class PrivacyPolicyTest : public GameTest {
 protected:
  /// The file:// address of the page that ships with the game.
  static std::string PolicyAddress() {
    return engine::FileAddress(engine::PackageFolder() + "/resources/privacy.html");
  }

  /// Plays until the options window shows, and gives its view.
  UIGameOptionsWindowHierarchy* OpenOptions() {
    StartAndPlay();
    const auto bar = engine::FindComponent<UIShootingHierarchy>();
    if (!bar || !bar->settingsButton || !engine::TouchPointOf(*bar->settingsButton)) return nullptr;
    engine::testing::Tap(*bar->settingsButton);
    UIGameOptionsWindowHierarchy* options = nullptr;
    const bool shown = StepUntil([&] {
      options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
      return options && options->privacyPolicyButton &&
             engine::TouchPointOf(*options->privacyPolicyButton->Button);
    });
    return shown ? options : nullptr;
  }

  /// True while a text on screen reads `text`.
  static bool OnScreen(const std::string& text) {
    for (engine::Text* each : engine::FindComponents<engine::Text>())
      if (each->GetText() == text && each->Object().ActiveInHierarchy()) return true;
    return false;
  }
};

// The consent screen says that the policy can be read from the options: their button opens it, and
// a notice says that it opened outside the game. So do the links under it.
TEST_F(PrivacyPolicyTest, TheOptionsButtonOpensThePrivacyPolicy) {
  UIGameOptionsWindowHierarchy* options = OpenOptions();
  ASSERT_TRUE(options);
  engine::testing::Tap(*options->privacyPolicyButton->Button);
  EXPECT_NE(engine::Get<engine::Journal>().Read().find("browser: " + PolicyAddress()),
            std::string::npos);
  Step(2);
  EXPECT_TRUE(OnScreen("The page opened in your browser")) << "the player is told";
  SaveShot("options-page-opened");
  StepSeconds(4);
  int links = 0;
  for (UISocialNetworkLinkHierarchy* link :
       engine::FindComponents<UISocialNetworkLinkHierarchy>()) {
    if (!link->button || !engine::TouchPointOf(*link->button)) continue;
    ++links;
    engine::testing::Tap(*link->button);
    Step(2);
    EXPECT_TRUE(OnScreen("The page opened in your browser")) << link->Object().Path();
    StepSeconds(4);
  }
  EXPECT_EQ(links, 3) << "news, clips and chat";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The page that the consent screen promises ships with the game, in both of its languages, so
// that it opens with no network.
TEST_F(PrivacyPolicyTest, ThePolicyIsAPageOfThePackage) {
  const auto config = ProjectConfigs::Get<ProjectSettingsConfig>();
  ASSERT_TRUE(config);
  EXPECT_FALSE(engine::HasScheme(config->privacyPolicyUrl)) << config->privacyPolicyUrl;
  const std::optional<std::string> page = engine::PackagedFile(config->privacyPolicyUrl);
  ASSERT_TRUE(page) << config->privacyPolicyUrl;
  const std::string html = engine::ReadFile(*page);
  for (const char* part : {"<section id=\"en\" lang=\"en\">", "<section id=\"fr\" lang=\"fr\">",
                           "name=\"viewport\"", "\"Your data\"", "« Vos données »"})
    EXPECT_NE(html.find(part), std::string::npos) << part;
}

struct NoBrowserCase {
  const char* locale;
  const char* notice;
};

class NoBrowserTest : public PrivacyPolicyTest,
                      public ::testing::WithParamInterface<NoBrowserCase> {};

// With no browser, the button still gives the page to the system, and the notice says where its
// file lies, on at most two lines of a phone's small window.
TEST_P(NoBrowserTest, TheNoticeSaysWhereThePageIs) {
  engine::Engine::Current().SetScreen({360, 640});
  engine::Get<engine::Device>().SetLocale(GetParam().locale);
  engine::testing::FakeDesktop desktop;
  desktop.hasBrowser = false;
  engine::Get<engine::Device>().Attach(desktop);
  UIGameOptionsWindowHierarchy* options = OpenOptions();
  ASSERT_TRUE(options);
  engine::testing::Tap(*options->privacyPolicyButton->Button);
  EXPECT_THAT(desktop.opened, ::testing::ElementsAre(PolicyAddress()));
  Step(2);
  const engine::Text* shown = nullptr;
  for (engine::Text* each : engine::FindComponents<engine::Text>()) {
    std::string text = each->GetText();
    const auto breaks = std::ranges::count(text, '\n');
    std::ranges::replace(text, '\n', ' ');
    if (text == GetParam().notice && each->Object().ActiveInHierarchy()) {
      shown = each;
      EXPECT_LE(breaks, 1) << text;
    }
  }
  ASSERT_TRUE(shown) << GetParam().notice;
  SaveShot(std::string("options-no-browser-") + GetParam().locale);
  // Up long enough to read the path off the screen, and then gone.
  const auto notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventGroup);
  StepSeconds(3.5);
  EXPECT_TRUE(shown->Object().ActiveInHierarchy() && notice->EventGroup->Alpha() >= 0.99f)
      << "the notice fades " << notice->EventGroup->Alpha();
  StepSeconds(3);
  EXPECT_FALSE(shown->Object().ActiveInHierarchy() && notice->EventGroup->Alpha() > 0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NoBrowserTest,
    ::testing::Values(
        NoBrowserCase{"en",
                      "No browser here. The page is the file package/resources/privacy.html "
                      "in the game's folder"},
        NoBrowserCase{"fr",
                      "Pas de navigateur ici. La page est le fichier "
                      "package/resources/privacy.html du dossier du jeu"}),
    [](const auto& info) { return std::string(info.param.locale); });

/// The same options, drawn: the notices of the pages opened from them.
class OptionsNoticeTest : public PrivacyPolicyTest {
 protected:
  OptionsNoticeTest() { display_.SetDrawing(false); }

  /// The colour of the pixel at a point given in pixels from the bottom left.
  static engine::Color32 Pixel(const engine::Image& picture, engine::Vec2 point) {
    return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
  }

  static int Difference(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }

  static engine::Rect WorldRect(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->WorldRect();
  }

  /// Follows the notice that `button` raises until it has gone, and fails where its plate covers
  /// one of the window's buttons or leaves the top or the bottom of the screen. Half a second in,
  /// when it has its full size, it checks that its plate is opaque over what lies under it.
  void FollowNotice(const engine::Control& button, UIGameOptionsWindowHierarchy& options,
                    const std::string& what) {
    const auto notice = engine::FindComponent<UIBroadcastHierarchy>();
    ASSERT_TRUE(notice && notice->EventGroup && notice->Background);
    const engine::SceneObject& plateObject = *notice->Background->Object().Find("Plate");
    engine::testing::Tap(button);
    int frames = 0;
    for (int frame = 0; frame < 240; ++frame) {
      Step(1);
      if (!notice->EventGroup->Object().ActiveInHierarchy()) continue;
      if (notice->EventGroup->Alpha() <= 0) continue;
      ++frames;
      const engine::Rect plate = WorldRect(plateObject);
      // The plate may reach past the sides, as it does on the notices' own line.
      ASSERT_TRUE(plate.y >= 0 && plate.y + plate.height <= 960)
          << what << ": the notice leaves the screen at frame " << frame;
      for (engine::Button* other : options.Object().GetComponentsInChildren<engine::Button>()) {
        ASSERT_FALSE(plate.Overlaps(WorldRect(other->Object())))
            << what << ": the notice covers " << other->Object().Path() << " at frame " << frame;
      }
      if (frame == 30) ExpectOpaque(plate, what);
    }
    EXPECT_GT(frames, 60) << what << ": the notice shows for a moment";
  }

  /// A line of the plate above the words is of one colour, whatever lies under it.
  void ExpectOpaque(const engine::Rect& plate, const std::string& what) {
    const engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(std::string(folder) + "/options-notice.png", picture.ToPng());
    const float line = plate.y + plate.height * 0.88f;
    const engine::Color32 first = Pixel(picture, {plate.x + plate.height, line});
    for (float x = plate.x + plate.height; x < plate.x + plate.width - plate.height; x += 8)
      ASSERT_LE(Difference(Pixel(picture, {x, line}), first), 2)
          << what << ": something shows through the plate at x " << x;
  }

  engine::OffscreenDisplay display_{{540, 960}};
};

// The notice that a page opened, or could not be, lands where it hides none of the window's
// buttons, the policy's own and the links' among them, and on a plate that nothing shows through.
TEST_F(OptionsNoticeTest, TheNoticesKeepOffTheWindowsButtons) {
  StartAndPlay();
  const auto bar = engine::FindComponent<UIShootingHierarchy>();
  ASSERT_TRUE(bar && bar->settingsButton && engine::TouchPointOf(*bar->settingsButton));
  engine::testing::Tap(*bar->settingsButton);
  UIGameOptionsWindowHierarchy* options = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
    return options && options->privacyPolicyButton &&
           engine::TouchPointOf(*options->privacyPolicyButton->Button);
  }));
  FollowNotice(*options->privacyPolicyButton->Button, *options, "the privacy policy");
  for (UISocialNetworkLinkHierarchy* link :
       engine::FindComponents<UISocialNetworkLinkHierarchy>()) {
    if (link->button && engine::TouchPointOf(*link->button))
      FollowNotice(*link->button, *options, link->Object().Path());
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
