#pragma once

#include <cstdint>

#include "core/context/context_instance.h"
#include "core/events/reactive.h"

namespace zavudu {

/// The current tab of the main menu; other screens switch tabs by setting it. A service of
/// "Permanent".
class MainUiModel final : public SharedObject {
 public:
  enum class Tab : int32_t {
    Nothing = -1,
    Shop = 0,
    Inventory = 1,
    Contracts = 2,
    CityBuilder = 3
  };

  MainUiModel() {
    currentTab.ChangedValuedEvent().Subscribe(this, [this](Tab) { sentFrom = Tab::Nothing; });
  }

  Reactive<Tab> currentTab{Tab::Nothing};
  /// While a tab shows that another tab sent the player to (the armory, short of coins, to the
  /// shop; a contract that needs an item to the armory): that tab, where the back key returns;
  /// `Nothing` otherwise. Set by the sender, after the tab.
  Tab sentFrom = Tab::Nothing;
  /// The city progress that the album last showed, in [0, 1].
  float lastCityProgress = 0;
};

constexpr const char* EnumNames(MainUiModel::Tab) {
  return "Nothing=-1 Shop=0 Inventory=1 Contracts=2 CityBuilder=3";
}

}  // namespace zavudu
