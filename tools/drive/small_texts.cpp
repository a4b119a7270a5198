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

namespace zavudu::drive {
namespace {

/// False when the text or a canvas group above it is fully faded out, when it is still growing in
/// from nothing, and for a text outside any canvas: a number that flies off a hit or a name over an
/// enemy, which is as large as it is near.
bool Seen(const engine::Text& text) {
  const engine::Canvas* canvas = engine::Canvas::Of(text.Object());
  if (!canvas || text.Alpha() <= 0) return false;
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

/// The height in pixels of a capital that stands on `origin`, a point of the text's own space on a
/// world canvas, as the camera shows it; nothing when that point is behind the camera or off the
/// screen.
std::optional<float> ProjectedCapital(const engine::Text& text, const engine::Camera& camera,
                                      engine::Vec2 origin, float capital) {
  const auto onScreen = [&](engine::Vec2 point) {
    return camera.WorldToScreenPoint(text.Object().TransformPoint(engine::Vec3(point, 0)));
  };
  const engine::Vec3 foot = onScreen(origin);
  const engine::Vec3 head = onScreen(origin + engine::Vec2(0, capital));
  if (foot.z <= 0 || head.z <= 0 || !camera.PixelRect().Contains(engine::Vec2(foot))) return {};
  return glm::length(engine::Vec2(head) - engine::Vec2(foot));
}

/// The capital height in pixels of the text's smallest letter as drawn, after shrinking and size
/// tags; nothing when it shows only sprites, or, in the world, no letter on screen.
std::optional<float> SmallestCapital(const engine::Text& text) {
  const bool screen = OnScreenCanvas(text);
  const engine::Camera* camera = engine::Camera::Main();
  if (!screen && !camera) return {};
  std::optional<float> smallest;
  for (const engine::PlacedGlyph& glyph : text.Layout().glyphs) {
    if (glyph.character->sprite || glyph.character->code == ' ') continue;
    const float capital = glyph.size * engine::Font::kCapHeight;
    // On a screen canvas a world unit is a pixel.
    const std::optional<float> pixels =
        screen ? capital * text.Object().WorldScale().y
               : ProjectedCapital(text, *camera, glyph.origin, capital);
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
