#pragma once

#include <vector>

#include "meta/menu/ui_main_menu_hierarchy.h"

namespace zavudu {

/// Shares the width of the tabs' row among the tabs by what their names need in the language shown:
/// each gets the widest word of its label, or of its name under the padlock while that shows, and
/// an equal part of the room left over. So no name shrinks while another tab has room to spare, in
/// any language. Tabs whose names need more than the row all shrink alike. On a screen wider than
/// the portrait one that the bar is laid out for, the row keeps the portrait width.
void FitTabWidths(const std::vector<Ref<UIMainMenuButtonHierarchy>>& buttons);

}  // namespace zavudu
