#pragma once

#include <utility>
#include <vector>

#include "core/events/event.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

/// An insertion-ordered map that announces new keys and removals. An exception from a handler
/// reaches whoever made the change.
template <class Key, class Value>
class ReactiveDictionary {
 public:
  using Manager = Delegate<void(const Value& value, bool removed)>;

  virtual ~ReactiveDictionary() = default;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  bool Contains(const Key& key) const { return entries_.Contains(key); }
  /// Null on a miss.
  const Value* Find(const Key& key) const { return entries_.Find(key); }
  /// Throws `std::out_of_range` on a miss.
  const Value& At(const Key& key) const { return entries_.At(key); }
  std::vector<Key> Keys() const { return entries_.Keys(); }
  std::vector<Value> Values() const { return entries_.Values(); }

  /// Throws `std::invalid_argument` when the key is taken.
  virtual void Add(const Key& key, Value value) {
    entries_.Add(key, value);
    ModifiedEvent.Invoke(value, false);
  }

  /// Replacing the value of a key announces nothing.
  virtual void Set(const Key& key, Value value) {
    const bool isNew = !Contains(key);
    entries_.Set(key, value);
    if (isNew) ModifiedEvent.Invoke(value, false);
  }

  /// Announces even a miss, with the default value, and then answers false.
  virtual bool Remove(const Key& key) {
    const Value value = Contains(key) ? At(key) : Value{};
    const bool removed = entries_.Remove(key);
    ModifiedEvent.Invoke(value, true);
    return removed;
  }

  /// Announces nothing.
  virtual void Clear() { entries_.Clear(); }

  /// Subscribes the manager and, unless `skipIteration`, tells it of every value already there.
  Subscription ManageNowAndNew(const Manager& manager, bool skipIteration = false) {
    Subscription subscription = ModifiedEvent.Subscribe(manager);
    if (skipIteration) return subscription;
    for (const Value& value : Values()) manager(value, false);
    return subscription;
  }
  template <class Owner, HandlerCode Code>
  Subscription ManageNowAndNew(const Owner& owner, Code code, bool skipIteration = false) {
    return ManageNowAndNew(Manager(owner, std::move(code)), skipIteration);
  }

  /// The value, and whether it was removed.
  Event<const Value&, bool> ModifiedEvent;

 private:
  OrderedMap<Key, Value> entries_;
};

}  // namespace zavudu
