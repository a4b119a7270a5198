/*
 * Keeps a renderer listed in Graphics while it is enabled, and looks after its material slots.
 * `ownMaterials_` notes which copy OwnMaterial made for each slot, so a slot that is later given
 * another material counts as shared again.
 */
#include "engine/render/renderer.h"

#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Renderer::Fields(FieldList& fields) {
  fields.Add("castShadows", castShadows_);
  fields.Add("receiveShadows", receiveShadows_);
  fields.Add("sortingOrder", sortingOrder_);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material, size_t slot) {
  if (!material) throw std::invalid_argument("a material slot cannot be empty");
  // Slots skipped on the way get the same material, so none is null: setting slot 2 of an empty
  // list fills 0, 1 and 2.
  if (slot >= materials_.size()) materials_.resize(slot + 1, material);
  materials_[slot] = std::move(material);
}

Material& Renderer::OwnMaterial(size_t slot) {
  std::shared_ptr<Material>& material = materials_.at(slot);
  ownMaterials_.resize(materials_.size());
  if (ownMaterials_[slot] != material.get()) {
    material = std::make_shared<Material>(*material);
    ownMaterials_[slot] = material.get();
  }
  return *material;
}

void Renderer::OnEnable() { Get<Graphics>().renderers.push_back(this); }

void Renderer::OnDisable() { std::erase(Get<Graphics>().renderers, this); }

ListDraw Renderer::Place(const DrawList& list, const Mat4& world) const {
  return {.list = &list, .world = world, .layer = Object().Layer(), .sortingOrder = sortingOrder_};
}

}  // namespace engine
