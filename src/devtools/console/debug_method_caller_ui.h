#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "devtools/console/debug_method_caller.h"
#include "devtools/console/filter_utility.h"

namespace zavudu {

/// The console's panel: scale buttons, "Refresh", the filter, the category tabs with "favorites"
/// first, and the list of entries with their stars, buttons and inputs. `Render` runs in a GUI
/// pass; `Update` once a frame.
class DebugMethodCallerUi {
 public:
  /// The scales of the scale row.
  static constexpr float kScales[] = {0.5f, 0.75f, 1, 1.25f, 1.5f, 2, 2.5f, 3};
  static constexpr std::string_view kScaleKey = "DebugMethodCallerUiscale";

  explicit DebugMethodCallerUi(DebugEnvironment environment);

  /// Takes a finished load over and highlights the entries after a change of the filter.
  void Update();
  /// Any failure ends the pass silently; the next one tries again.
  void Render();
  /// A new model and a new filter. Safe during a pass: what it replaces lives until `Update`.
  void Init();
  /// Links the model again and reads the favourites.
  void RefreshArguments();
  void LoadFavorites();

  DebugStyles styles;
  /// None is the favourites tab.
  std::optional<DebugMethodCategory> currentCategory;
  int filteredAmount = 0;

 private:
  void InitGui();
  void InitScale();
  void RenderPass();
  void RenderScales();
  void RenderTabs();
  void RenderList();
  bool Visible(const DebugMethodMeta& entry) const;
  void RenderEntry(DebugMethodMeta& entry);
  void RenderMethodButton(DebugMethodMeta& entry);
  void RenderArguments(DebugMethodMeta& entry);
  void RenderFavoriteToggle(DebugMethodMeta& entry);
  void Highlight();

  DebugEnvironment environment_;
  std::unique_ptr<DebugMethodCaller> currentCaller_;
  std::unique_ptr<DebugMethodCaller> loadingCaller_;
  std::unique_ptr<FilterUtility> filter_;
  /// Replaced during a pass; freed by the next `Update`.
  std::vector<std::unique_ptr<DebugMethodCaller>> retiredCallers_;
  std::vector<std::unique_ptr<FilterUtility>> retiredFilters_;
  std::vector<DebugMethodMeta*> controllers_;
  /// The text of each method's button, highlighted for `filterValue_`.
  std::unordered_map<const DebugMethodController*, std::string> contents_;
  std::optional<std::string> filterValue_;
  bool stylesMade_ = false;
};

}  // namespace zavudu
