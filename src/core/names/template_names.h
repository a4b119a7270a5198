#pragma once

namespace zavudu {

struct TemplateHolders {
  /// The holder that the system canvas loads first.
  static constexpr const char* _SystemUITemplatesHolder = "_SystemUITemplatesHolder";
};

/// Templates of the system canvas.
struct TemplateNames {
  static constexpr const char* SystemCanvas = "SystemCanvas";
  static constexpr const char* FrameRateCounter = "FrameRateCounter";
  static constexpr const char* ExceptionDialog = "ExceptionDialog";
  static constexpr const char* UIBroadcastPanel = "UIBroadcastPanel";
  static constexpr const char* UIClientVersion = "UIClientVersion";
};

}  // namespace zavudu
