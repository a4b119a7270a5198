#pragma once

#include <vector>

#include "ui/framework/views.h"

namespace zavudu {

/// One link slot: a button, the network's icon and its title.
struct UISocialNetworkLinkHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Button> button;
  Ref<engine::UiImage> icon;
  Ref<engine::Text> title;
};

/// The row of link slots, filled in order.
struct UISocialNetworkLinksWidgetHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override {
    fields.Add("links", links);
    fields.Add("noticeSpot", noticeSpot);
  }

  std::vector<Ref<UISocialNetworkLinkHierarchy>> links;
  /// Where the notice of an opened page shows, clear of the buttons around the row; may be absent.
  Ref<engine::SceneObject> noticeSpot;
};

}  // namespace zavudu
