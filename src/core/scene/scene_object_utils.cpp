/*
 * Works on scene objects through their tree: copying, searching by name or tag, and switching
 * parts of a subtree. Searches answer a miss with null, while number parsing reports it and falls
 * back to a default. The functions keep no state of their own, so they can be called in any order.
 */
#include "core/scene/scene_object_utils.h"

#include <cmath>

#include "core/errors/exc.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu::SceneObjectUtils {

SceneObject& Duplicate(const SceneObject& source, std::optional<bool> active) {
  // The parent of a template's child is in no scene, and takes no copies.
  SceneObject& copy = engine::Instantiate(source, source.GetScene() ? source.Parent() : nullptr);
  // When `active` is not given, the copy stays in the state that `Instantiate` left it in.
  if (active) copy.SetActive(*active);
  return copy;
}

bool Contains(const SceneObject& parent, const SceneObject& child) {
  // The identity test settles the case of one object given twice, whatever `IsInside` answers for
  // it.
  return &parent != &child && child.IsInside(parent);
}

SceneObject* FindChild(const SceneObject* object, std::string_view name, bool ignoreCase,
                       bool strongMatch) {
  if (!object) return nullptr;
  // Both sides are lowered when case is ignored; each level of the search lowers the name it was
  // given again.
  const std::string wanted = ignoreCase ? ToLower(name) : std::string(name);
  const std::vector<SceneObject*> children = object->Children();
  for (SceneObject* child : children) {
    const std::string own = ignoreCase ? ToLower(child->Name()) : child->Name();
    if (strongMatch ? own == wanted : ContainsText(own, wanted)) return child;
  }
  // Direct children were all tried above, so they win over deeper ones. Below them the order is by
  // branch, not by depth: a great-grandchild under the first child is found before a grandchild
  // under the second.
  for (const SceneObject* child : children) {
    if (SceneObject* found = FindChild(child, name, ignoreCase, strongMatch)) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> FindTopLevelSceneObjects() {
  std::vector<SceneObject*> roots;
  for (const engine::Scene* scene : engine::Get<engine::Scenes>().All()) {
    for (SceneObject* root : scene->Roots()) {
      // A root has no parent that could switch it off, so its own flag is enough.
      if (root->ActiveSelf()) roots.push_back(root);
    }
  }
  return roots;
}

SceneObject* TryGetParentByName(SceneObject& object, std::string_view name) {
  // The test for an empty name keeps an unnamed object from matching it.
  for (SceneObject* each = &object; each && !name.empty(); each = each->Parent()) {
    if (each->Name() == name) return each;
  }
  return nullptr;
}

std::string GetFullPath(const SceneObject& object) {
  return object.Parent() ? object.Name() + "/" + GetFullPath(*object.Parent()) : object.Name();
}

void SetLayerRecursive(SceneObject& object, int layer) {
  object.ForEachInTree([&](SceneObject& each) { each.SetLayer(layer); });
}

void SwitchActive(const Ref<SceneObject>& object, bool activate) {
  if (!object) return Exc::Report(ExcMap::RUNTIME_WARNING, {}, {}, "Obj is null");
  object->SetActive(activate);
}

void SwitchColliders(const SceneObject& object, bool active) {
  ForeachComponent<engine::Collider>(
      object, [&](engine::Collider& collider) { collider.SetEnabled(active); });
}

void ReassignShaders(SceneObject& object) {
  for (auto* renderer :
       object.GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
    for (const auto& material : renderer->SharedMaterials()) {
      const engine::Shader* shader = engine::Shader::Find(material->GetShader().name);
      // A shader that is not found by name leaves the material with the one it has.
      if (shader) material->SetShader(*shader);
    }
  }
}

void DestroySceneObject(const Ref<SceneObject>& object) {
  // An object that is in no scene, such as a template's, is left alone.
  if (object && object->GetScene()) object->Destroy();
}

bool HasTag(const SceneObject& object, std::string_view tag) {
  // Only the object's name is lowered, so `tag` has to be in lower case to match there: "boss"
  // finds "Orc [Boss]".
  return object.Tag() == tag || ContainsText(ToLower(object.Name()), Format("[{0}]", tag));
}

bool HasAnyTag(const SceneObject& object, std::string_view tag1, std::string_view tag2) {
  return HasTag(object, tag1) || HasTag(object, tag2);
}

float TryConvertToFloat(std::string_view text, float defaultValue) {
  if (const auto number = TryParseFloat(text)) return *number;
  Exc::Report(ExcMap::MINOR_RUNTIME_ERROR, {}, {}, Format("Unable to convert {0} to float", text));
  return defaultValue;
}

int CustomNumericSort(const SceneObject& x, const SceneObject& y) {
  const float a = TryConvertToFloat(x.Name(), 0);
  const float b = TryConvertToFloat(y.Name(), 1);
  // Comparisons with NaN are all false, which would make it equal to every number. Here NaN comes
  // before any number and equals another NaN.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(b) - std::isnan(a);
  // Names "3" and "12" give 0 - 1 = -1, so 3 comes first, where comparing them as text would put
  // "12" first.
  return (a > b) - (a < b);
}

}  // namespace zavudu::SceneObjectUtils
