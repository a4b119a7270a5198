#pragma once

#include "core/context/context_instance.h"
#include "gameplay/states/level_context.h"

namespace zavudu {

class ZavuduOffersManager;

/// Opens the offers window (window 1, forced) while the offers manager has a shop item selected,
/// and closes it when the selection is cleared. A service of the level context.
class ZavuduOffersWindowBridge final : public SharedObjectWithDisposeFlagCheck,
                                       public ILevelContextObject {
 public:
  static constexpr int32_t OFFER_WINDOW = 1;

 protected:
  void Initialize() override;

 private:
  void HandleSelectedProductChanged();

  Ref<ZavuduOffersManager> offersManager_;
};

}  // namespace zavudu
