#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/system/version_info_providers.h"

namespace zavudu {

/// The small version label of development builds: the parts of every `ICurrentVersionInfoProvider`
/// in order, refreshed whenever the report facts change.
class UIClientVersion final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Hides a shown label, or shows a hidden one unless `hideVersionLabel` is on.
  void SwitchActiveByDebug();
  /// Empty without a template.
  Ref<engine::Text> Label() const { return label_; }

 protected:
  void Initialize() override;

 private:
  void Refresh();
  std::string Compose();

  Ref<engine::Text> label_;
  bool activeByVersionType_ = false;
  bool activeByDebug_ = false;
  std::vector<std::unique_ptr<ICurrentVersionInfoProvider>> list_;
  bool listed_ = false;
};

}  // namespace zavudu
