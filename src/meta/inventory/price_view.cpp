/*
 * Fills a label-and-icon view either with a money amount and its currency's icon or with a plain
 * text and no icon; both tolerate a view that lacks its label or icon.
 */
#include "meta/inventory/price_view.h"

#include "assets/sprites/icons_manager.h"
#include "core/context/context.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "model/money/money_batch.h"
#include "tables/economy/money_tables.h"
#include "ui/framework/views.h"

namespace zavudu {

void ShowPrice(LabelIconHierarchy& view, const MoneyBatch& price, Context& context) {
  if (view.Label) view.Label->SetText(std::to_string(price.LastValue.Value));
  if (!view.Icon) return;
  // ShowPriceText may have hidden the icon of this same view, so it is switched on again.
  view.Icon->Object().SetActive(true);
  const RowRef<MoneyEntry>& currency = price.LastValue.Entry();
  if (currency && currency->Icon.Id() != 0)
    context.GetSharedObject<IconsManager>()->AssignIcon(currency->Icon, *view.Icon);
}

void ShowPriceText(LabelIconHierarchy& view, const std::string& text) {
  if (view.Label) view.Label->SetText(text);
  if (view.Icon) view.Icon->Object().SetActive(false);
}

}  // namespace zavudu
