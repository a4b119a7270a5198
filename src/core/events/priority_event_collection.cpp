/*
 * Runs the handlers of an event in sort order while letting them subscribe, unsubscribe, raise
 * again or dispose the event. Ending a subscription only empties its entry; the entry leaves the
 * list at the next raise, or at an addition while no raise runs. `Iterate` clears the `Invoked`
 * marks, sorts if needed and steps by index, and the marks stop a handler from running twice when
 * the walk restarts. Nested raises share the list and its marks.
 */
#include "core/events/priority_event_collection.h"

#include <algorithm>

#include "core/errors/exc.h"

namespace zavudu {

struct PriorityEventCollection::List {
  /// Counts a raise for as long as it runs.
  struct Raise {
    explicit Raise(List& raised) : list(raised) { ++list.depth; }
    ~Raise() { --list.depth; }
    List& list;
  };

  void DropDisposed() {
    std::erase_if(entries, [](const auto& entry) { return entry->Disposed(); });
  }

  void Reset() {
    DropDisposed();
    for (const auto& entry : entries) entry->Invoked = false;
  }

  /// By insertion, which is stable and, unlike `std::stable_sort`, allocates nothing.
  void Sort() {
    const auto bySort = [](const auto& a, const auto& b) { return a->Sort < b->Sort; };
    for (auto next = entries.begin(); next != entries.end(); ++next) {
      // `upper_bound` lands behind equal sorts, which keeps their order: 0, 5 followed by a new 0
      // becomes old 0, new 0, 5.
      std::rotate(std::upper_bound(entries.begin(), next, *next, bySort), next, next + 1);
    }
    dirty = false;
  }

  /// False when the entry is skipped.
  bool Run(size_t index, Call call, const void* payload) const {
    // A copy of the pointer, because the handler may add entries and so move the vector's storage,
    // or drop this one.
    const std::shared_ptr<BaseEventSubscription> entry = entries[index];
    if (entry->Invoked || entry->Disposed()) return false;
    entry->Invoked = true;
    try {
      call(*entry, payload);
      // An exception jumps past this line, so a one-shot handler that failed stays for the next
      // raise.
      if (entry->oneShot) entry->Dispose();
    } catch (const std::exception& exception) {
      Exc::Report(ExcMap::SAFE_INVOKE_ERROR, exception);
    }
    return true;
  }

  std::vector<std::shared_ptr<BaseEventSubscription>> entries;
  /// Changed since the last sort.
  bool dirty = false;
  int depth = 0;
};

std::vector<Subscription> PriorityEventCollection::GetSubscriptions() const {
  std::vector<Subscription> live;
  if (!list_) return live;
  for (const auto& entry : list_->entries) {
    if (!entry->Disposed()) live.emplace_back(entry);
  }
  return live;
}

void PriorityEventCollection::CheckSubscriptions() const {
  for (const Subscription& subscription : GetSubscriptions()) {
    Exc::Report(ExcMap::RUNTIME_WARNING,
                "Invalid subscription left: " + ToText(subscription.Entry()), debugName);
  }
}

Subscription PriorityEventCollection::Add(std::shared_ptr<BaseEventSubscription> entry, int sort,
                                          bool onlyFreshInvoke) {
  // Also refuses a handler whose owner is already gone.
  if (entry->Disposed()) throw std::invalid_argument("action");
  if (!list_) list_ = std::make_shared<List>();
  // An event that is seldom raised must not collect its dead subscriptions.
  if (list_->depth == 0) list_->DropDisposed();
  entry->Sort = sort;
  // A set mark makes the raise in progress pass over the entry; the next raise clears it.
  entry->Invoked = onlyFreshInvoke;
  list_->entries.push_back(entry);
  list_->dirty = true;
  return Subscription(std::move(entry));
}

void PriorityEventCollection::Iterate(Call call, const void* payload) {
  // The list and the name are copied because a handler may destroy the event, after which no
  // member can be read.
  const std::shared_ptr<List> list = list_;
  if (!list) return;
  const char* const name = debugName;
  if (list->depth >= maxNewIterations) throw StackOverflowError(name);
  const List::Raise raise(*list);

  list->Reset();
  if (list->dirty) list->Sort();
  // With 3 entries the budget is 259, and the 259th step that counts throws.
  size_t budget = list->entries.size() + maxNewIterations;
  for (size_t index = 0; index < list->entries.size();) {
    const bool ran = list->Run(index++, call, payload);
    if (list->dirty) {
      list->Sort();
      // A new entry may sort before the current place. If A (0) adds C (-5) ahead of B (10), the
      // walk restarts at C, skips A by its mark and goes on to B.
      index = 0;
    }
    if ((ran || payload) && --budget == 0) throw StackOverflowError(name);
  }
}

void PriorityEventCollection::IterateAndRemove(Test matches, const void* handler) {
  if (!list_) return;
  for (const auto& entry : list_->entries) {
    if (matches(*entry, handler)) entry->Dispose();
  }
}

void PriorityEventCollection::Unsubscribe(const Subscription& subscription) {
  IterateAndRemove([](const auto& entry, const void* wanted) { return &entry == wanted; },
                   subscription.Entry());
}

void PriorityEventCollection::Dispose() {
  // Detaching the list lets later subscriptions start a new one, and emptying it ends a raise in
  // progress at its next size check.
  const std::shared_ptr<List> list = std::exchange(list_, nullptr);
  if (!list) return;
  for (const auto& entry : std::exchange(list->entries, {})) entry->Dispose();
}

}  // namespace zavudu
