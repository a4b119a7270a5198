#include "small_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/world_text.h"

namespace zavudu::drive {
namespace {

/// False when the text or a canvas group above it is fully faded out, when it is still growing in
/// from nothing, and for a text outside any canvas, unless it stands in the world by itself.
bool Seen(const engine::Text& text) {
  const engine::Canvas* canvas = engine::Canvas::Of(text.Object());
  if (text.Alpha() <= 0) return false;
  if (!canvas) return dynamic_cast<const engine::WorldText*>(&text) != nullptr;
  if (text.Object().WorldScale().y < 0.01f * canvas->Object().WorldScale().y) return false;
  for (const engine::SceneObject* object = &text.Object(); object; object = object->Parent()) {
    const auto* group = object->GetComponent<engine::CanvasGroup>();
    if (group && group->Alpha() <= 0) return false;
  }
  return true;
}

bool OnScreenCanvas(const engine::Text& text) {
  const engine::Canvas* canvas = engine::Canvas::Of(text.Object());
  return canvas && canvas->Space() == engine::CanvasSpace::Screen;
}

/// From the text's own space to the world as drawn, with the growth that keeps a world canvas or
/// a world text readable from afar.
engine::Mat4 DrawnMatrix(const engine::Text& text) {
  if (const auto* world = dynamic_cast<const engine::WorldText*>(&text))
    return world->DrawnMatrix() *
           engine::ComposeMatrix({}, {}, engine::Vec3(engine::WorldText::kMetresPerUnit));
  const engine::Canvas& canvas = *engine::Canvas::Of(text.Object());
  return canvas.DrawnMatrix() * glm::inverse(canvas.Object().WorldMatrix()) *
         text.Object().WorldMatrix();
}

/// The height in pixels of a capital that stands on `origin`, a point of the text's own space in
/// the world, as the camera shows it; nothing when that point is behind the camera or off the
/// screen.
std::optional<float> ProjectedCapital(const engine::Mat4& drawn, const engine::Camera& camera,
                                      engine::Vec2 origin, float capital) {
  const auto onScreen = [&](engine::Vec2 point) {
    return camera.WorldToScreenPoint(engine::Vec3(drawn * engine::Vec4(point, 0, 1)));
  };
  const engine::Vec3 foot = onScreen(origin);
  const engine::Vec3 head = onScreen(origin + engine::Vec2(0, capital));
  if (foot.z <= 0 || head.z <= 0 || !camera.PixelRect().Contains(engine::Vec2(foot))) return {};
  return glm::length(engine::Vec2(head) - engine::Vec2(foot));
}

/// The height in ems of a capital's face as the font draws it: the flat top of an H, which stands
/// a little above the layout's nominal capital, grown on both sides for a bold letter. The ink
/// outline around the face is left out, for a player reads the face.
float DrawnCapital(bool bold) {
  static const float kFontCapital = [] {
    float top = 0;
    for (const engine::OutlineEdge& edge : engine::Get<engine::Font>().Outline('H'))
      top = std::max({top, edge.from.y, edge.to.y});
    return top > 0 ? top : engine::Font::kCapHeight;
  }();
  return kFontCapital + (bold ? 2 * engine::kBoldGrowth : 0);
}

/// The capital height in pixels of the text's smallest letter as drawn, after shrinking and size
/// tags; nothing when it shows only sprites, or, in the world, no letter on screen.
std::optional<float> SmallestCapital(const engine::Text& text) {
  const bool screen = OnScreenCanvas(text);
  const engine::Camera* camera = engine::Camera::Main();
  if (!screen && !camera) return {};
  const engine::Mat4 drawn = screen ? engine::Mat4() : DrawnMatrix(text);
  std::optional<float> smallest;
  for (const engine::PlacedGlyph& glyph : text.Layout().glyphs) {
    if (glyph.character->sprite || glyph.character->code == ' ') continue;
    const float capital = glyph.size * DrawnCapital(glyph.character->bold);
    // On a screen canvas a world unit is a pixel.
    const std::optional<float> pixels =
        screen ? capital * text.Object().WorldScale().y
               : ProjectedCapital(drawn, *camera, glyph.origin, capital);
    if (pixels) smallest = std::min(smallest.value_or(*pixels), *pixels);
  }
  return smallest;
}

}  // namespace

std::vector<std::string> SmallTexts(float scale) {
  std::vector<std::string> lines;
  for (engine::Text* text : engine::FindComponents<engine::Text>()) {
    if (!text->Enabled() || text->GetText().empty() || !Seen(*text)) continue;
    const std::optional<float> capitals = SmallestCapital(*text);
    if (!capitals || *capitals >= kReadableCapitalPixels * scale) continue;
    lines.push_back(fmt::format("{:.1f} px capitals  {}  \"{}\"", *capitals, text->Object().Path(),
                                text->GetText()));
  }
  return lines;
}

}  // namespace zavudu::drive
