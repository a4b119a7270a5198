/*
 * Binds one shop item row to its widget, either over a view handed in or over one instantiated
 * from the row's template. Components built on `ShopConstructorComponent` search the view in their
 * `Init`, so `hierarchy_` is set before `AddAllComponents`.
 */
#include "shop/widgets/shop_widget_constructor.h"

#include "assets/sprites/icons_manager.h"
#include "core/context/context.h"
#include "core/errors/exc.h"
#include "engine/assets/asset_source.h"
#include "engine/templates/template.h"
#include "foundation/text/format.h"

namespace zavudu {

ShopWidgetConstructor::ShopWidgetConstructor(RowRef<ShopItemsEntry> entry, Context& context,
                                             ShopWidgetHierarchy& hierarchy)
    : hierarchy_(&hierarchy), entry_(std::move(entry)), context_(&context) {
  AddAllComponents(*context.assemblyScanner);
}

ShopWidgetConstructor::ShopWidgetConstructor(RowRef<ShopItemsEntry> entry, Context& context,
                                             engine::SceneObject& container)
    : entry_(std::move(entry)), context_(&context) {
  hierarchy_ = CreateWidget(entry_->TemplateName, container);
  if (!hierarchy_) {
    Exc::Report(ExcMap::RUNTIME_ERROR,
                Format("Shop item {0} template '{1}' not found", entry_->Id, entry_->TemplateName));
    // `Hierarchy()` dereferences without a check, so after this exit `HasView()` has to be asked
    // first.
    return;
  }
  // An image id of 0 leaves the picture that the template came with.
  if (entry_->MainImage.Id() != 0 && hierarchy_->image)
    context.GetSharedObject<IconsManager>()->AssignIconAndResize(entry_->MainImage,
                                                                 *hierarchy_->image);
  AddAllComponents(*context.assemblyScanner);
  destroyOnDispose_ = true;
}

Ref<ShopWidgetHierarchy> ShopWidgetConstructor::CreateWidget(const std::string& templateName,
                                                             engine::SceneObject& container) {
  const auto source = engine::Resources().Find<engine::Template>(templateName);
  // The template's root itself has to carry the hierarchy. This is checked before instantiating,
  // so a refused template leaves no stray object under `container`.
  if (!source || !source->root || !source->root->GetComponent<ShopWidgetHierarchy>())
    return nullptr;
  return engine::Instantiate(*source, &container).GetComponent<ShopWidgetHierarchy>();
}

void ShopWidgetConstructor::Dispose() {
  // The base is disposed first, so that whatever it tears down still finds the view's objects
  // alive.
  ObjectWithComponents::Dispose();
  if (destroyOnDispose_ && hierarchy_) hierarchy_->Object().Destroy();
}

}  // namespace zavudu
