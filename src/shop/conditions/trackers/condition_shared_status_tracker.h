#pragma once

#include <map>
#include <memory>

#include "core/context/context.h"
#include "core/context/disposable_list.h"
#include "model/store/shared_model_manager.h"
#include "shop/conditions/condition_status.h"

namespace zavudu {

/// A tracker that follows one keyed collection of the player model: `Handle` hears every entry
/// that is there at `Init` and every one added later.
template <class T>
class ConditionSharedStatusTracker : public DisposableList, public IConditionStatusTracker {
 public:
  void Init(Context& context) override {
    context_ = &context;
    modelManager_ = context.GetSharedObject<ISharedModelManager>();
    map_ = &modelManager_->GetNodes<T>();
    InitTracker();
    AddDisposable(map_->ManageNowAndNew(this, &ConditionSharedStatusTracker::HandleMapModified));
  }

  Subscription SubscribeStatusChanged(ConditionStatusHandler handler) override {
    return StatusChanged.Subscribe(std::move(handler));
  }

 protected:
  virtual void InitTracker() {}
  virtual void Handle(const std::shared_ptr<T>& entry) = 0;
  /// A removed entry is simply no longer published.
  virtual void Unhandle(const std::shared_ptr<T>&) {}
  /// Keeps the entry's change subscription until the entry is removed or handled again: a removed
  /// entry publishes nothing more, and entries that come and go leave no subscriptions behind.
  void Watch(const T& entry, Subscription subscription) {
    Release(entry);
    entrySubscriptions_[entry.Key()] = std::move(subscription);
  }
  void OnDispose() override {
    for (const auto& [key, subscription] : entrySubscriptions_) subscription.Dispose();
    entrySubscriptions_.clear();
  }

  void Invoke(int32_t entryId, int64_t status) {
    StatusChanged.SafeInvoke(ConditionStatusChangedArgs(entryId, status));
  }
  void Invoke(int64_t status) { StatusChanged.SafeInvoke(ConditionStatusChangedArgs(status)); }

  Event<const ConditionStatusChangedArgs&> StatusChanged;
  SharedModelMapNode<T>* map_ = nullptr;
  Context* context_ = nullptr;
  Ref<ISharedModelManager> modelManager_;

 private:
  void HandleMapModified(const std::shared_ptr<T>& entry, bool removed) {
    if (!entry) return;
    Release(*entry);
    if (removed) return Unhandle(entry);
    Handle(entry);
  }
  void Release(const T& entry) {
    const auto old = entrySubscriptions_.find(entry.Key());
    if (old == entrySubscriptions_.end()) return;
    old->second.Dispose();
    entrySubscriptions_.erase(old);
  }

  std::map<ModelText, Subscription> entrySubscriptions_;
};

}  // namespace zavudu
