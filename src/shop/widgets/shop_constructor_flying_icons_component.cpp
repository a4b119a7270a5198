/*
 * Sends the shown currency of a purchased option to the header and plays the purchase sound. It
 * keeps no slots of its own but borrows those of the bonuses part by option index.
 */
#include "shop/widgets/shop_constructor_flying_icons_component.h"

#include "assets/audio/audio_manager.h"
#include "assets/audio/sound_args.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "shop/widgets/shop_constructor_bonuses_component.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

void ShopConstructorFlyingIconsComponent::SendFlyingIcons(int32_t index, Action callback) {
  Context& context = master_->GetContext();
  const auto* bonuses = master_->TryGetComponent<ShopConstructorBonusesComponent>();
  // The send call takes the callback by move, so a copy is needed to run it when no icons fly.
  Action copy = callback;
  if (!bonuses || !SendSlotsFlyingIcons(context, bonuses->GetSlots(index), std::move(callback)))
    return SafeInvoke(copy);
  const std::shared_ptr<Content> content = context.FindContent();
  const RowRef<ShopSettingsEntry> settings =
      content ? content->GetSettings<ShopSettingsEntry>() : nullptr;
  // The sound is optional: id 0 means none is set.
  if (settings && settings->FinishPurchaseSound.Id() != 0)
    if (const auto audio = context.TryGetSharedObject<AudioManager>())
      audio->PlaySound(SoundArgs(settings->FinishPurchaseSound.Id()));
}

}  // namespace zavudu
