/*
 * Walks a canvas's objects depth first and adds what each shows to a draw list, a parent's graphic
 * before its children. Each object gets its own copy of the parent's paint state, lets its widgets
 * change it and hands it down, so motion and fading reach the whole subtree but not the siblings.
 * Children are limited either by a mask painted from a graphic's shape or by a clip rectangle.
 */
#include "engine/ui/graphics/painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/world_text.h"

namespace engine {
namespace {

/// A graphic and where it is drawn.
struct Placed {
  const Graphic* graphic = nullptr;
  Mat4 matrix;
};

class Painter {
 public:
  Painter(DrawList& list, bool onScreen) : list_(list), onScreen_(onScreen) {}

  void Paint(const SceneObject& object, PaintState state, const Placed* mask) {
    const Graphic* graphic = nullptr;
    const Widget* clipper = nullptr;
    ForEachWidget(object, [&](const Widget& widget) {
      widget.Restyle(state);
      // The last widget that clips wins, but the first graphic does, so an object paints one
      // graphic at most.
      if (widget.ClipsChildren()) clipper = &widget;
      if (!graphic) graphic = dynamic_cast<const Graphic*>(&widget);
    });
    // Leaves out the children too, not just this object.
    if (state.tint.a <= 0) return;

    const Placed own{graphic, state.motion * object.WorldMatrix()};
    const auto* shaper = graphic ? dynamic_cast<const Mask*>(clipper) : nullptr;
    // Painted before its own mask is pushed, so only masks from further up apply to it.
    if (graphic && (!shaper || shaper->ShowGraphic())) PaintGraphic(own, state.tint, mask);
    if (shaper) {
      PushMask(own, false);
      PaintChildren(object, state, &own);
      list_.PopMask();
    } else if (clipper) {
      PaintClipped(*clipper, own.matrix, state, mask);
    } else {
      PaintChildren(object, state, mask);
    }
  }

 private:
  void PaintChildren(const SceneObject& object, const PaintState& state, const Placed* mask) {
    for (int i = 0; i < object.ChildCount(); ++i) {
      if (object.Child(i).ActiveSelf()) Paint(object.Child(i), state, mask);
    }
  }

  void PaintClipped(const Widget& clipper, const Mat4& matrix, const PaintState& state,
                    const Placed* mask) {
    // Clip boxes are pushed only for the screen, where the matrix leads to pixels.
    if (!onScreen_) return PaintChildren(clipper.Object(), state, mask);
    const Rect local = clipper.Rectangle().LocalRect();
    // The box is upright, so a turned rectangle clips to the bounds around it.
    const Bounds box = Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(matrix);
    list_.PushClip({box.min.x, box.min.y, box.Size().x, box.Size().y});
    PaintChildren(clipper.Object(), state, mask);
    list_.PopClip();
  }

  void PaintGraphic(const Placed& placed, Color tint, const Placed* mask) {
    Brush brush(list_, placed.matrix, *placed.graphic, tint);
    if (brush.tint.a <= 0) return;
    const bool outside = mask && placed.graphic->DrawsOutsideMask();
    // Turns the enclosing mask inside out for this one graphic; the second call restores it for
    // whatever is painted next.
    if (outside) ReplaceMask(*mask, true);
    placed.graphic->Paint(brush);
    if (outside) ReplaceMask(*mask, false);
  }

  void PushMask(const Placed& shape, bool inverted) {
    Brush brush(list_, shape.matrix, *shape.graphic, {});
    // White replaces the graphic's colour and inherited tint, so a faded graphic still gives its
    // full shape.
    brush.tint = Color::White();
    list_.BeginMask();
    shape.graphic->Paint(brush);
    list_.EndMask(inverted);
  }

  void ReplaceMask(const Placed& shape, bool inverted) {
    list_.PopMask();
    PushMask(shape, inverted);
  }

  DrawList& list_;
  bool onScreen_;
};

}  // namespace

void PaintCanvas(const Canvas& canvas, DrawList& list) {
  const bool onScreen = canvas.Space() == CanvasSpace::Screen;
  const Mat4& world = canvas.Object().WorldMatrix();
  // A matrix flattened by a zero scale has no inverse, and nothing is drawn.
  if (glm::determinant(world) == 0) return;
  // Off the screen, the inverse cancels the canvas's own world matrix, which leaves each object
  // placed relative to the canvas.
  const PaintState state{.motion = onScreen ? Mat4() : glm::inverse(world)};
  Painter(list, onScreen).Paint(canvas.Object(), state, nullptr);
}

void PaintWorldText(const WorldText& text, DrawList& list) {
  Brush brush(list, ComposeMatrix({}, {}, Vec3(WorldText::kMetresPerUnit)), text, {});
  if (brush.tint.a > 0) text.Paint(brush);
}

}  // namespace engine
