#pragma once

#include "core/context/disposable_list.h"
#include "core/ownership.h"
#include "engine/math/vector.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Sequence;
}  // namespace engine

namespace zavudu {

class EngineScreenSizeTracker;

/// What slides and fades, and when. Times are seconds.
struct MarloHeaderInfoAnimationArgs {
  /// Slides in from above.
  Ref<engine::RectTransform> header;
  /// Slides in from below.
  Ref<engine::RectTransform> info;
  Ref<engine::CanvasGroup> buttonsCanvas;
  float duration = 0.35f;
  float buttonsShowDelay = 0.35f;
  float buttonsHideDelay = 0;
  Action showCallback;
  float showCallbackDelay = 0;
  Action hideCallback;
  float hideCallbackDelay = 0;
  /// The window, whose change of size measures the header's clip again at once; without it the
  /// clip is measured only as each slide starts.
  Ref<EngineScreenSizeTracker> screen;
};

/// Slides a chapter screen's header in from the top and its info block in from the bottom, fades
/// its buttons in, and plays the reverse on hide. Hidden is one screen height away, measured in
/// the blocks' canvas; the header shows only below its place (`ClipAboveItsPlace`). The two
/// sequences are paused and reusable; an owner may restart them itself. Disposal leaves everything
/// shown in place.
class UIMarloHeaderInfoCommonAnimator final : public DisposableList {
 public:
  explicit UIMarloHeaderInfoCommonAnimator(MarloHeaderInfoAnimationArgs args);

  /// Restarts the show from its beginning, delays included.
  void Show();
  void Hide();
  /// Stops both and puts everything in its shown or hidden end state at once.
  void Reset(bool visible);

  Ref<engine::Sequence> showTween_;
  Ref<engine::Sequence> hideTween_;

 protected:
  void OnDispose() override;

 private:
  /// Measures the header's clip again from its place at rest, as each slide starts and as the
  /// window changes size.
  void ClipHeader();
  void BuildShow();
  void BuildHide();
  void SetButtons(bool visible);

  MarloHeaderInfoAnimationArgs args_;
  engine::Vec2 headerInitialPos_{};
  engine::Vec2 headerHidedPos_{};
  engine::Vec2 infoInitialPos_{};
  engine::Vec2 infoHidedPos_{};
};

}  // namespace zavudu
