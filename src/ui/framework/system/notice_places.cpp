#include "ui/framework/system/notice_places.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/widget.h"

namespace zavudu {
namespace {

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 min = glm::min(a.Min(), b.Min());
  const engine::Vec2 max = glm::max(a.Max(), b.Max());
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// What a graphic draws over: a text's words, centred in its rect, no wider nor taller than that;
/// any other picture's whole rect.
engine::Rect Drawn(const engine::Graphic& graphic) {
  const auto& rect = engine::RectTransform::Of(graphic.Object());
  const engine::Rect box = rect.WorldRect();
  const auto* text = dynamic_cast<const engine::Text*>(&graphic);
  if (!text || rect.Size().x <= 0) return box;
  const float scale = box.width / rect.Size().x;
  const engine::Vec2 size =
      glm::min(engine::Vec2(text->PreferredWidth(), text->PreferredHeight()) * scale, box.Size());
  const engine::Vec2 min = box.Center() - size / 2.0f;
  return {min.x, min.y, size.x, size.y};
}

/// `rect` cut to what the widgets above `object` that clip what is under them, as a list's
/// viewport, let show; none when they hide all of it.
std::optional<engine::Rect> InSight(engine::Rect rect, const engine::SceneObject& object) {
  bool hidden = false;
  for (const engine::SceneObject* up = object.Parent(); up && !hidden; up = up->Parent()) {
    engine::ForEachWidget(*up, [&](const engine::Widget& widget) {
      if (!widget.ClipsChildren()) return;
      const engine::Rect clip = widget.Rectangle().WorldRect();
      const engine::Vec2 min = glm::max(rect.Min(), clip.Min());
      const engine::Vec2 max = glm::min(rect.Max(), clip.Max());
      hidden |= max.x <= min.x || max.y <= min.y;
      rect = {min.x, min.y, max.x - min.x, max.y - min.y};
    });
  }
  if (hidden) return std::nullopt;
  return rect;
}

/// Whether `box` covers what `object` shows of `rect`.
bool CoversInSight(const engine::Rect& box, const engine::Rect& rect,
                   const engine::SceneObject& object) {
  const std::optional<engine::Rect> shown = InSight(rect, object);
  return shown && box.Overlaps(*shown);
}

/// What the plate's pictures cover, over the whole of the rise.
engine::Rect Swept(const engine::RectTransform& plate, engine::Vec3 rise) {
  engine::Rect box = plate.WorldRect();
  for (const engine::Graphic* graphic :
       plate.Object().GetComponentsInChildren<engine::Graphic>(engine::Inactive::Include)) {
    box = Union(box, Drawn(*graphic));
  }
  engine::Rect risen = box;
  risen.x += rise.x;
  risen.y += rise.y;
  return Union(box, risen);
}

/// Only what shows of it counts: a card's button that its list has scrolled up out of sight
/// stands over the strip above the list, hidden, and leaves that strip free.
bool Covers(const engine::Rect& box, engine::Component& component) {
  engine::SceneObject& object = component.Object();
  return CoversInSight(box, engine::RectTransform::Of(object).WorldRect(), object);
}

/// Only what shows of it counts: a heading that its list has scrolled up out of sight stands over
/// the strip above the list, hidden.
bool Covers(const engine::Rect& box, UIKeptClearOfNotices& kept) {
  engine::SceneObject& object = kept.Object();
  if (!kept.drawn) return CoversInSight(box, engine::RectTransform::Of(object).WorldRect(), object);
  const auto graphics = object.GetComponentsInChildren<engine::Graphic>();
  return std::ranges::any_of(graphics, [&](const engine::Graphic* graphic) {
    return graphic->Alpha() > 0 && CoversInSight(box, Drawn(*graphic), graphic->Object());
  });
}

}  // namespace

engine::Rect NoticePlate(engine::SceneObject& line, const engine::RectTransform& plate,
                         engine::Vec3 position, engine::Vec3 rise) {
  const engine::Vec3 found = line.Position();
  const engine::Vec3 scale = line.LocalScale();
  line.SetLocalScale(engine::Vec3(1));
  line.SetPosition(position);
  const engine::Rect box = Swept(plate, rise);
  line.SetPosition(found);
  line.SetLocalScale(scale);
  return box;
}

bool HidesSomething(const engine::Rect& box, bool headingsYield) {
  // A card that reads on a tap holds its own buttons, which are what must stay in sight.
  const auto button = [&](engine::Button* each) {
    return Covers(box, *each) && engine::TouchPointOf(*each) &&
           each->Object().GetComponentsInChildren<engine::Button>().size() <= 1;
  };
  const auto title = [&](UIKeptClearOfNotices* each) {
    return !(headingsYield && each->yields) && Covers(box, *each);
  };
  return std::ranges::any_of(engine::FindComponents<engine::Button>(), button) ||
         std::ranges::any_of(engine::FindComponents<UIKeptClearOfNotices>(), title);
}

void UINoticePlaces::Fields(engine::FieldList& fields) { fields.Require("places", places); }

void UIKeptClearOfNotices::Fields(engine::FieldList& fields) {
  fields.Add("drawn", drawn);
  fields.Add("yields", yields);
}

std::optional<engine::Vec3> FreeNoticePlace(const UINoticePlaces& places, engine::SceneObject& line,
                                            const engine::RectTransform& plate, engine::Vec3 rise,
                                            std::optional<engine::Rect> keepOff,
                                            bool headingsYield) {
  if (places.places.empty()) return std::nullopt;
  const auto free = [&](engine::Vec2 spot) {
    const engine::Rect box = NoticePlate(line, plate, engine::Vec3(spot, line.Position().z), rise);
    return !HidesSomething(box, headingsYield) && !(keepOff && box.Overlaps(*keepOff));
  };
  std::vector<engine::Vec2> spots;
  for (const Ref<engine::RectTransform>& place : places.places) {
    spots.push_back(place->WorldRect().Center());
    if (free(spots.back())) return engine::Vec3(spots.back(), line.Position().z);
  }
  // Every height between the highest place and the lowest, down from the top, by an eighth of a
  // plate; in the middle of the free heights there, down to a plate below the first, so that in a
  // band little taller than the plate, as between the chapters map's high and low chapters, it
  // keeps off both sides.
  const auto [low, high] = std::ranges::minmax(spots | std::views::transform(&engine::Vec2::y));
  const float plateHeight = NoticePlate(line, plate, line.Position(), engine::Vec3(0)).height;
  const float step = std::max(1.0f, plateHeight / 8);
  std::optional<float> first;
  float last = 0;
  for (float y = high - step; y > low && !(first && *first - y > plateHeight); y -= step) {
    const bool clear = free({spots.front().x, y});
    if (first && !clear) break;
    if (clear && !first) first = y;
    if (clear) last = y;
  }
  if (!first) return std::nullopt;
  return engine::Vec3(spots.front().x, (*first + last) / 2, line.Position().z);
}

engine::Vec3 SidewaysOnScreen(engine::SceneObject& line, const engine::RectTransform& plate,
                              engine::Vec3 position, float width, float margin) {
  const engine::Rect box = NoticePlate(line, plate, position, engine::Vec3(0));
  if (box.width > width - 2 * margin)
    return {position.x + width / 2 - box.Center().x, position.y, position.z};
  const float left = std::max(0.0f, margin - box.x);
  const float right = std::max(0.0f, box.x + box.width - (width - margin));
  return {position.x + left - right, position.y, position.z};
}

}  // namespace zavudu
