#pragma once

#include <map>
#include <memory>

#include "shop/widgets/shop_widget_constructor.h"

namespace zavudu {

class ITimeManager;

/// One timer view of an option: a daily lock, a cool-down, or (without a timer row) the end of
/// the item's discount.
class ShopConstructorTimer final : public DisposableList {
 public:
  ShopConstructorTimer(ShopConstructorTimerHierarchy& hierarchy, RowRef<ShopItemTimerEntry> timer,
                       ShopWidgetConstructor& master);

  /// Whole seconds, never below 0; 0 without a record of the item.
  int32_t GetTimeLeft() const;
  void Update();
  bool IsTimerActive() const { return GetTimeLeft() > 0; }
  /// It has a timer row, and so blocks buying while it runs.
  bool IsLockedTimer() const { return static_cast<bool>(timerEntry_); }

 private:
  using Self = ShopConstructorTimer;

  void SetActive(bool running);
  void OnPurchase(IShopConstructorPurchaseComponent& component, int32_t index);

  ShopConstructorTimerHierarchy* hierarchy_;
  RowRef<ShopItemTimerEntry> timerEntry_;
  RowRef<ShopItemsEntry> shopItemEntry_;
  Context* context_;
  Ref<ITimeManager> timeManager_;
  bool isEventSent_ = false;
};

/// The timers of an item's options. While a daily or cool-down timer runs the widget is not to be
/// bought from; a discount timer never blocks.
class ShopConstructorTimersComponent final
    : public ShopConstructorComponent<ShopConstructorTimerHierarchy>,
      public IShopConstructorInteractableComponent {
 public:
  bool Interactable() const override;

 private:
  void OnInit(const std::vector<ShopConstructorTimerHierarchy*>& views) override;
  void Add(ShopConstructorTimerHierarchy& view, RowRef<ShopItemTimerEntry> timer);

  /// A later timer of one index replaces the earlier in the map; both keep running.
  std::map<int32_t, Ref<ShopConstructorTimer>> timers_;
};

}  // namespace zavudu
