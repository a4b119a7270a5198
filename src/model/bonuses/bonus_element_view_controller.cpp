/*
 * Loads the 3D model named by an item's view data and hands a new instance of it to the callback.
 */
#include "model/bonuses/bonus_element_view_controller.h"

#include "assets/files/files_manager.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "assets/tables/graphics_tables.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"

namespace zavudu {

void BonusElementViewController::TryCreateGraphics(const ItemModel& itemModel, Context& context,
                                                   ItemGraphicsCallback callback) {
  const std::shared_ptr<ItemViewData> data = GetData(itemModel);
  // Missing view data, model row or bundle path all end in the same quiet return below.
  const RowRef<ItemModelEntry> model = data ? data->graphics.Entry() : RowRef<ItemModelEntry>();
  const std::optional<std::string> path = model ? model->TryGetFullBundlePath() : std::nullopt;
  if (!path) return;
  // The lambda copies the callback and does not capture `this`, so the view controller may be gone
  // when the load ends.
  context.GetSharedObject<FilesManager>()->AddLoadBundleTask(
      *path, FileCallback::Unowned([callback](const std::shared_ptr<FileHolder>& holder) {
        // A receiver that is gone gets nothing, and leaves no instance behind.
        if (!holder || !callback) return;
        if (engine::SceneObject* made = RenderHierarchyUtils::TryInstantiate(*holder))
          SafeInvoke(callback, *made);
      }));
}

}  // namespace zavudu
