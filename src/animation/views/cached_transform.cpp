/*
 * Records the whole object tree of an instance once, at construction, and works from that list
 * instead of the live hierarchy. SetParent may scatter the objects over another skeleton, yet
 * lookups, layer changes and Destroy still reach them; objects added later are not covered.
 * Entries whose object is gone stay in the list and are skipped.
 */
#include "animation/views/cached_transform.h"

#include "core/config/compile_constants.h"
#include "core/log/log.h"
#include "core/scene/scene_object_utils.h"
#include "foundation/collections/list_utils.h"
#include "foundation/text/strings.h"
#include "tables/ids/battle_ids.h"

namespace zavudu {

using engine::SceneObject;

CachedTransform::CachedTransform(SceneObject& instance, std::string anchor, bool resetRotation)
    : Instance(instance),
      anchor_(std::move(anchor)),
      initialTransform_(TransformData::GetLocal(instance)),
      resetRotation_(resetRotation) {
  instance.ForEachInTree([&](SceneObject& each) {
    transforms_.push_back({each.Name(), ToLower(each.Name()), each});
  });
}

// The placement is local, so after a change of parent it applies relative to the new one.
void CachedTransform::ResetPosition() const { initialTransform_.SetLocal(*Instance); }

// The caller must lower the name first: "hand" finds an object called "Hand", while "Hand" finds
// nothing.
SceneObject* CachedTransform::GetChild(std::string_view nameNoCase) const {
  for (const TransformWithCachedName& each : transforms_) {
    if (each.NameNoCase == nameNoCase && each.transform) return each.transform.Get();
  }
  return nullptr;
}

SceneObject* CachedTransform::TryFindAnchor(std::string_view name) const {
  return First(TryFindAnchors(name));
}

std::vector<SceneObject*> CachedTransform::TryFindAnchors(std::string_view name) const {
  const std::string nameNoCase = ToLower(name);
  std::vector<SceneObject*> matches;
  for (const TransformWithCachedName& each : transforms_) {
    if (each.NameNoCase != nameNoCase || !each.transform) continue;
    // A match that differs only in case is still returned; the editor just warns about it.
    if (CompileConstants::EDITOR && each.name != name) {
      Log::Warning("Anchor name is not precise! {0} != {1}", name, each.name);
    }
    matches.push_back(each.transform.Get());
  }
  return matches;
}

void CachedTransform::SetLayer(int layer) const {
  for (const TransformWithCachedName& each : transforms_) {
    if (each.transform) each.transform->SetLayer(layer);
  }
}

void CachedTransform::Destroy() const {
  // Goes object by object, because those hung on another skeleton are no longer below the instance
  // and would outlive it.
  for (const TransformWithCachedName& each : transforms_) {
    if (each.transform) each.transform->Destroy();
  }
}

void CachedTransform::SetParent(const CachedTransform& parent, std::string_view anchorMode) const {
  if (!Instance || !parent.Instance) return;
  const bool mixed = anchorMode == AnchorMode::Mixed;
  // Mixed tries the anchor first and goes on to matching by name when that is missing;
  // ByAnchorName falls through to the parent's root instead.
  if ((mixed || anchorMode == AnchorMode::ByAnchorName) && TrySetByAnchorName(parent)) return;
  if (mixed || anchorMode == AnchorMode::AllChildrenByName) return SetParentByHierarchy(parent);
  Hang(*Instance, *parent.Instance);
}

bool CachedTransform::TrySetByAnchorName(const CachedTransform& parent) const {
  SceneObject* anchor = anchor_.empty() ? nullptr : parent.GetChild(anchor_);
  if (anchor) Hang(*Instance, *anchor);
  return anchor != nullptr;
}

// Hangs each object separately, the instance included, so the instance's own hierarchy is
// dissolved. "Spine" goes onto the parent's "Spine", and an object without a namesake there onto
// the parent's root.
void CachedTransform::SetParentByHierarchy(const CachedTransform& parent) const {
  for (const TransformWithCachedName& each : transforms_) {
    if (!each.transform) continue;
    SceneObject* bone = parent.TryFindAnchor(each.name);
    Hang(*each.transform, bone ? *bone : *parent.Instance);
  }
}

void CachedTransform::Hang(SceneObject& child, SceneObject& parent) const {
  child.SetParent(&parent);
  // Follows the reparenting, since the position is relative to the new parent. The scale is not
  // touched.
  child.SetLocalPosition({});
  if (resetRotation_) child.SetLocalRotation({});
  SceneObjectUtils::SetLayerRecursive(child, parent.Layer());
}

}  // namespace zavudu
