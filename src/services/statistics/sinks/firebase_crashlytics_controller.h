#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// Once Firebase is ready, passes on the reports of errors; warnings and notes stay local.
class FirebaseCrashlyticsController final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void Attach();
  void HandleReport();

  bool sending_ = false;
};

}  // namespace zavudu
