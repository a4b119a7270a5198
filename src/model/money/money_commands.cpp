/*
 * Turns money commands into calls of `MoneySharedHelper` and gives a new player an entry for each
 * currency. The ticket command reads the ad settings in `Validate` and spends by them in
 * `Execute`, so it must be validated first.
 */
#include "model/money/money_commands.h"

#include "content/store/content.h"
#include "foundation/numbers/saturating.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "tables/economy/ad_tables.h"

namespace zavudu {

void AddMoneyCommandController::Execute() {
  if (command.Value > 0) {
    MoneySharedHelper::AddMoney(Manager(), command.Id, command.Value, 0, 0, "DEBUG");
  } else {
    // The helper wants a positive amount, so -50 is spent as 50; the saturating negation also
    // copes with the lowest `int32_t`. A `Value` of 0 lands here too, and the helper reports it.
    MoneySharedHelper::SpendMoney(Manager(), command.Id, SaturatingSubtract(0, command.Value), 0, 0,
                                  "DEBUG");
  }
}

bool SpendTicketCommandController::Validate(ExceptionArgs& exception) {
  adsSettings_ = GetContent().GetSettings<CommonAdsSettingsEntry>();
  if (!adsSettings_ || !adsSettings_->AdsTickets) {
    return Refuse(exception, "Ads tickets not set in settings. Check cms",
                  ExcMap::CONTENT_MISSING_DATA);
  }
  return MoneyUtils::IsEnoughMoney(Manager(), adsSettings_->AdsTickets.Id(), 1) ||
         Refuse(exception, "Not enough tickets");
}

void SpendTicketCommandController::Execute() {
  MoneySharedHelper::SpendMoney(Manager(), adsSettings_->AdsTickets, 1, 0, 0, "TICKET");
}

void MoneyCreateUserController::Create(Context& context, ISharedModelManager& modelManager) {
  for (const auto money : context.content->GetMap<MoneyEntry>()) {
    // With an entry in place, `MoneyUtils::IsEnoughMoney` accepts a price of 0.
    MoneySharedHelper::GetOrAddMoneyModel(modelManager, money->Id);
  }
}

}  // namespace zavudu
