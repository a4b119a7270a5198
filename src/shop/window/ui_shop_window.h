#pragma once

#include <memory>
#include <vector>

#include "tables/economy/shop_tables.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class ScrollView;
class Text;
class Tween;
}  // namespace engine

namespace zavudu {

class ShopModel;
class UIShopInnerItemConstructor;

struct UIShopHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::ScrollView> scroll;
};

/// A section of the shop, shown while one of its widget views is.
struct UIShopSectionHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  std::vector<Ref<engine::SceneObject>> items;
};

/// The title of the shop's section `index`.
struct UIShopTitleHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  int32_t index = 0;
};

/// The shop tab ("SHOP"): each widget view under it is bound, at the first show, to the shop item
/// of its slot, and refreshed at every show and after each of its purchases. While it is shown the
/// header money waits for flying icons.
class UIShopWindow final : public UIElementControllerOf<UIShopHierarchy> {
 public:
  static constexpr float SCROLL_DELAY = 0.05f;
  static constexpr float SCROLL_DURATION = 0.35f;

  UIShopWindow();
  ~UIShopWindow() override;

  std::string ElementId() const override;

  /// Scrolls to the item a moment after the request, once the window has laid out.
  void ScrollToOnOpen(int32_t shopItemId);
  /// An item without a slot is shown by the offers window on its own.
  void ScrollTo(const ContentLink<ShopItemsEntry>& item);
  /// The first slot of that shop item; null when it has none.
  Ref<UIShopInnerItemConstructor> TryGetItem(int32_t shopItemId) const;
  const std::vector<std::unique_ptr<UIShopInnerItemConstructor>>& Items() const { return items_; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitTitles();
  void InitItems();
  void HideEmptySections();
  /// A timer of a shown card has run out: the cards refresh, so that one free again can be bought.
  void HandleItemTimerEnded();

  RowRef<ShopEntry> shopEntry_;
  Ref<ShopModel> shopModel_;
  std::vector<std::unique_ptr<UIShopInnerItemConstructor>> items_;
  Ref<engine::Tween> scrollTween_;
  Ref<engine::Tween> scrollTimer_;
  std::vector<Ref<UIShopSectionHierarchy>> sections_;
};

}  // namespace zavudu
