#pragma once

#include <memory>
#include <vector>

#include "content/rows/row_ref.h"
#include "core/context/disposable_list.h"
#include "meta/social/ui_social_links_views.h"

namespace engine {
class SceneObject;
}

namespace zavudu {

class Context;
struct SocialNetworksEntry;

/// One slot: its button opens the network's localised link in the browser, with its notice at
/// `noticeSpot` when given. Its press goes through the actions bus as "SOCIAL_NETWORK_LINK" with
/// the row's id, so listeners tell networks apart.
class UISocialNetworkLinkController final : public DisposableList {
 public:
  UISocialNetworkLinkController(UISocialNetworkLinkHierarchy& view,
                                RowRef<SocialNetworksEntry> entry, Context& context,
                                Ref<engine::SceneObject> noticeSpot = {});

 private:
  void HandleClick();

  Ref<UISocialNetworkLinkHierarchy> hierarchy_;
  RowRef<SocialNetworksEntry> entry_;
  Ref<engine::SceneObject> noticeSpot_;
};

/// Fills the slots with the rows of "social_networks" that have a link in the player's language, by
/// `Sort`; slots beyond the last row are hidden, rows beyond the last slot are left out.
class UISocialNetworkLinksWidget final : public DisposableList {
 public:
  UISocialNetworkLinksWidget(UISocialNetworkLinksWidgetHierarchy& view, Context& context);

  const std::vector<std::unique_ptr<UISocialNetworkLinkController>>& Links() const {
    return links_;
  }

 private:
  Ref<UISocialNetworkLinksWidgetHierarchy> hierarchy_;
  std::vector<std::unique_ptr<UISocialNetworkLinkController>> links_;
};

/// A links widget on every links view under `view`, owned by the level.
void MakeSocialNetworkLinks(Context& level, engine::SceneObject& view);

}  // namespace zavudu
