#pragma once

#include "core/developer/prefs.h"
#include "engine/gui/gui.h"

namespace zavudu {

/// The console's favourite stars. A favourite is the integer 1 under the item's key.
namespace FavoriteToggleGuiUtility {

/// Draws "★" or "☆" at that width; a press flips the mark and stores or forgets it.
void RenderFavoriteToggle(IFavoriteItem& item, engine::GuiStyle style, float width, IPrefs& prefs);
/// Reads the mark from the store.
void LoadFavoriteValue(IFavoriteItem& item, const IPrefs& prefs);

}  // namespace FavoriteToggleGuiUtility
}  // namespace zavudu
