#pragma once

#include <vector>

#include "meta/menu/ui_main_menu_hierarchy.h"

namespace zavudu {

/// Shares the width of the tabs' row among the tabs by what their lines need in the language shown:
/// the label, which is the tab's name or, while it is locked, what opens it, and the name under the
/// padlock while that shows. Each tab gets the widest of its lines and an equal part of the room
/// left over, so that no line shrinks while another tab has room to spare, in any language. While
/// the row holds every line whole, each keeps to one line; else what opens each locked tab breaks
/// at its blank alike, and where even that is too much the tabs all shrink alike. On a screen wider
/// than the portrait one that the bar is laid out for, the row keeps the portrait width.
void FitTabWidths(const std::vector<Ref<UIMainMenuButtonHierarchy>>& buttons);

}  // namespace zavudu
