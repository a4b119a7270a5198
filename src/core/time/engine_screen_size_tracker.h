#pragma once

#include "core/context/context_instance.h"
#include "engine/math/vector.h"

namespace zavudu {

/// Raised on the tracker's bus, in pixels: in its first frame, and whenever the size changes.
struct ScreenSizeChangedEvent : GlobalEvent {
  static inline int Width = 0;
  static inline int Height = 0;
};

/// The screen's size in pixels as of the last frame update; 0 before the first.
class EngineScreenSizeTracker : public SharedObjectWithDisposeFlagCheck {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  engine::Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  engine::Vec2 Center() const { return Size() * 0.5f; }

 protected:
  void Initialize() override;

 private:
  void Check();

  int width_ = 0;
  int height_ = 0;
};

}  // namespace zavudu
