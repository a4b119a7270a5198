#pragma once

#include <vector>

#include "meta/menu/ui_main_menu_hierarchy.h"

namespace zavudu {

/// Shares the width of the tabs' row among the tabs by what their labels need in the language
/// shown: the tab's name or, while it is locked, what opens it. Each tab gets its label's width and
/// an equal part of the room left over, so that no label shrinks while another tab has room to
/// spare, in any language. While the row holds every label whole, each keeps to one line; else what
/// opens each locked tab breaks at its blank alike, and where even that is too much the tabs all
/// shrink alike. On a screen wider than the portrait one that the bar is laid out for, the row
/// keeps the portrait width.
void FitTabWidths(const std::vector<Ref<UIMainMenuButtonHierarchy>>& buttons);

}  // namespace zavudu
