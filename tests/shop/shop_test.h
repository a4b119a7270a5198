#pragma once

#include <optional>
#include <string>

#include "model/schema/shop_models.h"
#include "support/rules/rules_test.h"
#include "test_store.h"

namespace zavudu {
class ZavuduOffersManager;
}

namespace zavudu::testing {

/// `RulesTest` with the shop's types, a `TestStore`, the conditions engine and the offers manager
/// in "Permanent", started as the game starts them.
class ShopTest : public RulesTest {
 protected:
  ShopTest();

  /// Loads the tables, then starts the services and raises `GameLoadedGlobalEvent`.
  void StartShop(std::string_view tables);
  /// The same with a whole content object in place of `LoadRules`.
  void StartShopContent(std::string_view content);
  /// Drops the offers manager and makes a new one, as a second launch does; the model and the
  /// local store stay.
  void RestartOffers();

  ZavuduOffersManager& Offers();
  TestStore& Products() { return *store_; }
  std::shared_ptr<OfferSharedModel> OfferRecord(int32_t id) {
    return Model().GetNode<OfferSharedModel>(id);
  }
  /// The selected offer's id, 0 for none.
  int32_t Selected();
  /// Sets the campaign's completed levels.
  void SetLevelsComplete(int32_t levels);

 private:
  void StartServices();

  Ref<TestStore> store_;
};

}  // namespace zavudu::testing
