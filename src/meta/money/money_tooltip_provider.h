#pragma once

#include <optional>
#include <string>

#include "core/context/context_instance.h"
#include "foundation/collections/ordered_map.h"
#include "ui/framework/windows/popup_manager.h"

namespace zavudu {

/// The texts of the currencies' header tooltips: a currency whose rules know something worth
/// telling (energy: when the next unit comes) registers a function for its money id. Made on first
/// request in the asking context.
class MoneyToolTipProvider final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Replaces an earlier function of that currency.
  void SetProvider(int32_t moneyId, GetToolTip provider);
  /// The function's text; none without a function or when the text is empty.
  std::optional<std::string> GetToolTip(int32_t moneyId) const;

 protected:
  void OnDispose() override { providers_.Clear(); }

 private:
  OrderedMap<int32_t, zavudu::GetToolTip> providers_;
};

}  // namespace zavudu
