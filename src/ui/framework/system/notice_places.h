#pragma once

#include <optional>
#include <vector>

#include "core/ownership.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {

/// Beside `UIBroadcastHierarchy`: the places, in the order tried, that an info line takes when its
/// sender names none. A screen's buttons and titles stand in different places, so the line goes to
/// the first place where it hides none of them.
struct UINoticePlaces final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  /// Each one's middle is where the line's middle starts.
  std::vector<Ref<engine::RectTransform>> places;
};

/// On a window's or a screen's title, or a card's grant or timer: an info line keeps off it while
/// it is shown.
struct UIKeptClearOfNotices final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  /// Only what its shown pictures and words draw keeps the line off, not its whole rect: a card's
  /// grant stands in a rect taller than its icon, and a timer that does not run draws nothing.
  bool drawn = false;
  /// A section's heading in a list, between rows of cards: a line that finds no place clear of
  /// everything may lie over it, for that gap may be the only one a tall list leaves. Only what a
  /// list shows of a mark keeps the line off, not what it has scrolled out of sight.
  bool yields = false;
};

/// What the plate under `line` covers, with `line` moved to `position` at its full size and risen
/// by `rise` from there. `line` is left where it was found.
engine::Rect NoticePlate(engine::SceneObject& line, const engine::RectTransform& plate,
                         engine::Vec3 position, engine::Vec3 rise);

/// Whether `box` hides a button that a finger can reach, or a shown `UIKeptClearOfNotices` (one
/// that `yields` only while `headingsYield` is false). A button that holds buttons, as a card that
/// reads on a tap, counts only by those; a button counts only by what a list shows of it.
bool HidesSomething(const engine::Rect& box, bool headingsYield = false);

/// The first of `places` at which the plate under `line`, with `line` moved there at its full size
/// and risen by `rise` from there, covers no button that a finger can reach, no shown
/// `UIKeptClearOfNotices` (headings that yield aside, with `headingsYield`) and nothing of
/// `keepOff`; else, down from the highest place to the lowest, under the first place, the middle
/// of the first such heights, no farther than a plate apart; none when there is none. `line` is
/// left where it was found.
std::optional<engine::Vec3> FreeNoticePlace(const UINoticePlaces& places, engine::SceneObject& line,
                                            const engine::RectTransform& plate, engine::Vec3 rise,
                                            std::optional<engine::Rect> keepOff = std::nullopt,
                                            bool headingsYield = false);

/// `position` moved sideways as little as it takes for the plate under `line`, with `line` there at
/// its full size, to stand whole inside a screen `width` pixels wide, `margin` pixels in from its
/// sides; centred when it is wider than that. `line` is left where it was found.
engine::Vec3 SidewaysOnScreen(engine::SceneObject& line, const engine::RectTransform& plate,
                              engine::Vec3 position, float width, float margin);

}  // namespace zavudu
