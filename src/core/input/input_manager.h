#pragma once

#include <memory>

#include "core/input/input_event_broadcaster.h"
#include "core/input/mobile_input.h"

namespace engine {
class Camera;
}

namespace zavudu {

/// Steps the model's two pointers in each frame update, and raises what they did.
class InputManager : public InputEventBroadcaster {
 public:
  /// While a camera is set, a click is also cast into the world that it sees.
  void SetRaycastCamera(Ref<engine::Camera> camera) { raycastCamera_ = std::move(camera); }

  /// The mobile move vector, or the keyboard's axes.
  engine::Vec2 GetMove() const;
  /// Zero unless the model allows hotkeys.
  engine::Vec2 GetMoveAxis() const;
  engine::Vec2 GetRotate() const;

  /// True when exactly one pointer went down within the time of a click. Then no click or release
  /// is raised for the rest of this frame step and the whole next one.
  bool TryGetExclusiveClick();

  /// Null on builds that are not mobile.
  MobileInput* GetMobileInput() const { return mobileInput_.get(); }

  InputEvent PointerDown;
  /// After the click or the end of the hold.
  InputEvent PointerUp;
  /// Before `PointerClicked`, when the click met a collider.
  InputEvent ObjectClicked;
  InputEvent PointerClicked;
  /// In place of `PointerClicked`, for a pointer marked `IsUI`, whichever its button.
  InputEvent PointerClickedOnUi;
  /// In place of `PointerClicked`, for the right mouse button's click off the UI.
  InputEvent MouseRightClick;
  InputEvent PointerHoldStart;
  InputEvent PointerHoldEnd;
  InputEvent Scroll;
  /// Once a frame, when the model is up to date.
  Event<> Updated;

  /// While false the pointer events go on, but not the mobile vectors, `Scroll` or `Updated`.
  bool Enabled = true;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  using Self = InputManager;

  void Listen(InputClickUtility& recogniser);
  void EngineUpdate();
  void HandleRelease(InputInstance& pointer);
  void HandleClick(InputInstance& pointer);
  std::optional<engine::RaycastHit> CastIntoWorld(engine::Vec2 position) const;
  void HandleScroll();
  void HandleFocus();
  void HandleResize();
  void TryUnlessLocked(const InputEvent& handler, const InputEventArgs& args);

  std::unique_ptr<MobileInput> mobileInput_;
  Ref<engine::Camera> raycastCamera_;
  Ref<EngineScreenSizeTracker> screenSizeTracker_;
  /// Frame steps for which clicks and releases are suppressed.
  int lockNextClick_ = 0;
};

}  // namespace zavudu
