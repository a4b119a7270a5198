/*
 * Brings the shop up for a test in a fixed order: types and local data in the constructor, then
 * content, then the services, and the loaded event last. The two start methods differ in how
 * content gets in and share StartServices.
 */
#include "shop_test.h"

#include "model/schema/campaign_models.h"
#include "services/game_loaded_event.h"
#include "shop/conditions/conditions_module_controller.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/register_shop.h"

namespace zavudu::testing {

ShopTest::ShopTest() {
  RegisterShop(Registry());
  StartLocalData();
}

void ShopTest::StartShop(std::string_view tables) {
  LoadRules(tables);
  StartServices();
}

void ShopTest::StartShopContent(std::string_view content) {
  LoadContent(content);
  StartServices();
}

void ShopTest::StartServices() {
  // The store is in place before the manager is added, and the reference is kept so that tests can
  // change its products.
  store_ = permanent_->shared.AddAlias<TestStore, IStoreService>();
  ConditionsModuleController::Execute(*permanent_);
  permanent_->shared.Add<ZavuduOffersManager>();
  permanent_->events.Invoke<GameLoadedGlobalEvent>();
}

void ShopTest::RestartOffers() {
  permanent_->shared.Remove<ZavuduOffersManager>();
  permanent_->shared.Add<ZavuduOffersManager>();
  // Raised again because the new manager was not there for the first one.
  permanent_->events.Invoke<GameLoadedGlobalEvent>();
}

ZavuduOffersManager& ShopTest::Offers() {
  return *permanent_->GetSharedObject<ZavuduOffersManager>();
}

int32_t ShopTest::Selected() {
  const auto offer = Offers().SelectedOffer();
  return offer ? offer->Id() : 0;
}

void ShopTest::SetLevelsComplete(int32_t levels) {
  Edit([this, levels] {
    Model().GetNode<ZavuduCampaignSharedModel>()->SetTotalLevelsComplete(levels);
  });
}

}  // namespace zavudu::testing
