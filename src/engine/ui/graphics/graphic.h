#pragma once

#include "engine/assets/asset_source.h"
#include "engine/ui/widget.h"

namespace engine {

class Brush;
class Material;

/// Colours that multiply a graphic's own, blended between its corners; in a text, each letter's.
struct CornerColors {
  /// `point` is in fractions from the bottom left.
  Color At(Vec2 point) const;

  Color topLeft;
  Color topRight;
  Color bottomLeft;
  Color bottomRight;
};

/// Authored as [top, bottom], or as all four corners in their order.
template <>
struct FieldTraits<CornerColors> {
  static void Load(CornerColors& gradient, const DataNode& node, const LoadContext& context);
};

/// Base of what a canvas draws. Touches go through it unless it blocks them.
class Graphic : public Widget {
 public:
  void Fields(FieldList& fields) override;

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  const CornerColors& GetGradient() const { return gradient_; }
  void SetGradient(const CornerColors& gradient) { gradient_ = gradient; }

  /// Null is the normal look. A material with the shader "UI/Grayscale" takes the colour out.
  const Asset<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Asset<Material> material) { material_ = std::move(material); }
  bool IsGrey() const;
  bool IsAdditive() const { return additive_; }

  bool CatchesTouches() const override { return blocks_; }
  void SetBlocksTouches(bool blocks) { blocks_ = blocks; }
  /// Whether it shows outside the shape of the mask that it is under, in place of inside.
  virtual bool DrawsOutsideMask() const { return false; }

  /// Adds its triangles, in its object's space.
  virtual void Paint(Brush& brush) const = 0;

 private:
  Color color_;
  CornerColors gradient_;
  Asset<Material> material_;
  bool additive_ = false;
  bool blocks_ = false;
};

}  // namespace engine
