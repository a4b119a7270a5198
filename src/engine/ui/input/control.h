#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// One finger on the UI. Positions are screen pixels.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  /// Since the last frame.
  Vec2 delta;
};

/// Whether an enabled canvas group on `object` or above it has switched its controls off.
bool LockedByGroup(const SceneObject& object);

/// A widget that answers to fingers anywhere in its rectangle, and on what catches touches under
/// it. The hooks may do anything, also destroy the control.
class Control : public Widget {
 public:
  void Fields(FieldList& fields) override { fields.Add("interactable", interactable_); }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Running and interactable, in groups that all are. The hooks are called regardless.
  bool IsUsable() const;

  bool CatchesTouches() const override { return true; }

 protected:
  friend class PointerRouter;

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows each `OnPointerDown` while the control runs: when the finger lifts, wherever that is,
  /// or when another control takes the drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The finger that pressed it has slid off.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// After `OnPointerUp`, when the finger lifted on the control that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

  /// Asked of the pressed control and then of those above it, once the finger has moved a little.
  virtual bool TakesDrag(const PointerEvent&) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// On each frame in which the finger has moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// False passes the wheel on to the controls above.
  virtual bool OnWheel(float /*notches*/) { return false; }

 private:
  bool interactable_ = true;
};

}  // namespace engine
