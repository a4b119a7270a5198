#pragma once

#include <memory>

#include "core/context/context_instance.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/system/ui_system_config.h"

namespace zavudu {

/// The root of the system canvas.
struct UISystemCanvasHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override { fields.Add("VersionLabel", VersionLabel); }

  /// Where the version label goes; may be empty.
  Ref<engine::Text> VersionLabel;
};

/// The UI of the system itself, made in the root context before any content exists and kept for
/// the whole process: the loading screen, the version label and the broadcast messages. Disposing
/// it destroys the canvas.
class UISystemCanvas final : public SharedObjectWithDisposeFlagCheck {
 public:
  Ref<UISystemCanvasHierarchy> Hierarchy;
  /// Empty when the build has none; then every piece that needs a template warns.
  std::shared_ptr<const UISystemConfig> Config;

 protected:
  void Initialize() override;
  void OnDispose() override;
};

}  // namespace zavudu
