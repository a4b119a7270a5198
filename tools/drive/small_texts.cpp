#include "small_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"

namespace zavudu::drive {
namespace {

/// False when the text or a canvas group above it is fully faded out, when it is still growing in
/// from nothing, and for a label in the world, which is as large as it is near.
bool Seen(const engine::Text& text) {
  if (text.Alpha() <= 0 || text.Object().WorldScale().y < 0.01f) return false;
  const engine::Canvas* canvas = engine::Canvas::Of(text.Object());
  if (!canvas || canvas->Space() != engine::CanvasSpace::Screen) return false;
  for (const engine::SceneObject* object = &text.Object(); object; object = object->Parent()) {
    const auto* group = object->GetComponent<engine::CanvasGroup>();
    if (group && group->Alpha() <= 0) return false;
  }
  return true;
}

/// The em of the text's smallest letter in layout units, after shrinking and size tags; nothing
/// when it shows only sprites.
std::optional<float> SmallestEm(const engine::Text& text) {
  std::optional<float> smallest;
  for (const engine::PlacedGlyph& glyph : text.Layout().glyphs) {
    if (glyph.character->sprite || glyph.character->code == ' ') continue;
    smallest = std::min(smallest.value_or(glyph.size), glyph.size);
  }
  return smallest;
}

}  // namespace

std::vector<std::string> SmallTexts(float scale) {
  std::vector<std::string> lines;
  for (engine::Text* text : engine::FindComponents<engine::Text>()) {
    if (!text->Enabled() || text->GetText().empty() || !Seen(*text)) continue;
    const std::optional<float> em = SmallestEm(*text);
    if (!em) continue;
    // On a screen canvas a world unit is a pixel.
    const float pixels = *em * text->Object().WorldScale().y;
    const float capitals = pixels * engine::Font::kCapHeight;
    if (pixels >= kReadableEmPixels * scale && capitals >= kReadableCapitalPixels * scale) continue;
    lines.push_back(fmt::format("{:.1f} px em, {:.1f} px capitals  {}  \"{}\"", pixels, capitals,
                                text->Object().Path(), text->GetText()));
  }
  return lines;
}

}  // namespace zavudu::drive
