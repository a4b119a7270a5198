/*
 * Turns a tab's view provider into scene objects: template names supplied by the subclass are
 * looked up in the inventory's resources folder, and the stats panel is instantiated from one of
 * them. MakeInventoryViewProviders collects one provider for each registered id, the map in which
 * the grid and the preview look up their tab.
 */
#include "meta/inventory/inventory_view_providers.h"

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "core/registry/assembly_scanner_utils.h"
#include "engine/assets/asset_source.h"
#include "engine/templates/template.h"
#include "meta/items/item_stat_widgets.h"

namespace zavudu {

namespace {

/// The template of the inventory's resources folder.
const engine::Template* FindTemplate(const std::string& name) {
  const auto found = engine::Resources().Find<engine::Template>("ui/meta/inventory/" + name);
  if (!found) Exc::Report(ExcMap::CONTENT_MISSING_DATA, "No inventory template", nullptr, name);
  return found.get();
}

}  // namespace

const engine::Template* UIInventoryItemViewProvider::GetScrollItemTemplate() const {
  return FindTemplate(ScrollItemTemplateName());
}

std::unique_ptr<UIItemStatsController> UIInventoryItemViewProvider::CreateStatsController(
    Context& context, engine::SceneObject& parent) const {
  const engine::Template* stats = FindTemplate(StatsTemplateName());
  if (!stats) return nullptr;
  engine::SceneObject& made = engine::Instantiate(*stats, &parent);
  // Inactive children are searched too, so a template whose stats view is authored switched off
  // still works.
  const auto view = made.GetComponentInChildren<UIItemStatsHierarchy>(engine::Inactive::Include);
  if (!view) {
    // The copy already hangs under the parent, so it is destroyed before giving up, or it would
    // stay there without a controller.
    made.Destroy();
    return nullptr;
  }
  return std::make_unique<UIItemStatsController>(*view, context);
}

InventoryViewProviders MakeInventoryViewProviders(Context& context) {
  InventoryViewProviders providers;
  for (auto& [tab, provider] : AssemblyScannerUtils::CreateInstancesMap<IInventoryItemViewProvider>(
           *context.assemblyScanner)) {
    providers[tab] = std::move(provider);
  }
  return providers;
}

}  // namespace zavudu
