#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_builder_ui_controller.h"
#include "meta/city/ui_city_album_controller.h"
#include "meta/city/ui_city_album_hierarchy.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/shop/offer_commands.h"
#include "shop/offer_window/offer_views.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/widgets/landscape_layout.h"

namespace zavudu::testing {
namespace {

/// The starter offer and its pack.
constexpr int32_t kStarterOffer = 1;
constexpr int32_t kStarterPack = 1;

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

/// Whether `inner` lies within `outer`, edges included.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kRounding = 0.5f;
  return inner.x + kRounding >= outer.x && inner.y + kRounding >= outer.y &&
         inner.x + inner.width - kRounding <= outer.x + outer.width &&
         inner.y + inner.height - kRounding <= outer.y + outer.height;
}

/// Whether the two overlap by more than a rounding, where parts that meet at an edge do not.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kRounding = 0.5f;
  const engine::Rect inset{a.x + kRounding, a.y + kRounding, a.width - 2 * kRounding,
                           a.height - 2 * kRounding};
  return inset.Overlaps(b);
}

/// Where a part is drawn: its box, or for a text the band of its lines across the middle of it.
engine::Rect InkOf(engine::SceneObject& object) {
  engine::Rect box = WorldRect(object);
  const auto* text = object.GetComponent<engine::Text>();
  if (!text) return box;
  const float scale = box.height / engine::RectTransform::Of(object).LocalRect().height;
  const float height = std::min(box.height, text->PreferredHeight() * scale);
  box.y += (box.height - height) / 2;
  box.height = height;
  return box;
}

/// A named part of a screen's card; a text that is not `full` may shrink to fit its box.
struct Part {
  std::string name;
  engine::SceneObject* object;
  bool full = true;
};

/// A screen laid out as a card over the window, in a small phone's window, a larger one, a wide
/// one and a squarer desktop one.
class CardScreensLayoutTest : public GameTest,
                              public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  CardScreensLayoutTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  engine::Rect Screen() const {
    return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  }

  void Shot(const std::string& name) {
    SaveShot(Format("{0}-{1}x{2}", name, GetParam().width, GetParam().height));
  }

  /// The card stands whole in the window, each part of `inside` whole in the card and each of
  /// `around` whole in the window, all drawn clear of one another, their texts at full size. Parts
  /// that are hidden are passed over.
  void ExpectLaidOut(engine::SceneObject& card, const std::vector<Part>& inside,
                     const std::vector<Part>& around = {}) {
    const engine::Rect box = WorldRect(card);
    EXPECT_TRUE(Within(box, Screen())) << "the card at " << Describe(box);
    std::vector<Part> parts;
    for (const auto& [within, list] : {std::pair{box, &inside}, {Screen(), &around}}) {
      for (const Part& part : *list) {
        if (!part.object->ActiveInHierarchy()) continue;
        const engine::Rect rect = WorldRect(*part.object);
        EXPECT_TRUE(Within(rect, within)) << part.name << " at " << Describe(rect);
        parts.push_back(part);
      }
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      const engine::Rect part = InkOf(*parts[i].object);
      for (size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(Overlap(part, InkOf(*parts[j].object)))
            << parts[i].name << " over " << parts[j].name;
      }
      const auto* text = parts[i].object->GetComponent<engine::Text>();
      if (text && parts[i].full) {
        EXPECT_LE(text->PreferredHeight(),
                  engine::RectTransform::Of(*parts[i].object).LocalRect().height + 0.5f)
            << parts[i].name << " shrinks to fit: " << text->GetText();
      }
    }
  }

  /// In a landscape window the card takes more than `share` of the width, where a phone's card
  /// left wide empty sides.
  void ExpectWideInALandscapeWindow(engine::SceneObject& card, float share) {
    if (!LandscapeLayout::IsLandscape()) return;
    EXPECT_GT(WorldRect(card).width, Screen().width * share) << Describe(WorldRect(card));
  }
};

// The consent's two texts, its box and its button stand apart in the card at full size; a
// landscape window widens the card, so that the texts run in long lines.
TEST_P(CardScreensLayoutTest, TheConsentsPartsStandApartInItsCard) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return engine::FindComponent<UIGDPRHierarchy>() != nullptr; }, 900));
  StepSeconds(0.5);
  Shot("consent");
  auto* consent = engine::FindComponent<UIGDPRHierarchy>();
  engine::SceneObject& card = *consent->Object().Find("Window/Frame");
  ExpectLaidOut(
      card, {{"the first text", &consent->text1->Object()},
             {"the second text", &consent->text2->Object()},
             {"the box", &consent->toggle->Object()},
             // A phone's card shrinks it a little to keep it on one line.
             {"the box's label", &consent->toggleLabel->Object(), LandscapeLayout::IsLandscape()},
             {"the button", &consent->acceptButton->Object()}});
  ExpectWideInALandscapeWindow(card, 0.55f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The starter offer's description, discount, rewards and buttons stand apart in its card at full
// size; a landscape window widens the card and grows it whole.
TEST_P(CardScreensLayoutTest, AnOffersPartsStandApartInItsCard) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      ActivateOfferCommand{.id = kStarterOffer, .shopItemId = kStarterPack});
  const auto offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  const auto offer = [] { return engine::FindComponent<UIZavuduOfferMainHierarchy>(); };
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!offers->SelectedOffer()) offers->TryPresentAll();
        return offer() && offer()->Object().ActiveInHierarchy();
      },
      600));
  StepSeconds(1);
  Shot("offer");
  engine::SceneObject& card = *offer()->Object().Find("Card");
  const auto part = [&](const char* path) { return card.Find(path); };
  ExpectLaidOut(card,
                {{"the description", part("Description")},
                 {"the discount", part("Discount/Sign")},
                 {"the countdown", part("Discount/Countdown/Timer/Label")},
                 {"the rewards", part("Bonus")},
                 {"the price", part("Buy")},
                 {"no, thanks", part("NoThanks")}},
                {{"the title", part("Ribbon/Title")}, {"the close button", part("Close")}});
  ExpectWideInALandscapeWindow(card, 0.4f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The town's album, on its second card, which shows both arrows: the picture, the lines under it
// and the arrows beside it stand apart in the card, where the arrows stood half outside it, and
// the title and the close button clear of them; a landscape window sets the lines beside a larger
// picture.
TEST_P(CardScreensLayoutTest, TheAlbumsPartsStandApartInItsCard) {
  HoldDownloadedPacks();
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
  const auto city = [this] { return Root().TryFindServiceDebug<CityBuilderController>(); };
  ASSERT_TRUE(StepUntil([&] { return city() && !city()->Buildings().empty() && Playing(); }, 3600));
  const Ref<CityBuilderUiController> ui = Root().TryFindServiceDebug<CityBuilderUiController>();
  ui->AlbumButtonClickHandler();
  StepSeconds(0.5);
  const Ref<UICityAlbumHierarchy> album = ui->Album()->View();
  Shot("album-current");
  engine::testing::Tap(*album->rightButton);
  StepSeconds(1);
  Shot("album");
  engine::SceneObject& card = *album->Object().Find("Card");
  ExpectLaidOut(card,
                {{"the picture", album->topCard->Object().Parent()},
                 {"the lines", &album->infoGroup->Object()},
                 {"the left arrow", &album->leftButton->Object()},
                 {"the right arrow", &album->rightButton->Object()}},
                {{"the title", &album->title->Object()},
                 {"the close button", &album->closeButton->Object()}});
  ExpectWideInALandscapeWindow(card, 0.55f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, CardScreensLayoutTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());
INSTANTIATE_TEST_SUITE_P(SquareWindow, CardScreensLayoutTest,
                         ::testing::Values(engine::ScreenSize{1024, 768}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
