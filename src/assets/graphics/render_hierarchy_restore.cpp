/*
 * Applies render meta to an instance in two passes. RestoreHierarchy ties the meta's nodes to
 * scene objects and its materials to renderer slots; RestoreMaterials then has ReadMaterial set
 * the shader, properties, tags and queue of each material. The order matters, because ReadMaterial
 * works on the material that the first pass bound and makes a new one if there is none. The
 * bindings are written into the meta itself, so a meta used for several instances points to the
 * one restored last.
 */
#include "assets/graphics/bundles_developer_settings.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "assets/graphics/textures_holder.h"
#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/format.h"

namespace zavudu::RenderHierarchyUtils {
namespace {

const RenderHierarchyParser& DefaultParser() {
  static const RenderHierarchyParser parser;
  return parser;
}

/// The object of a node that is not the root, or null when the meta names no such child.
engine::SceneObject* ChildOf(const RenderHierarchy& meta, const RenderHierarchyNode& node,
                             size_t position) {
  // A parent must come earlier in the list, because only earlier nodes are bound to this instance
  // by now. Node 3 may name parent 2, but parent 5 would give a pointer that this pass has not set
  // yet.
  if (node.parent >= static_cast<int>(position)) return nullptr;
  engine::SceneObject* parent = meta.hierarchy[node.parent].transform;
  if (!parent || node.childId < 0 || node.childId >= parent->ChildCount()) return nullptr;
  return &parent->Child(node.childId);
}

/// Binds the node's material ids to its renderer's slots; false when they do not fit.
bool BindSlots(RenderHierarchy& meta, RenderHierarchyNode& node) {
  node.renderer = node.transform->GetComponent<engine::Renderer>();
  // Without a renderer there are no slots to fill, so the node's ids are ignored and the restore
  // goes on.
  if (!node.renderer) return true;
  engine::Renderer& renderer = *node.renderer;
  renderer.SetReceiveShadows(false);
  int slot = -1;
  int previous = -1;
  for (const int id : node.materialId) {
    if (id < 0 || id >= static_cast<int>(meta.materials.size())) return false;
    // A run of equal ids shares one slot: ids 4, 4, 7 use slots 0, 0, 1. An id that returns after
    // another takes a new slot, so 4, 7, 4 uses 0, 1, 2 and leaves material 4 bound to slot 2.
    if (id != previous) ++slot;
    if (slot >= static_cast<int>(renderer.SharedMaterials().size())) return false;
    meta.materials[id].material = renderer.SharedMaterials()[slot];
    previous = id;
  }
  return true;
}

}  // namespace

bool RestoreHierarchy(RenderHierarchy& meta, engine::SceneObject& root) {
  for (size_t i = 0; i < meta.hierarchy.size(); ++i) {
    RenderHierarchyNode& node = meta.hierarchy[i];
    // Drops a renderer left by an earlier restore, since BindSlots is not called for a node
    // without material ids.
    node.renderer = nullptr;
    node.transform = node.parent < 0 ? &root : ChildOf(meta, node, i);
    if (!node.transform) {
      Exc::Report(ExcMap::MINOR_RUNTIME_ERROR,
                  Format("unable to restore hierarchy for {0}", root.Name()));
      return false;
    }
    if (!node.materialId.empty() && !BindSlots(meta, node)) return false;
  }
  return true;
}

bool RestoreMaterials(RenderHierarchy& meta, engine::SceneObject* root, const std::string& nameTag,
                      const IRenderHierarchyParser* parser) {
  if (!root || !RestoreHierarchy(meta, *root)) return false;
  TexturesHolder* holder = root->GetComponent<TexturesHolder>();
  if (!holder) return meta.materials.empty();
  for (RenderHierarchyMaterial& material : meta.materials) {
    for (const auto& texture : holder->textures) TryAddTag(nameTag, texture);
    // Has to come before ReadMaterial, which takes textures from the holder's list by position.
    TryAssignExternalTextures(*holder);
    ReadMaterial(*holder, material, parser);
  }
  return true;
}

void ReadMaterial(TexturesHolder& holder, RenderHierarchyMaterial& material,
                  const IRenderHierarchyParser* parser) {
  const engine::Shader* shader = parser ? parser->GetShader(material.shaderName) : nullptr;
  // Also reached when a custom parser finds nothing, so such a parser may cover just some names.
  if (!shader) shader = DefaultParser().GetShader(material.shaderName);
  if (!shader) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS,
                Format("Shader '{0}' not found, Material: {1}, Object: {2}", material.shaderName,
                       material.name, holder.Object().Name()));
    shader = engine::Shader::Find("Unlit/Texture");
  }
  if (!material.material) {
    material.material = std::make_shared<engine::Material>(*shader);
    material.material->SetName(material.name);
  } else {
    // Changed in place, so the material object bound from the renderer's slot stays the same one.
    material.material->SetShader(*shader);
  }
  for (size_t i = 0; i < material.shaderProperties.size(); ++i) {
    ShaderProperty& property = material.shaderProperties[i];
    // DefaultAt uses this position to look into the shader's own list, so an empty value gets the
    // right default only if the meta lists its properties in the shader's order.
    property.index = static_cast<int>(i);
    // False from the custom parser hands the property on to the default one.
    if (parser && parser->ReadProperty(*shader, holder.textures, material, property)) continue;
    DefaultParser().ReadProperty(*shader, holder.textures, material, property);
  }
  for (const ShaderProperty& tag : material.shaderTags) {
    material.material->SetOverrideTag(tag.name, tag.value);
  }
  // Zero means that the meta sets no queue of its own.
  if (material.renderQueue != 0) material.material->SetRenderQueue(material.renderQueue);
}

void TryAddTag(const std::string& nameTag, const engine::Asset<engine::Texture>& texture) {
  if (CompileConstants::RETAIL || !texture || nameTag.empty()) return;
  const std::string& name = texture->Name();
  // With the tag "ui", "wood" becomes "[ui]wood". A name that already starts with a bracket stays
  // as it is, so the repeated calls from RestoreMaterials do not pile up marks.
  if (name.starts_with('[')) return;
  const std::string mark = "[" + nameTag + "]";
  if (name.find(mark) == std::string::npos) texture->SetName(mark + name);
}

void TryAssignExternalTextures(TexturesHolder& holder) {
  if (externalTextures.empty() || holder.externalTextures.empty() ||
      BundlesDeveloperSettings::skipExternalTextures) {
    return;
  }
  for (const ExternalTexture& external : holder.externalTextures) {
    const auto found = externalTextures.find(external.name);
    if (found == externalTextures.end()) continue;
    // Replaces existing entries only; an index outside the list is skipped and the list keeps its
    // size.
    if (external.index >= 0 && external.index < static_cast<int>(holder.textures.size())) {
      holder.textures[external.index] = found->second;
    }
  }
}

}  // namespace zavudu::RenderHierarchyUtils
