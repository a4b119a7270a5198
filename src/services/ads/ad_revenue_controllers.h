#pragma once

#include "core/context/context_instance.h"

// Both pass each ad impression on, bypassing the analytics hub. One without a revenue is skipped.

namespace zavudu {

class AppsflyerAdRevenueController final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;
};

class FirebaseAdImpressionController final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;
};

}  // namespace zavudu
