/*
 * Flips an item's favourite mark when its star is pressed and mirrors it in the store, where the
 * presence of the key alone means favourite.
 */
#include "devtools/console/favorite_toggle.h"

namespace zavudu::FavoriteToggleGuiUtility {

void RenderFavoriteToggle(IFavoriteItem& item, engine::GuiStyle style, float width, IPrefs& prefs) {
  style.width = width;
  if (!engine::Get<engine::Gui>().Button(item.FavoriteValue ? "★" : "☆", style)) return;
  item.FavoriteValue = !item.FavoriteValue;
  if (item.FavoriteValue) {
    prefs.SetInt(item.FavoriteKey(), 1);
  } else if (prefs.HasKey(item.FavoriteKey())) {
    prefs.DeleteKey(item.FavoriteKey());
  }
}

void LoadFavoriteValue(IFavoriteItem& item, const IPrefs& prefs) {
  // The stored number is not read: a key holding 0 would still load as a favourite.
  item.FavoriteValue = prefs.HasKey(item.FavoriteKey());
}

}  // namespace zavudu::FavoriteToggleGuiUtility
