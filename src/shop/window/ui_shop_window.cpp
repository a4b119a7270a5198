/*
 * Runs the shop tab. `OnInit` fills the titles, binds card views to shop items and collects the
 * sections, all once; each show then refreshes the cards, resets the scroll and hides sections
 * with nothing in them. Scroll requests go through a short timer to `ScrollTo`, which finds the
 * card among `items_` or raises an event for an item that has none.
 */
#include "shop/window/ui_shop_window.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "shop/model/shop_events.h"
#include "shop/model/shop_model.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/window/ui_shop_inner_item_constructor.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/widgets/scroll_view_focus_functions.h"

namespace zavudu {
namespace {

// Views that are switched off in the scene must be found too, or a hidden card could never be
// bound and shown later.
constexpr auto kInactive = engine::Inactive::Include;

void SetAutoUpdate(Context& context, bool autoUpdate) {
  // The flag travels in a static field, so it is set before the event is raised.
  AutoUpdateResourcesGlobalEvent::autoUpdate = autoUpdate;
  context.InvokeEvent<AutoUpdateResourcesGlobalEvent>(true, true);
}

}  // namespace

void UIShopHierarchy::Fields(engine::FieldList& fields) { fields.Add("scroll", scroll); }

void UIShopSectionHierarchy::Fields(engine::FieldList& fields) { fields.Add("items", items); }

void UIShopTitleHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("index", index);
}

UIShopWindow::UIShopWindow() = default;
UIShopWindow::~UIShopWindow() = default;

std::string UIShopWindow::ElementId() const { return ShopConstructorUiElement::Shop; }

void UIShopWindow::OnInit() {
  const std::shared_ptr<Content> content = context->FindContent();
  shopEntry_ = content ? content->GetSettings<ShopEntry>() : nullptr;
  shopModel_ = GetSharedObject<ShopModel>();
  InitTitles();
  InitItems();
  for (UIShopSectionHierarchy* section :
       hierarchy_->Object().GetComponentsInChildren<UIShopSectionHierarchy>(kInactive))
    sections_.emplace_back(section);
  AddDisposable(context->events.Subscribe<UpdateShopItemGlobalEvent>(
      this, &UIShopWindow::HandleItemTimerEnded));
}

void UIShopWindow::HandleItemTimerEnded() {
  // A hidden window refreshes as it is shown next.
  if (!IsActive()) return;
  for (const auto& item : items_) item->Update();
}

void UIShopWindow::InitTitles() {
  if (!shopEntry_) return;
  for (UIShopTitleHierarchy* view :
       hierarchy_->Object().GetComponentsInChildren<UIShopTitleHierarchy>(kInactive)) {
    for (const RowRef<ShopTitlesEntry>& row : shopEntry_->Titles.Items()) {
      // There is no break: if two rows share an index, the later one's text stays.
      if (row->Index == view->index && view->title) view->title->SetText(row->Text());
    }
  }
}

void UIShopWindow::InitItems() {
  for (ShopWidgetHierarchy* view :
       hierarchy_->Object().GetComponentsInChildren<ShopWidgetHierarchy>(kInactive)) {
    Ref<ShopItemModel> fit;
    // Takes the first item that suits both platform and slot. For a view with index 3, an item at
    // index 3 that fails the platform check is passed over, and a later one at index 3 can still
    // fit.
    for (const auto& [id, model] : shopModel_->GetItems()) {
      const RowRef<ShopItemsEntry> item = model->Entry()->ShopItem;
      if (item && item->CheckPlatform() && model->Entry()->Index == view->index) {
        fit = model;
        break;
      }
    }
    if (!fit) {
      // An unbound view gets no entry in `items_`, so no refresh here turns it on again.
      view->SetActive(false);
      continue;
    }
    items_.push_back(std::make_unique<UIShopInnerItemConstructor>(*fit, *context, *view));
  }
}

void UIShopWindow::OnEnable() {
  // Must come before `HideEmptySections`, which reads the active state that these refreshes set.
  for (const auto& item : items_) item->Update();
  if (hierarchy_->scroll) hierarchy_->scroll->SetVerticalPosition(1);
  SetAutoUpdate(*context, false);
  HideEmptySections();
}

// Undoes the switch made in `OnEnable`, so the header money updates by itself again once the shop
// is hidden.
void UIShopWindow::OnDisable() { SetAutoUpdate(*context, true); }

void UIShopWindow::HideEmptySections() {
  for (const Ref<UIShopSectionHierarchy>& section : sections_) {
    if (!section) continue;
    bool shown = false;
    // A missing object counts as hidden, and a section with an empty list is hidden too.
    for (const Ref<engine::SceneObject>& item : section->items) shown |= item && item->ActiveSelf();
    section->SetActive(shown);
  }
}

void UIShopWindow::ScrollToOnOpen(int32_t shopItemId) {
  // The last request wins: if item 5 and then item 8 are asked for within 0.05 seconds, only the
  // scroll to 8 runs.
  engine::tween::Kill(scrollTimer_);
  scrollTimer_ = &engine::tween::Delayed(*this, SCROLL_DELAY,
                                         {this, [this, shopItemId] { ScrollTo(shopItemId); }});
}

void UIShopWindow::ScrollTo(const ContentLink<ShopItemsEntry>& item) {
  const Ref<UIShopInnerItemConstructor> slot = TryGetItem(item.Id());
  // Covers an item that is not bound to any view as well as a window without a scroll view; both
  // hand the item over by event.
  if (!slot || !hierarchy_->scroll) {
    MissingShopItemGlobalEvent::item = item;
    context->InvokeEvent<MissingShopItemGlobalEvent>(true, true);
    return;
  }
  // Stops an earlier scroll so that two tweens do not pull the same view in different directions.
  engine::tween::Kill(scrollTween_);
  scrollTween_ = &ScrollViewFocusFunctions::FocusOnItemTween(*hierarchy_->scroll, slot->Rect(),
                                                             SCROLL_DURATION)
                      .SetEase(engine::Ease::OutQuad);
}

Ref<UIShopInnerItemConstructor> UIShopWindow::TryGetItem(int32_t shopItemId) const {
  for (const auto& item : items_) {
    // Compares the shop item's id, not the slot index. The window keeps ownership of the result.
    if (item->Model().Entry()->ShopItem.Id() == shopItemId) return item.get();
  }
  return nullptr;
}

}  // namespace zavudu
