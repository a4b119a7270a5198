/*
 * Matches label rows to views by type and index. When several rows match one view, the last text
 * stays.
 */
#include "shop/widgets/shop_constructor_labels_component.h"

#include <set>

namespace zavudu {

void ShopConstructorLabelsComponent::OnInit(const std::vector<ShopConstructorLabel*>& views) {
  std::set<ShopConstructorLabel*> filled;
  for (const RowRef<ShopItemLabelEntry>& row : master_->Entry()->Label.Items()) {
    for (ShopConstructorLabel* view : views) {
      if (view->type != row->ShopItemLabelType.Id() || view->index != row->Index) continue;
      if (view->label) view->label->SetText(row->Text());
      view->SetActive(true);
      filled.insert(view);
    }
  }
  // Hiding waits until all rows are read, since a view that one row skips may still be filled by a
  // later one.
  for (ShopConstructorLabel* view : views) {
    if (!filled.contains(view)) view->SetActive(false);
  }
}

}  // namespace zavudu
