/*
 * Builds a detached object tree from a document in three passes: `BuildTree` makes the objects and
 * their components, `LoadFields` fills the components, and `Settle` lets them react. `errors_`
 * gathers failures so that one run can report several. Those of the first two passes are thrown
 * together, before any component reacts to its fields.
 */
#include "engine/templates/object_builder.h"

#include <fmt/format.h>

#include "engine/scene/component_catalog.h"
#include "engine/templates/document_expander.h"

namespace engine {
namespace {

/// What a document says of one object.
struct ObjectFields {
  void Fields(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("tag", tag);
    fields.Add("layer", layer);
    fields.Add("active", active);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
  }

  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};
};

class Builder {
 public:
  explicit Builder(AssetSource& assets) : assets_(assets) {}

  std::unique_ptr<SceneObject> Run(DataNode document) {
    std::unique_ptr<SceneObject> root = BuildTree(document, 0);
    // Fields are read once the whole tree stands, so that they can refer to any of it.
    for (auto& [component, node] : components_) errors_.Try([&] { LoadFields(*component, node); });
    errors_.ThrowIfAny();
    for (auto& [component, node] : components_) errors_.Try([&] { Settle(*component, node); });
    errors_.ThrowIfAny();
    return root;
  }

 private:
  std::unique_ptr<SceneObject> BuildTree(DataNode& node, int parentLayer) {
    // Taken out first, so that only the object's own fields are left for `LoadValue`.
    DataNode components = node.Take("components").value_or(DataNode::Map());
    DataNode children = node.Take("children").value_or(DataNode::List());
    // An object that gives no layer keeps its parent's: under a parent on layer 8 it lands on 8
    // too.
    ObjectFields own{.layer = parentLayer};
    errors_.Try([&] { LoadValue(own, node); });

    std::unique_ptr<SceneObject> object = SceneObject::CreateDetached(std::move(own.name));
    object->SetTag(std::move(own.tag));
    object->SetActive(own.active);
    object->SetLocal(own.position, own.rotation, own.scale);
    errors_.Try([&] {
      // `LayerBit` shifts a 32-bit value by the layer, which is undefined past 31.
      if (own.layer < 0 || own.layer > 31) node.Fail("a layer is from 0 to 31");
      object->SetLayer(own.layer);
      components.AsMap();
      children.AsList();
    });
    for (DataNode& each : components.Items()) errors_.Try([&] { AddComponent(*object, each); });
    // The child's whole subtree is built before it is adopted, and nothing wakes, as the tree is
    // in no scene.
    for (DataNode& child : children.Items()) object->Adopt(BuildTree(child, object->Layer()));
    return object;
  }

  void AddComponent(SceneObject& object, DataNode& node) {
    // Null drops a component: merged over an included file, it replaces that component's fields.
    if (node.IsNull()) return;
    // "Light#2" gives "Light", so one object can hold several of a type under distinct keys.
    const std::string type = node.Key().substr(0, node.Key().find('#'));
    const auto factory = Get<ComponentCatalog>().Find(type);
    if (!factory) node.Fail(fmt::format("unknown component \"{}\"", type));
    components_.emplace_back(&object.AddComponent(factory), std::move(node));
  }

  void LoadFields(Component& component, const DataNode& node) {
    bool enabled = true;
    FieldList fields = FieldList::Of(component);
    // Not a field of the component itself; it is read along with them and applied once loading
    // succeeds.
    fields.Add("enabled", enabled);
    fields.Load(node, {&assets_, &component.Object()});
    component.SetEnabled(enabled);
  }

  static void Settle(Component& component, const DataNode& node) {
    try {
      component.OnFieldsChanged();
    } catch (const DataError& error) {
      // Raised again through the node, so that the error is tied to this component's data.
      node.Fail(error.what());
    }
  }

  AssetSource& assets_;
  DataErrors errors_;
  std::vector<std::pair<Component*, DataNode>> components_;
};

}  // namespace

std::unique_ptr<SceneObject> BuildObject(const DataNode& document, AssetSource& assets) {
  return Builder(assets).Run(ExpandDocument(document, assets, ".object.json"));
}

std::unique_ptr<SceneObject> BuildObject(const AssetFile& file) {
  std::unique_ptr<SceneObject> root = BuildObject(ReadDocument(file), file.source);
  // "props/crate" gives "crate"; with no slash, `rfind` returns npos, and adding 1 wraps to 0,
  // which keeps the whole name.
  if (root->Name().empty()) root->SetName(file.name.substr(file.name.rfind('/') + 1));
  return root;
}

}  // namespace engine
