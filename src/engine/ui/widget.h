#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// What an object hands down to everything drawn on and under it.
struct PaintState {
  /// Applied after each object's own world matrix. Only the picture moves: touches do not follow.
  Mat4 motion;
  Color tint;
};

/// Base of the UI's components, each of which has a rectangle on its object. A subclass that
/// overrides `OnFieldsChanged` calls this one too.
class Widget : public Component {
 public:
  RectTransform& Rectangle() const;

  void OnFieldsChanged() override { RectTransform::OfAuthored(Object()); }

  /// Called only when drawing, so it must change nothing that the game can see.
  virtual void Restyle(PaintState&) const {}
  /// Whether what is under the object shows, and takes touches, only inside its rectangle.
  virtual bool ClipsChildren() const { return false; }
  /// Whether a touch in its rectangle ends here and misses what is behind.
  virtual bool CatchesTouches() const { return false; }

  /// Layout goes through the widths and then the heights. For each, everything takes the size of
  /// its content, innermost first, and then arranges its children, outermost first.
  virtual void FitContent(int /*axis*/) {}
  virtual void ArrangeChildren(int /*axis*/) {}

 protected:
  void OnWake() override { Rectangle(); }
  /// Adds to `state` a turn and a change of size about the rectangle's middle.
  void AddMotion(PaintState& state, float scale, float degrees) const;

 private:
  mutable Ref<RectTransform> rectangle_;
};

/// Calls `visit` with each running widget of `object`.
template <class Visit>
void ForEachWidget(const SceneObject& object, Visit&& visit) {
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* widget = dynamic_cast<Widget*>(component.get())) visit(*widget);
  }
}

}  // namespace engine
