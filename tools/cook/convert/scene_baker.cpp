/*
 * Bakes navigation meshes into a scene while it is cooked. BakeScene finds the surfaces without a
 * `baked` field, strips a copy of the scene to what shapes navigation, builds objects from that
 * copy and bakes each surface there. The names of the new files go back into the full scene, so
 * `Surface` ties the two trees together: a pointer into the one and a route through the other.
 */
#include "cook/convert/scene_baker.h"

#include "engine/navigation/nav_mesh_baker.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/templates/document_expander.h"
#include "engine/templates/object_builder.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;

bool ShapesNavigation(const DataNode& component) {
  // A key such as "BoxCollider#2" counts as "BoxCollider"; without a '#' the whole key is the
  // type.
  const std::string type = component.Key().substr(0, component.Key().find('#'));
  for (const char* known : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
                            "Rigidbody", "NavMeshSurface", "NavMeshModifier"}) {
    if (type == known) return true;
  }
  return false;
}

/// Drops the components that the baker does not look at, so that a mesh depends neither on the
/// game's code nor on textures and sounds.
void KeepGeometry(DataNode& object) {
  if (DataNode* components = object.Find("components")) {
    const bool needsMesh = components->Find("MeshCollider");
    std::erase_if(components->Items(), [needsMesh](const DataNode& component) {
      return !ShapesNavigation(component) && !(needsMesh && component.Key() == "MeshRenderer");
    });
  }
  if (DataNode* children = object.Find("children")) {
    // No child is ever dropped, so a route found in the full scene leads to the same object in the
    // stripped one.
    for (DataNode& child : children->Items()) KeepGeometry(child);
  }
}

struct Surface {
  DataNode* fields;
  /// The child indexes that lead from the root to its object.
  std::vector<int> route;
};

void FindSurfaces(DataNode& object, std::vector<int>& route, std::vector<Surface>& surfaces) {
  DataNode* components = object.Find("components");
  DataNode* fields = components ? components->Find("NavMeshSurface") : nullptr;
  if (fields && fields->IsMap() && !fields->Find("baked")) surfaces.push_back({fields, route});
  DataNode* children = object.Find("children");
  if (!children) return;
  // The last entry counts the children as they are visited: the first child of the root's second
  // child has the route {1, 0}.
  route.push_back(0);
  for (DataNode& child : children->Items()) {
    FindSurfaces(child, route, surfaces);
    ++route.back();
  }
  route.pop_back();
}

}  // namespace

Files BakeScene(const engine::AssetFile& file) {
  DataNode scene = ExpandDocument(file.ReadJson(), file.source, ".object.json");
  std::vector<int> route;
  std::vector<Surface> surfaces;
  FindSurfaces(scene, route, surfaces);
  // Hands back the file as read, not the expanded document.
  if (surfaces.empty()) return {{file.path, file.Read()}};

  // Stripping needs a copy, because the surfaces point into `scene`, which is written out whole at
  // the end.
  DataNode geometry = scene;
  KeepGeometry(geometry);
  const std::unique_ptr<engine::SceneObject> root = BuildObject(geometry, file.source);
  Files files;
  for (const Surface& surface : surfaces) {
    engine::SceneObject* object = root.get();
    for (const int index : surface.route) object = &object->Child(index);
    // Numbers run from 0, as the scene itself joins `files` only after the loop.
    const std::string name = fmt::format("{}.{}.navmesh", file.name, files.size());
    files[name] = BakeNavMesh(*object->GetComponent<engine::NavMeshSurface>());
    surface.fields->Set("baked", name);
  }
  files[file.path] = scene.ToJson();
  return files;
}

}  // namespace zavudu::cook
