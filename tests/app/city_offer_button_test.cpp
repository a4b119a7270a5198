#include <string>

#include "assets/sprites/icons_manager.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "engine/files/files.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_offer_controller.h"
#include "meta/menu/main_ui_model.h"
#include "shop/offer_window/offer_views.h"
#include "shop/offers/zavudu_offer_model.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/shop_tables.h"
#include "tables/levels/city_tables.h"

namespace zavudu::testing {
namespace {

/// The city's offer: once the third stage is cleared, for a day.
constexpr int32_t kCityOffer = 2;

/// The real game in the city, once its offer runs and the player has spent the last bricks.
class CityOfferButtonTest : public GameTest {
 protected:
  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as city-NAME.png.
  void Shot(const std::string& name) { SaveShot("city-" + name); }
};

// The city's button is the shop's offer button: the offer row's icon and title, and a tap
// presents the offer.
TEST_F(CityOfferButtonTest, TheCitysOfferButtonShowsTheOffersIconAndTitleAndPresentsIt) {
  StartAndPlay();
  // The city's offer runs once the third stage is cleared; the patrol's second level starts
  // without a hero screen.
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 13);
  LocalData::SetValue("OFFER_SEEN_" + std::to_string(kCityOffer), true);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  const auto offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  ASSERT_TRUE(offers->TryGetOffer(kCityOffer)) << "the city's offer runs";
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
  const auto city = [this] { return Root().TryFindServiceDebug<CityBuilderController>(); };
  ASSERT_TRUE(StepUntil([&] { return city() && !city()->Buildings().empty() && Playing(); }, 1200));
  StepSeconds(1);
  // An offer may open as the city starts; the city's button is what this test taps.
  offers->OnOfferClose();
  StepSeconds(1);

  const auto view = engine::FindComponent<UICityBuilderOfferHierarchy>();
  ASSERT_TRUE(view && view->button);
  const UIOfferButtonHierarchy& button = *view->button;
  EXPECT_TRUE(button.title->Object().ActiveInHierarchy());
  EXPECT_EQ(button.title->GetText(), "TOWN");
  engine::UiImage& probe = engine::SceneObject::Create("IconProbe").AddComponent<engine::UiImage>();
  Root().TryFindServiceDebug<IconsManager>()->AssignIcon(
      offers->TryGetOffer(kCityOffer)->Entry()->Icon, probe);
  Step();
  ASSERT_TRUE(probe.GetSprite());
  EXPECT_EQ(button.icon->GetSprite(), probe.GetSprite()) << "the offer row's icon";
  Shot("offer-button");

  engine::testing::Tap(*button.button);
  Step(2);
  const auto selected = offers->SelectedOffer();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->Entry()->Id, kCityOffer);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
