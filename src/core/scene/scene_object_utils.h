#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership.h"
#include "engine/templates/template.h"

/// The game's everyday operations on scene objects. Pointers are good until the frame ends.
namespace zavudu::SceneObjectUtils {

using engine::SceneObject;

template <class T>
T& AddMissingComponent(SceneObject& object) {
  return object.GetOrAddComponent<T>();
}

/// A copy beside the source, with the same local placement.
SceneObject& Duplicate(const SceneObject& source, std::optional<bool> active = {});

template <std::derived_from<engine::Component> T>
T& Duplicate(const T& source, std::optional<bool> active = {}) {
  return *Ref<T>(Duplicate(source.Object(), active).template GetComponent<T>());
}

/// Calls `action` with the first T of the object and of each descendant, active or not.
template <class T, class Visit>
void ForeachComponent(const SceneObject& object, Visit action) {
  if (T* component = object.GetComponent<T>()) action(*component);
  for (const SceneObject* child : object.Children()) ForeachComponent<T>(*child, action);
}

/// On the object or its nearest ancestor that has one; null when none has.
template <class T>
T* GetComponentInParents(const SceneObject& object) {
  return object.GetComponentInParent<T>();
}

/// An object does not contain itself.
bool Contains(const SceneObject& parent, const SceneObject& child);

/// Looks at all direct children, then into each in turn. A name matches when it contains `name`,
/// or with `strongMatch` equals it. Null on a miss, and for a null object.
SceneObject* FindChild(const SceneObject* object, std::string_view name, bool ignoreCase,
                       bool strongMatch);
inline SceneObject* FindChild(const SceneObject* object, std::string_view name, bool strongMatch) {
  return FindChild(object, name, false, strongMatch);
}

/// The active roots of all loaded scenes.
std::vector<SceneObject*> FindTopLevelSceneObjects();

/// The object itself or its nearest ancestor of that name; null on a miss or an empty name.
SceneObject* TryGetParentByName(SceneObject& object, std::string_view name);

/// From the object up to its root: "Hat/Head/Mob".
std::string GetFullPath(const SceneObject& object);

/// The object and all its descendants, active or not.
void SetLayerRecursive(SceneObject& object, int layer);
inline void SetLayer(SceneObject& object, int layer) { SetLayerRecursive(object, layer); }

/// Reports an object that is missing or gone.
void SwitchActive(const Ref<SceneObject>& object, bool activate);

/// The first collider of the object and of each descendant.
void SwitchColliders(const SceneObject& object, bool active);

/// Looks the shader of each material under the object, inactive parts too, up again by its name.
void ReassignShaders(SceneObject& object);

// Boxes in the world around what is on the object and its active descendants; nothing when there
// is nothing to measure.
/// Renderers and colliders.
std::optional<engine::Bounds> TryCalculateBounds(SceneObject& object);
std::optional<engine::Bounds> TryCalculateRendererBounds(SceneObject& object);
/// Renderers other than particles. Objects that are gone are passed over.
std::optional<engine::Bounds> GetBounds(SceneObject& object);
std::optional<engine::Bounds> GetBounds(const std::vector<Ref<SceneObject>>& objects);

/// Starts or grows the accumulator.
void EncapsulateBounds(std::optional<engine::Bounds>& accumulator, const engine::Bounds& bounds);

/// Ignores an object that is missing or gone.
void DestroySceneObject(const Ref<SceneObject>& object);

/// By the engine's tag, or by "[tag]" in the lower-cased name.
bool HasTag(const SceneObject& object, std::string_view tag);
bool HasAnyTag(const SceneObject& object, std::string_view tag1, std::string_view tag2);

/// Reports a text that is no number.
float TryConvertToFloat(std::string_view text, float defaultValue);

/// Compares names as numbers: -1, 0 or 1. One that is no number counts as 0 in `x` and as 1 in `y`,
/// so for such names this is no ordering to sort by.
int CustomNumericSort(const SceneObject& x, const SceneObject& y);

}  // namespace zavudu::SceneObjectUtils
