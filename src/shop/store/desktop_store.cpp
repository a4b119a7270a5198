/*
 * Turns each purchase request into a journal note and a delayed false.
 */
#include "shop/store/desktop_store.h"

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "engine/files/journal.h"
#include "foundation/text/format.h"
#include "shop/store/lot_info.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

void DesktopStore::Purchase(const InappsEntry& inapp, Delegate<void(bool)> done) {
  engine::Get<engine::Journal>().Append(
      "store", Format("purchase {0} refused: no products here", LotInfo::GetInappId(inapp)));
  // Callers lock their button after Purchase returns; an answer inside the call would unlock it
  // first and leave it locked.
  context->events.SubscribeNextCall<EngineUpdateEvent>(this, [done] { done(false); });
}

}  // namespace zavudu
