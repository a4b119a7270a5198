#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "core/context/disposable.h"
#include "core/ownership.h"

namespace zavudu {

/// An item of a `RentPool`.
class IRollPoolItem : public virtual Tracked, public virtual IDisposable {
 public:
  /// Called whenever the item goes back into its pool.
  virtual void OnRelease() = 0;
};

class IRentDynamicPool : public virtual Tracked, public virtual IDisposable {
 public:
  /// Takes back everything that is out, in the order it was rented.
  virtual void ReleaseAll() = 0;
};

/// Owns its items and lends them out, the longest unused first.
template <class TItem>
class RentPool final : public IRentDynamicPool {
 public:
  using Constructor = Delegate<std::unique_ptr<TItem>()>;

  /// Makes `capacity` items at once.
  explicit RentPool(Constructor constructor, int32_t capacity = 0)
      : constructor_(std::move(constructor)) {
    for (int32_t i = 0; i < capacity; ++i) pool_.push_back(constructor_());
  }

  /// The item lives until the pool is disposed.
  TItem& Rent() {
    if (pool_.empty()) pool_.push_back(constructor_());
    rent_.push_back(std::move(pool_.front()));
    pool_.pop_front();
    return *rent_.back();
  }

  /// Ignores an item that is not out.
  void Release(TItem& item) {
    ReleaseIf([&](const TItem& rented) { return &rented == &item; });
  }

  /// Calls `action` on each item that is out, in the order they were rented; it must not rent or
  /// release.
  template <typename Action>
  void ForEachRented(Action&& action) {
    for (const std::unique_ptr<TItem>& item : rent_) action(*item);
  }

  /// Releases the first rented item that matches, if any.
  template <class Predicate>
  void ReleaseIf(Predicate matches) {
    const auto rented = std::ranges::find_if(rent_, [&](auto& item) { return matches(*item); });
    if (rented == rent_.end()) return;
    std::unique_ptr<TItem> item = std::move(*rented);
    rent_.erase(rented);
    pool_.emplace_back(std::move(item))->OnRelease();
  }

  void ReleaseAll() override {
    for (size_t count = rent_.size(); count > 0 && !rent_.empty(); --count) Release(*rent_.front());
  }

  /// Releases, disposes and retires every item: the free ones, then those that are out.
  void Dispose() override {
    for (Items* items : {&pool_, &rent_}) {
      for (std::unique_ptr<TItem>& item : std::exchange(*items, {})) {
        item->OnRelease();
        item->Dispose();
        Retire(std::move(item));
      }
    }
  }

 private:
  using Items = std::deque<std::unique_ptr<TItem>>;

  Constructor constructor_;
  Items pool_;
  Items rent_;
};

/// A `RentPool` of things that know nothing of pools. T is a handle that tells instances apart,
/// such as a `Ref` or a shared pointer.
template <class T>
class RentDynamicPool final : public IRentDynamicPool {
 public:
  using Callback = Delegate<void(T&)>;

  explicit RentDynamicPool(Delegate<T()> constructor, Callback release = {}, Callback dispose = {})
      : pool_(RentPool<RollDynamicItem>::Constructor::Unowned(
            [=] { return std::make_unique<RollDynamicItem>(constructor(), release, dispose); })) {}

  T Rent() { return pool_.Rent().instance; }

  /// Ignores an instance that is not out.
  void Release(const T& instance) {
    pool_.ReleaseIf([&](const RollDynamicItem& item) { return item.instance == instance; });
  }

  void ReleaseAll() override { pool_.ReleaseAll(); }
  void Dispose() override { pool_.Dispose(); }

 private:
  struct RollDynamicItem final : IRollPoolItem {
    RollDynamicItem(T instance, Callback release, Callback dispose)
        : instance(std::move(instance)), release(std::move(release)), dispose(std::move(dispose)) {}

    void OnRelease() override { release(instance); }
    void Dispose() override { dispose(instance); }

    T instance;
    Callback release;
    Callback dispose;
  };

  RentPool<RollDynamicItem> pool_;
};

}  // namespace zavudu
