/*
 * Walks a scene patch down the live objects of the scene that is active at the time of the call;
 * entries for other scenes are passed over and not kept for later. `ApplyPatch` finds each named
 * object, `ApplyToObject` resolves its keys and recurses into children, and `SetMember` turns JSON
 * values into text for `ReflectionUtils::SetValue`. The lookups return null on a miss, which moves
 * a key on to its next possible meaning.
 */
#include "content/patches/scene_patch_utils.h"

#include <optional>
#include <string>

#include "engine/base/type_name.h"
#include "engine/data/data_node.h"
#include "engine/data/field_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/reflection/reflection_utils.h"
#include "foundation/text/to_text.h"

namespace zavudu::ScenePatchUtils {
namespace {

using engine::DataNode;
using engine::SceneObject;

bool IsNullText(const DataNode& value) { return value.IsText() && value.AsText() == "null"; }

/// The text that a member is set from.
std::string MemberText(const DataNode& value) {
  if (value.IsText()) return value.AsText();
  if (value.IsNumber()) return ToText(value.AsFloat());
  if (value.IsBool()) return value.AsBool() ? "true" : "false";
  return "null";
}

/// The authored members of a scene object itself, as a field list over copies.
struct ObjectMembers {
  // Starts from the object's present values, because `OnFieldsChanged` writes all seven back:
  // those a patch leaves alone must already hold what the object has.
  explicit ObjectMembers(SceneObject& target)
      : object(target),
        name(target.Name()),
        tag(target.Tag()),
        active(target.ActiveSelf()),
        layer(target.Layer()),
        position(target.LocalPosition()),
        rotation(target.LocalEuler()),
        scale(target.LocalScale()) {}

  void Fields(engine::FieldList& fields) {
    fields.Add("name", name);
    fields.Add("tag", tag);
    fields.Add("active", active);
    fields.Add("layer", layer);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
  }

  std::string ToString() const { return object.Path(); }

  void OnFieldsChanged() {
    object.SetName(name);
    object.SetTag(tag);
    object.SetLayer(layer);
    object.SetLocal(position, engine::FromEuler(rotation), scale);
    // Activation comes last, so the object already has its new name, tag, layer and transform when
    // it switches on.
    object.SetActive(active);
  }

  SceneObject& object;
  std::string name;
  std::string tag;
  bool active;
  int32_t layer;
  engine::Vec3 position;
  engine::Vec3 rotation;
  engine::Vec3 scale;
};

/// A list sets one element of a list member per item; empty texts are skipped.
template <class Target>
void SetMember(Target& target, const std::string& name, const DataNode& value) {
  if (!value.IsList()) {
    ReflectionUtils::SetValue(target, name, MemberText(value));
    return;
  }
  // The list ["1", "", "3"] sets elements 0 and 2 and leaves element 1 as it was.
  for (size_t i = 0; i < value.AsList().size(); ++i) {
    const std::string text = MemberText(value.AsList()[i]);
    if (!text.empty()) ReflectionUtils::SetValue(target, name, text, static_cast<int32_t>(i));
  }
}

SceneObject* FindChild(SceneObject& object, const std::string& key) {
  // "#2" is the third child; with three children, "#3" gives null. A "#" followed by something
  // other than a number is tried as a path instead.
  if (key.starts_with('#')) {
    const auto index = TryParseInt(std::string_view(key).substr(1));
    if (index) return *index >= 0 && *index < object.ChildCount() ? &object.Child(*index) : nullptr;
  }
  // An empty key, or one of only dots and slashes, names no child.
  return key.find_first_not_of("./") == key.npos ? nullptr : object.Find(key);
}

engine::Component* FindComponent(SceneObject& object, const std::string& typeName) {
  for (const auto& component : object.Components()) {
    // Compares the exact runtime type, so a base class name does not match; of several components
    // of one type, the first is taken.
    if (engine::TypeName(typeid(*component)) == typeName) return component.get();
  }
  return nullptr;
}

void ApplyToComponent(engine::Component& component, const DataNode& patch) {
  if (IsNullText(patch)) return component.Destroy();
  for (const DataNode& member : patch.AsMap()) SetMember(component, member.Key(), member);
}

void ApplyToObject(SceneObject& object, const DataNode& patch) {
  if (IsNullText(patch)) return object.Destroy();
  for (const DataNode& entry : patch.AsMap()) {
    if (SceneObject* child = FindChild(object, entry.Key())) {
      ApplyToObject(*child, entry);
    } else if (engine::Component* component = FindComponent(object, entry.Key())) {
      ApplyToComponent(*component, entry);
    } else {
      // Built anew for each entry, so that the copies include what earlier entries of this patch
      // changed.
      ObjectMembers members(object);
      SetMember(members, entry.Key(), entry);
    }
  }
}

SceneObject* FindByNameOrPath(std::string_view path) {
  // "Canvas/Panel/Title" looks up "Canvas" first, then "Panel/Title" below it; a key without a
  // slash is used whole as the name.
  const size_t slash = path.find('/');
  SceneObject* first = engine::FindObject(path.substr(0, slash));
  return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace

void ApplyPatch(const DataNode& patchJson) {
  const std::string& active = engine::Get<engine::Scenes>().Active().Name();
  for (const DataNode& scene : patchJson.AsMap()) {
    if (scene.Key() != active) continue;
    for (const DataNode& object : scene.AsMap()) {
      if (SceneObject* found = FindByNameOrPath(object.Key())) ApplyToObject(*found, object);
    }
  }
}

void ApplyPatchString(const std::string& source) { ApplyPatch(DataNode::Parse(source, "patch")); }

}  // namespace zavudu::ScenePatchUtils
