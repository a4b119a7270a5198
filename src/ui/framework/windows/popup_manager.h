#pragma once

#include "core/context/context_instance.h"
#include "ui/framework/views.h"

namespace zavudu {

/// Answers a fresh text while the tooltip should stay, and nothing when it should close.
using GetToolTip = Delegate<std::optional<std::string>()>;

struct PopupArgs {
  /// Without one the tooltip stays where its template puts it.
  Ref<engine::SceneObject> anchor;
  std::string text;
  /// Asked every frame; may be empty.
  GetToolTip autoUpdater;
};

/// Shows one tooltip at a time, until the next release of a finger or the back key.
class PopupManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// The tooltip shown; empty once it has closed.
  Ref<UIPopupHierarchy> ShowPopup(PopupArgs args);
  /// Spares one that was shown in this frame, so that the release which opened it does not close
  /// it.
  void CloseLast();

  Ref<UIPopupHierarchy> Template;

 protected:
  void OnDispose() override { Destroy(); }

 private:
  void Destroy();
  void Refresh(const GetToolTip& updater);

  bool started_ = false;
  Ref<UIPopupHierarchy> instance_;
  int64_t shownInFrame_ = 0;
  Subscription refreshing_;
};

}  // namespace zavudu
