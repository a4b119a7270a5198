/*
 * Gives a part its anchor and instance, from a loaded object or from a nested view, and disposes
 * or copies it. SetAnchor has to come before SetInstance, which copies the anchor into the cached
 * transform; a later change does not reach it.
 */
#include "animation/views/mob_asset.h"

#include "animation/views/mob_view_controller.h"
#include "assets/tables/graphics_tables.h"
#include "foundation/text/strings.h"

namespace zavudu {

void MobAsset::SetAnchor(std::string_view name) { anchor_ = ToLower(name); }

void MobAsset::SetInstance(engine::SceneObject& object) {
  transform.emplace(object, anchor_, true);
  loaded = true;
}

void MobAsset::GetChildInstance() {
  if (!child) return;
  const ItemModelEntry* row = child->ModelId.Get();
  // A missing row or anchor clears the old anchor.
  SetAnchor(row && row->Anchor ? row->Anchor->TechTitle : "");
  if (engine::SceneObject* instance = child->SceneObject()) SetInstance(*instance);
}

void MobAsset::Dispose() {
  if (child) child->Dispose();
  if (transform) transform->Destroy();
  transform.reset();
  child.Reset();
}

std::unique_ptr<MobAsset> MobAsset::Clone() const {
  auto clone = std::make_unique<MobAsset>(url, type);
  clone->anchor_ = anchor_;
  clone->slotId = slotId;
  clone->child = child;
  return clone;
}

}  // namespace zavudu
