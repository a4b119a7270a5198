#include "meta/menu/tab_widths.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {
namespace {

/// The least width of a tab's label, that of its icon: a short name leaves the tab this wide.
constexpr float kLeastWidth = 120;
/// Between one tab's label and the next: more than a blank, so that a label does not seem to run
/// on into the next tab's.
constexpr float kNameGap = 24;
/// What a row of whole names too narrow for them keeps of that gap, half of it beside the outer
/// ones: a little more than the names' outlines, so that neighbours do not touch. The names shrink
/// a little rather than give it up.
constexpr float kLeastGap = 20;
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

bool Locked(const UIMainMenuButtonHierarchy& button) {
  return button.lockIcon && button.lockIcon->Object().ActiveInHierarchy();
}

/// The width of the label's text: one line, or, with `broken`, a locked tab's line broken at its
/// blanks. An open tab's label is its name, which never breaks.
float LabelWidth(UIMainMenuButtonHierarchy& button, bool broken) {
  if (!button.label) return 0;
  return broken && Locked(button) ? WidestWord(*button.label) : button.label->PreferredWidth();
}

/// What the tab's label needs at its own size: its name or, while the tab is locked, what opens it.
float Need(UIMainMenuButtonHierarchy& button, bool broken) {
  return std::max(kLeastWidth, LabelWidth(button, broken));
}

/// Every tab's need with a gap beside it, and their sum.
std::pair<std::vector<float>, float> Needs(
    const std::vector<Ref<UIMainMenuButtonHierarchy>>& buttons, bool broken, float gap) {
  std::vector<float> needs;
  float needed = 0;
  for (const Ref<UIMainMenuButtonHierarchy>& button : buttons) {
    needs.push_back(Need(*button, broken) + gap);
    needed += needs.back();
  }
  return {needs, needed};
}

/// Gives the tab its width. A broken line keeps to the width of its widest word, and a unit more
/// against rounding, so that every locked tab breaks alike, and the open tabs' names beside them
/// take the tab's width; a row without broken lines leaves each name the least gap.
void SetWidth(UIMainMenuButtonHierarchy& button, float width, bool broken) {
  engine::RectTransform::OfAuthored(button.Object()).SetWidth(width);
  if (!button.label) return;
  float label = std::max(0.0f, width - kLeastGap);
  if (broken) label = Locked(button) ? std::min(LabelWidth(button, true) + 1, width) : width;
  engine::RectTransform::OfAuthored(button.label->Object()).SetWidth(label);
}

}  // namespace

void FitTabWidths(const std::vector<Ref<UIMainMenuButtonHierarchy>>& buttons) {
  if (buttons.empty() || !buttons.front()->Object().Parent()) return;
  const float row =
      std::min(kWidestRow, engine::RectTransform::Of(*buttons.front()->Object().Parent()).Size().x);
  if (row <= 0) return;
  // Each label whole while the row holds them with a full gap between tabs; else the locked tabs'
  // labels break at their blanks. Where even that is too much the gaps narrow, then the labels
  // shrink.
  auto [needs, needed] = Needs(buttons, false, kNameGap);
  const bool broken = needed > row && std::ranges::any_of(buttons, [](const auto& button) {
                        return Locked(*button);
                      });
  if (broken) std::tie(needs, needed) = Needs(buttons, true, kNameGap);
  const float spare = (row - needed) / static_cast<float>(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i)
    SetWidth(*buttons[i], spare >= 0 ? needs[i] + spare : needs[i] * row / needed, broken);
}

}  // namespace zavudu
