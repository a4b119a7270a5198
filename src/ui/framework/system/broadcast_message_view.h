#pragma once

#include "core/context/disposable.h"
#include "core/ownership.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphics/text.h"

namespace zavudu {

/// One drifting warning, drawn from the presenter's pool.
class BroadcastMessageView final : public Tracked, public virtual IDisposable {
 public:
  explicit BroadcastMessageView(engine::Text& text)
      : sceneObject(text.Object()), messageText(text), outline(text) {}

  void Dispose() override {
    if (movingSequence) movingSequence->Kill();
  }
  void Reset() { IsCompleeting = false; }
  /// Ends the animation now, which hands the view back to the pool.
  void CompleteAnimation() {
    IsCompleeting = true;
    if (movingSequence) movingSequence->Complete();
  }

  Ref<engine::SceneObject> sceneObject;
  Ref<engine::Text> messageText;
  /// The text draws its own outline.
  Ref<engine::Text> outline;
  Ref<engine::Sequence> movingSequence;
  bool IsCompleeting = false;
};

}  // namespace zavudu
