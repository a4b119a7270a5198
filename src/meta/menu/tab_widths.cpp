#include "meta/menu/tab_widths.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {
namespace {

/// The least width of a tab, that of its icon and a margin: a short name leaves the tab this wide.
constexpr float kLeastWidth = 130;
/// Between one tab's name and the next.
constexpr float kNameGap = 24;
/// The bar is laid out for a portrait screen; on a wider one the tabs stay together in its middle.
constexpr float kWidestRow = 1080;

/// The width of the widest word of the text at its own size, before any shrinking to fit.
float WidestWord(const engine::Text& text) {
  const engine::TextLayout& layout = text.Layout();
  const float scale = layout.scale > 0 ? layout.scale : 1;
  float widest = 0;
  const engine::PlacedGlyph* first = nullptr;
  for (const engine::PlacedGlyph& glyph : layout.glyphs) {
    const bool blank = glyph.character->code == ' ' || glyph.character->code == '\n';
    // A word ends at a blank and where its line wraps.
    if (blank || (first && glyph.origin.y != first->origin.y)) first = nullptr;
    if (blank) continue;
    if (!first) first = &glyph;
    widest = std::max(widest, (glyph.origin.x + glyph.advance - first->origin.x) / scale);
  }
  return widest;
}

float Need(UIMainMenuButtonHierarchy& button) {
  float need = button.label ? WidestWord(*button.label) : 0;
  if (button.lockIcon && button.lockIcon->Object().ActiveInHierarchy()) {
    for (const engine::Text* name :
         button.lockIcon->Object().GetComponentsInChildren<engine::Text>())
      need = std::max(need, WidestWord(*name));
  }
  return std::max(kLeastWidth, need + kNameGap);
}

}  // namespace

void FitTabWidths(const std::vector<Ref<UIMainMenuButtonHierarchy>>& buttons) {
  if (buttons.empty() || !buttons.front()->Object().Parent()) return;
  const float row =
      std::min(kWidestRow, engine::RectTransform::Of(*buttons.front()->Object().Parent()).Size().x);
  std::vector<float> needs;
  float needed = 0;
  for (const Ref<UIMainMenuButtonHierarchy>& button : buttons) {
    needs.push_back(Need(*button));
    needed += needs.back();
  }
  if (row <= 0 || needed <= 0) return;
  const float spare = (row - needed) / static_cast<float>(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const float width = spare >= 0 ? needs[i] + spare : needs[i] * row / needed;
    engine::RectTransform::OfAuthored(buttons[i]->Object()).SetWidth(width);
  }
}

}  // namespace zavudu
