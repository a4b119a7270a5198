#pragma once

#include "core/components/object_with_components.h"
#include "core/context/disposable_list.h"
#include "core/events/subscription.h"
#include "shop/widgets/shop_widget_views.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

class Context;
class ShopWidgetConstructor;

/// A part of a shop item's widget, found through the type registry.
class IShopConstructorComponent : public IComponent<ShopWidgetConstructor>,
                                  public virtual IDisposable {};

/// A part that sells: raises its event with the option index once the player has paid.
class IShopConstructorPurchaseComponent : public virtual IShopConstructorComponent {
 public:
  virtual Subscription SubscribeOnPurchase(
      Delegate<void(IShopConstructorPurchaseComponent&, int32_t index)> handler) = 0;
};

/// A part that may forbid buying for a while.
class IShopConstructorInteractableComponent : public virtual IShopConstructorComponent {
 public:
  virtual bool Interactable() const = 0;
};

/// Binds one shop item row to a widget view: every registered component fills the view parts of
/// its kind. A view that it was given outlives it; one that it made from the row's template goes
/// with it.
class ShopWidgetConstructor final
    : public ObjectWithComponents<ShopWidgetConstructor, IShopConstructorComponent> {
 public:
  ShopWidgetConstructor(RowRef<ShopItemsEntry> entry, Context& context,
                        ShopWidgetHierarchy& hierarchy);
  /// Makes the view from the row's `TemplateName` under `container`. Without that template it is
  /// reported, and the constructor has neither view nor components.
  ShopWidgetConstructor(RowRef<ShopItemsEntry> entry, Context& context,
                        engine::SceneObject& container);

  /// Null when the template was missing.
  static Ref<ShopWidgetHierarchy> CreateWidget(const std::string& templateName,
                                               engine::SceneObject& container);

  bool HasView() const { return static_cast<bool>(hierarchy_); }
  ShopWidgetHierarchy& Hierarchy() const { return *hierarchy_; }
  const RowRef<ShopItemsEntry>& Entry() const { return entry_; }
  Context& GetContext() const { return *context_; }

  void Dispose() override;

 private:
  Ref<ShopWidgetHierarchy> hierarchy_;
  bool destroyOnDispose_ = false;
  RowRef<ShopItemsEntry> entry_;
  Context* context_;
};

/// The base of parts that own view parts of type `T`: `OnInit` gets them all, inactive ones
/// included, in child order.
template <class T>
class ShopConstructorComponent : public DisposableList, public virtual IShopConstructorComponent {
 public:
  void Init(ShopWidgetConstructor& master) override {
    master_ = &master;
    OnInit(
        master.Hierarchy().Object().template GetComponentsInChildren<T>(engine::Inactive::Include));
  }
  void Dispose() override { DisposableList::Dispose(); }
  void OnRelease() override {}

 protected:
  virtual void OnInit(const std::vector<T*>& views) = 0;

  ShopWidgetConstructor* master_ = nullptr;
};

}  // namespace zavudu
