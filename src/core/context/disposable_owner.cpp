#include "core/context/disposable_owner.h"

#include <stdexcept>

namespace zavudu {

Subscription DisposableOwner::AddDisposable(Subscription subscription) {
  Append({subscription, nullptr, nullptr});
  return subscription;
}

void DisposableOwner::Keep(Action dispose) {
  if (!dispose) throw std::invalid_argument("disposable");
  Append({{}, std::move(dispose), nullptr});
}

void DisposableOwner::Append(Entry entry) {
  // A long-lived owner would otherwise grow by an entry for everything that has come and gone.
  if (next_ == 0 && entries_.size() == entries_.capacity()) {
    std::erase_if(entries_, [](const Entry& each) {
      return !each.subscription && !each.dispose && !each.owned;
    });
  }
  entries_.push_back(std::move(entry));
}

void DisposableOwner::DisposeEntries() {
  while (next_ < entries_.size()) {
    Entry& entry = entries_[next_++];
    entry.subscription.Dispose();
    std::exchange(entry.dispose, nullptr)();
  }
}

void DisposableOwner::RetireDisposed() {
  for (size_t i = 0; i < next_; ++i) Retire(std::move(entries_[i].owned));
  entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(next_));
  next_ = 0;
}

}  // namespace zavudu
