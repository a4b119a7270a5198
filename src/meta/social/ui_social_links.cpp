/*
 * Fills rows of social link buttons. `MakeSocialNetworkLinks` gives each links view a widget, the
 * widget pairs the linked table rows with the view's slots, and a controller for each filled slot
 * registers its button with the actions bus. A press comes back to `HandleClick`, which opens the
 * page. The rows are chosen once, when the widget is made, while the link itself is read again at
 * each press.
 */
#include "meta/social/ui_social_links.h"

#include <algorithm>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/scene/scene_object.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/system/open_page.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

namespace {

bool HasLink(const SocialNetworksEntry& row) { return !row.TryGetLink().value_or("").empty(); }

/// The rows with a link, by `Sort`.
std::vector<RowRef<SocialNetworksEntry>> LinkedRows(const Context& context) {
  std::vector<RowRef<SocialNetworksEntry>> rows;
  // Without content the list stays empty, and the widget then hides all its slots.
  if (const std::shared_ptr<Content> content = context.FindContent()) {
    for (const RowRef<SocialNetworksEntry>& row : content->GetMap<SocialNetworksEntry>()) {
      if (HasLink(*row)) rows.push_back(row);
    }
  }
  // Stable, so rows of equal `Sort` keep the table's order: values 2, 1, 1 come out as second,
  // third, first.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->Sort; });
  return rows;
}

}  // namespace

void UISocialNetworkLinkHierarchy::Fields(engine::FieldList& fields) {
  // The controller dereferences the button without a test, but checks the title before use.
  fields.Require("button", button);
  fields.Add("icon", icon);
  fields.Add("title", title);
}

UISocialNetworkLinkController::UISocialNetworkLinkController(UISocialNetworkLinkHierarchy& view,
                                                             RowRef<SocialNetworksEntry> entry,
                                                             Context& context,
                                                             Ref<engine::SceneObject> noticeSpot)
    : hierarchy_(&view), entry_(std::move(entry)), noticeSpot_(std::move(noticeSpot)) {
  // The handler is bound to `this`, so the registration is kept among the controller's own
  // disposables.
  AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(
      SocialNetworksUiElement::SocialNetworkLink, *view.button,
      {this, &UISocialNetworkLinkController::HandleClick}, true, entry_->Id));
  if (view.title) view.title->SetText(entry_->Title());
}

void UISocialNetworkLinkController::HandleClick() {
  const std::string link = entry_->TryGetLink().value_or("");
  if (!link.empty()) OpenPage(link, NoticePointOf(noticeSpot_.Get()));
}

UISocialNetworkLinksWidget::UISocialNetworkLinksWidget(UISocialNetworkLinksWidgetHierarchy& view,
                                                       Context& context)
    : hierarchy_(&view) {
  const std::vector<RowRef<SocialNetworksEntry>> rows = LinkedRows(context);
  for (size_t i = 0; i < view.links.size(); ++i) {
    UISocialNetworkLinkHierarchy& slot = *view.links[i];
    // With three slots and two rows, slots 0 and 1 are filled and slot 2 is hidden.
    slot.SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    links_.push_back(
        std::make_unique<UISocialNetworkLinkController>(slot, rows[i], context, view.noticeSpot));
    AddDisposable(*links_.back());
  }
}

void MakeSocialNetworkLinks(Context& level, engine::SceneObject& view) {
  // Inactive objects are searched too, so a row on a panel that is still hidden gets its widget.
  for (auto* links :
       view.GetComponentsInChildren<UISocialNetworkLinksWidgetHierarchy>(engine::Inactive::Include))
    level.AddDisposable(std::make_unique<UISocialNetworkLinksWidget>(*links, level));
}

}  // namespace zavudu
