#pragma once

#include <optional>
#include <string>

#include "core/context/disposable.h"
#include "engine/math/vector.h"
#include "engine/tween/sequence.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace zavudu {

class BroadcastMessageView;

/// Runs the animations of the broadcast panel: a warning's drift, the info line and the event text.
/// Only one info or event animation runs at a time; a new one kills the last.
class BroadcastMessageAnimator final : public Tracked, public virtual IDisposable {
 public:
  static constexpr float MESSAGE_SHOW_MIN_INTERVAL = 0.4f;
  static constexpr float MIN_INTERVAL_BETWEEN_IDENTICAL_MESSAGES = 0.7f;
  static constexpr float BACKGROUND_GAP = 100;
  static constexpr float INFO_MIN_SCALE = 0.5f;
  static constexpr float INFO_TEXT_DURATION = 2.5f;
  static constexpr float EVENT_MIN_SCALE = 0.75f;
  static constexpr float EVENT_MAX_SCALE = 2.0f;
  static constexpr float EVENT_TEXT_DURATION = 1.5f;

  explicit BroadcastMessageAnimator(UIBroadcastHierarchy& hierarchy);

  void Dispose() override { KillText(); }

  /// Up and out over `duration` seconds of game time; then `done`.
  void AnimatePopup(BroadcastMessageView& view, float duration,
                    Delegate<void(BroadcastMessageView&)> done);
  /// In unscaled time, so it also runs while the game stands still. The line never comes to hide a
  /// button or a title that it did not hide as it showed (see `Watch`). A line at a place that its
  /// sender names belongs to what it was shown on: it moves with it as its list scrolls, goes with
  /// it, and goes when it would leave the list; wider than its list's tile, it breaks into two
  /// smaller lines, as does any line too long for the event line. With `elsewhereIfHiding`, a named
  /// place where the line would hide something, or on a list's tile, is left for the first free
  /// notice place, clear of that whole tile: what the line tells of is on it.
  void AnimateInfo(std::optional<engine::Vec2> position, std::optional<engine::Vec2> move,
                   std::optional<float> duration, bool elsewhereIfHiding = false,
                   bool keepOnPicture = false);
  void AnimateEvent();
  /// Late in each frame, once the screen has changed for the frame: moves the info line as the
  /// screen under it asks. A line in a notice place that comes to hide something, as the next
  /// screen comes in, is out of sight until a free place has held for a few frames, and shows there
  /// for the rest of its time; a line at a named place goes.
  void Watch();

 private:
  void KillText();
  /// Where an info line starts when its sender names no place: the first free notice place for
  /// its rise (see `FreeNoticePlace`); else the event line's own place.
  engine::Vec3 FreePlace();
  /// The first of the panel's notice places where the line, rising by `rise`, hides no button nor
  /// title; where none has room for the rise, the first where it hides none standing still, and
  /// `rise` is made none. Where none is clear of everything, the same over a list's headings,
  /// and `headingsYield` says so.
  std::optional<engine::Vec3> FreeNoticePlace(engine::Vec3& rise, bool& headingsYield) const;
  /// Where an info line starts at the place its sender names: moved sideways as little as keeps
  /// its plate whole on the screen.
  engine::Vec3 OnScreen(engine::Vec3 position);
  void FitBackground();
  /// Remembers what the line shown at `position` belongs to, and fits it there; where it starts.
  /// Out of any list, with `keepOnPicture`, a line wider than the picture it was shown on breaks in
  /// two, as on a list's tile, so that it stays over that and off what stands beside it.
  engine::Vec3 Follow(engine::Vec3 position, bool keepOnPicture);
  /// Breaks the text in two (see `BreakInTwo`) when its plate, at `position`, is wider than
  /// `tile`; where the line starts then, its middle at `position`.
  engine::Vec3 FitInside(const engine::Rect& tile, engine::Vec3 position);
  /// Breaks the text in two when it would shrink too far to be read on a small phone to fit the
  /// event line on one line.
  void BreakTooLongLine();
  /// Breaks the text at its middle space into two lines a size smaller, about a label's, with the
  /// line and its plate grown to hold them; a text already broken, or with no space, stays as it
  /// is.
  void BreakInTwo();
  /// The text as it was before `BreakInTwo`, at its size then, with its line and plate fitted.
  void Unbreak();
  /// `position` moved up or down as little as keeps the plate, over all of its rise, whole inside
  /// the list that the line follows, as on a tile that the list shows only in part.
  engine::Vec3 InsideList(engine::Vec3 position);
  /// Whether the plate at `position`, still to rise by `rise`, stands clear of what it must not
  /// cover.
  bool Clear(engine::Vec3 position, engine::Vec3 rise) const;
  /// The whole of the list's tile at `position`; none out of a list.
  static engine::SceneObject* TileAt(engine::Vec2 position);
  /// Where the tile that the line keeps off stands now, as its list scrolls; none without one.
  std::optional<engine::Rect> KeptOff() const;
  /// Puts the line `progress` of its way up.
  void Rise(float progress);
  void Leave();

  Ref<UIBroadcastHierarchy> hierarchy_;
  Ref<engine::Sequence> textTween_;
  engine::Vec3 originalTextPos_;
  engine::Vec2 eventSize_;
  float backgroundHeight_ = 0;
  /// The size the info line was given before it broke in two: an event message that follows keeps
  /// the size the last info line set, not the broken line's smaller one.
  std::optional<float> unbrokenFontSize_;
  std::optional<std::string> unbrokenText_;
  /// The running info line: where it started, how far it rises, and whether it stood clear then.
  engine::Vec3 from_;
  engine::Vec3 rise_;
  bool placed_ = false;
  bool clear_ = false;
  /// The line stands over a list's heading, as no place clear of everything was found.
  bool headingsYield_ = false;
  /// Gone for good; or out of sight while it looks for a place, and the place found so often.
  bool gone_ = true;
  bool waiting_ = false;
  std::optional<engine::Vec3> waitingFor_;
  int heldFrames_ = 0;
  float progress_ = 0;
  /// What a line sent away from its tile keeps off.
  Ref<engine::SceneObject> keepOff_;
  /// What a line at a named place was shown on, and where that stood.
  Ref<engine::SceneObject> anchor_;
  bool anchored_ = false;
  engine::Vec3 anchorAt_;
  Ref<engine::ScrollView> list_;
};

}  // namespace zavudu
