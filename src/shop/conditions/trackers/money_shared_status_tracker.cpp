/*
 * Publishes a currency's balance when its model entry appears, when its value changes and when
 * `Actualize` asks for it.
 */
#include "shop/conditions/trackers/money_shared_status_tracker.h"

#include "content/store/content.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

void MoneySharedStatusTracker::Handle(const std::shared_ptr<MoneySharedModel>& entry) {
  Publish(*entry);
  // The entry's own event holds the callback, so a shared pointer in it would keep the entry alive
  // through itself.
  const std::weak_ptr<MoneySharedModel> weak = entry;
  Watch(*entry, entry->ValueChangedEvent().Subscribe(this, [this, weak] {
    if (const auto live = weak.lock()) Publish(*live);
  }));
}

void MoneySharedStatusTracker::Publish(const MoneySharedModel& entry) {
  // Negative balances count as none.
  Invoke(entry.EntryId(), std::max(entry.Value(), 0));
}

void MoneySharedStatusTracker::Actualize(std::optional<int32_t> entryId) {
  if (!entryId) return;
  // Model keys are text, hence the conversion. A currency without an entry publishes nothing.
  if (const auto* entry = map_->Find(std::to_string(*entryId))) Publish(**entry);
}

std::string MoneySharedStatusTracker::GetObjectName(int32_t objectId) {
  const RowRef<MoneyEntry> row = context_->content->Get<MoneyEntry>(objectId);
  if (row) return row->TechTitle;
  Exc::Report(ExcMap::CONTENT_MISSING_DATA,
              "Money Type with Id=" + std::to_string(objectId) + " doesn't exist");
  return {};
}

}  // namespace zavudu
