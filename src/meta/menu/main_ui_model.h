#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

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
    currentTab.ChangedValuedEvent().Subscribe(this, [this](Tab tab) { Follow(tab); });
  }

  Reactive<Tab> currentTab{Tab::Nothing};
  /// The tabs that the player came through to the current one, however each was opened (the tab
  /// bar, a screen that sent him on), the last one last: where the back key steps, one at a time.
  /// No tab stands in it twice, nor the current one: a tab shown again cuts the way back to what
  /// came before it, so that a step back never leads forward again. The campaign's tab, where
  /// every way back ends, clears it.
  std::vector<Tab> cameFrom;
  /// The city progress that the album last showed, in [0, 1].
  float lastCityProgress = 0;

 private:
  void Follow(Tab tab) {
    const auto seen = std::ranges::find(cameFrom, tab);
    if (seen != cameFrom.end()) {
      cameFrom.erase(seen, cameFrom.end());
    } else {
      cameFrom.push_back(currentTab.PreviousValue());
    }
    if (tab == Tab::Nothing) cameFrom.clear();
  }
};

constexpr const char* EnumNames(MainUiModel::Tab) {
  return "Nothing=-1 Shop=0 Inventory=1 Contracts=2 CityBuilder=3";
}

}  // namespace zavudu
