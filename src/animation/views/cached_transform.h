#pragma once

#include <vector>

#include "animation/views/transform_data.h"
#include "core/ownership.h"

namespace zavudu {

struct TransformWithCachedName {
  std::string ToString() const { return "Transform: " + name; }

  std::string name;
  std::string NameNoCase;
  Ref<engine::SceneObject> transform;
};

/// An instance with the objects that it had at the start, wherever they have been hung since.
class CachedTransform {
 public:
  /// `anchor` is the lower-case name of what the instance is to hang on; it may be empty.
  CachedTransform(engine::SceneObject& instance, std::string anchor, bool resetRotation);

  /// Puts the instance back at its first local placement.
  void ResetPosition() const;
  /// The first object of that lower-case name; null when there is none.
  engine::SceneObject* GetChild(std::string_view nameNoCase) const;
  /// The same for a name in any case, and every such object.
  engine::SceneObject* TryFindAnchor(std::string_view name) const;
  std::vector<engine::SceneObject*> TryFindAnchors(std::string_view name) const;
  void SetLayer(int layer) const;
  void Destroy() const;

  /// Hangs the instance on `parent` in one of the ways of `AnchorMode`; any other text hangs it on
  /// the parent's root. Nothing happens when either instance is gone.
  void SetParent(const CachedTransform& parent, std::string_view anchorMode) const;

  Ref<engine::SceneObject> Instance;

 private:
  bool TrySetByAnchorName(const CachedTransform& parent) const;
  void SetParentByHierarchy(const CachedTransform& parent) const;
  void Hang(engine::SceneObject& child, engine::SceneObject& parent) const;

  std::string anchor_;
  TransformData initialTransform_;
  bool resetRotation_;
  /// Depth first, from the instance itself.
  std::vector<TransformWithCachedName> transforms_;
};

}  // namespace zavudu
