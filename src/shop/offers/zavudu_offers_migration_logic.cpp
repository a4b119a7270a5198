/*
 * Adds a command for each offer record that has no activation timestamp, leaving the change of the
 * record to the command.
 */
#include "shop/offers/zavudu_offers_migration_logic.h"

#include "core/context/context.h"
#include "model/commands/shared_commands_manager.h"
#include "model/shop/offer_commands.h"
#include "model/store/shared_model_manager.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

void ZavuduOffersMigrationLogic::Migrate(Context& context) {
  const auto manager = context.GetSharedObject<ISharedModelManager>();
  const auto commands = context.GetSharedObject<ISharedCommandsManager>();
  for (const auto& entry : manager->GetNodes<OfferSharedModel>().Values()) {
    const RowRef<OffersEntry> row = entry->OffersEntry();
    // A nonzero timestamp means there is nothing to migrate; without a content row there is no
    // shop item id to send.
    if (entry->ActivationTimestamp() != 0 || !row) continue;
    commands->Add(SetOfferActivasionTimestampAndCreateShopItemCommand{
        .id = entry->OfferId(), .shopItemId = row->ShopItem.Id()});
  }
}

}  // namespace zavudu
