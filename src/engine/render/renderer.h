#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_queue.h"
#include "engine/scene/component.h"

namespace engine {

/// Base of what cameras see. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// A box around it in the world.
  virtual Bounds WorldBounds() const = 0;
  /// Adds what there is to draw. Called for each camera that sees its layer, and only when drawing,
  /// so it must change nothing that the game can see.
  virtual void Collect(RenderQueue& queue) = 0;

  /// One for each slot, shared with the template and its other copies. None is null. Sprites,
  /// particles and trails have no slots: their own fields give their look.
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterial(std::shared_ptr<Material> material, size_t slot = 0);
  /// The slot's material, first replaced by a copy that only this renderer uses. Throws when there
  /// is no such slot.
  Material& OwnMaterial(size_t slot = 0);

  bool CastShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  bool ReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  /// Among blended things, a higher order is drawn later.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// `list` on this renderer's layer and in its order.
  ListDraw Place(const DrawList& list, const Mat4& world) const;

  std::vector<std::shared_ptr<Material>> materials_;

 private:
  std::vector<Ref<Material>> ownMaterials_;
  int sortingOrder_ = 0;
  bool castShadows_ = true;
  bool receiveShadows_ = true;
};

}  // namespace engine
