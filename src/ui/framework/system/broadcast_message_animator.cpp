/*
 * Animates three kinds of on-screen message: popups that fly up and fade, an info line that rises
 * over a plate, and a large event text. The info line and the event text share one text and one
 * tween, so starting either stops the other. `AnimateInfo` picks a place and starts a tween that
 * only advances a progress from 0 to 1; `Rise` and `Watch` turn it into a position. `Watch` has to
 * be called each frame, as it follows what the line stands on and moves or ends the line when it
 * begins to cover something.
 */
#include "ui/framework/system/broadcast_message_animator.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/ui_tweens.h"
#include "ui/framework/system/broadcast_message_view.h"
#include "ui/framework/system/notice_places.h"

namespace zavudu {

using engine::Ease;
namespace tween = engine::tween;

namespace {

/// Between a notice's plate and the screen's sides.
constexpr float kEdgePixels = 8;

/// A line broken in two to fit its tile is drawn this much smaller, at about a label's size: two
/// lines at the full size stand over much more of the tile than the button under them.
constexpr float kBrokenLineScale = 0.87f;

/// A line that would shrink below this to fit the event line on one line breaks in two instead:
/// the event line's large letters, shrunk further, are too small to read on a small phone.
constexpr float kLeastShrink = 0.8f;

/// How many frames a screen's free place holds before a line that had to leave its own shows there:
/// a screen that comes in shows and hides its parts for a frame or two.
constexpr int kSettledFrames = 6;

// Two opposite corners are enough, because both boxes are aligned to the axes.
bool Inside(const engine::Rect& box, const engine::Rect& bounds) {
  return bounds.Contains(box.Min()) && bounds.Contains(box.Max());
}

/// `text` with its space nearest the middle made a line break; as it was when it has no space.
std::string BrokenAtTheMiddle(const std::string& text) {
  // "NEW WEAPON UNLOCKED" has 19 characters, so the middle is 9. The spaces nearest it are at 3
  // and 10; 10 is closer, which gives "NEW WEAPON" over "UNLOCKED". On a tie the earlier space
  // wins.
  const size_t middle = text.size() / 2;
  const size_t before = text.rfind(' ', middle);
  const size_t after = text.find(' ', middle);
  size_t at = before;
  if (at == std::string::npos || (after != std::string::npos && after - middle < middle - at))
    at = after;
  if (at == std::string::npos) return text;
  std::string broken = text;
  broken[at] = '\n';
  return broken;
}

/// The smallest shown picture on or under `object` that holds `point`: what a line shown there
/// stands on.
engine::Rect ShownOn(engine::SceneObject& object, engine::Vec2 point) {
  // Starting from the object's own box means that a point on no smaller picture still gives a
  // usable result.
  engine::Rect on = engine::RectTransform::Of(object).WorldRect();
  for (engine::Graphic* graphic : object.GetComponentsInChildren<engine::Graphic>()) {
    const engine::Rect box = engine::RectTransform::Of(graphic->Object()).WorldRect();
    if (box.Contains(point) && box.width * box.height < on.width * on.height) on = box;
  }
  return on;
}

}  // namespace

// The sizes are measured here, before any notice has changed them. Later fitting starts from these
// values, so repeated breaking and refitting does not add up.
BroadcastMessageAnimator::BroadcastMessageAnimator(UIBroadcastHierarchy& hierarchy)
    : hierarchy_(hierarchy),
      originalTextPos_(hierarchy.EventRect->Object().Position()),
      eventSize_(hierarchy.EventRect->Size()),
      backgroundHeight_(hierarchy.Background ? hierarchy.Background->Height() : 0) {}

// With a duration of 2, the popup moves 100 up in 0.4 seconds and 400 more in the other 1.6. It
// grows from 0.9 to full size by 0.2, is back at 0.9 by 0.6, and fades from 1 to 2. The first move
// has a fixed length, so the duration has to be longer than 0.4.
void BroadcastMessageAnimator::AnimatePopup(BroadcastMessageView& view, float duration,
                                            Delegate<void(BroadcastMessageView&)> done) {
  engine::SceneObject& object = *view.sceneObject;
  engine::Text& text = *view.messageText;
  object.SetAsLastSibling();
  engine::Sequence& sequence = tween::NewSequence(view);
  sequence.Append(tween::LocalMove(object, {0, 100, 0}, 0.4f).SetRelative().SetEase(Ease::OutSine));
  sequence.Append(
      tween::LocalMove(object, {0, 400, 0}, duration - 0.4f).SetRelative().SetEase(Ease::Linear));
  object.SetLocalScale(engine::Vec3(0.9f));
  sequence.Insert(0,
                  tween::Scale(object, 1.0f, std::min(duration / 2, 0.2f)).SetEase(Ease::OutQuad));
  sequence.Insert(
      std::min(duration / 2, 0.2f),
      tween::Scale(object, 0.9f, std::min(duration / 2, 0.4f)).SetEase(Ease::InOutQuad));
  sequence.Insert(duration / 2, tween::Fade(text, 0, duration / 2).SetEase(Ease::Linear));
  // The outline carries its own alpha, so it gets a fade of its own beside that of the letters.
  sequence.Insert(duration / 2, tween::To(
                                    text, [&text] { return text.OutlineColor().a; },
                                    [&text](float alpha) {
                                      text.SetOutlineColor(text.OutlineColor().WithAlpha(alpha));
                                    },
                                    0.0f, duration / 2)
                                    .SetEase(Ease::Linear));
  sequence.AppendCallback({&view, [&view, done] { done(view); }});
  view.movingSequence = sequence;
}

// A given position is tried first; a free place replaces it only when the line would not be clear
// there and `elsewhereIfHiding` is set. Whether the final place was clear is kept in `clear_`,
// since `Watch` moves or ends only a line that began clear.
void BroadcastMessageAnimator::AnimateInfo(std::optional<engine::Vec2> position,
                                           std::optional<engine::Vec2> move,
                                           std::optional<float> duration, bool elsewhereIfHiding,
                                           bool keepOnPicture) {
  KillText();
  UIBroadcastHierarchy& view = *hierarchy_;
  engine::SceneObject& rect = view.EventRect->Object();
  // Not to be found under its own start.
  rect.SetActive(false);
  // Dropped, not restored: they belong to the previous notice, and putting the old text back would
  // overwrite the one about to be shown.
  unbrokenFontSize_.reset();
  unbrokenText_.reset();
  FitBackground();
  BreakTooLongLine();
  const float height = static_cast<float>(engine::Engine::Current().Screen().height);
  // By default the line rises 4.5% of the screen's height, which is 48.6 on a screen 1080 high.
  rise_ = move ? engine::Vec3(*move, 0) : engine::Vec3(0, 0.045f * height, 0);
  anchor_ = nullptr;
  anchored_ = false;
  waiting_ = false;
  waitingFor_ = std::nullopt;
  heldFrames_ = 0;
  progress_ = 0;
  list_ = nullptr;
  placed_ = !position;
  headingsYield_ = false;
  // `Clear` also tests against this tile, so a line that may go elsewhere does so as soon as its
  // plate touches the list tile it was asked for.
  keepOff_ = position && elsewhereIfHiding ? TileAt(*position) : nullptr;
  from_ = position ? OnScreen(Follow(engine::Vec3(*position, 0), keepOnPicture)) : FreePlace();
  // Has to follow the choice of place: finding a free one may set `rise_` to zero and change
  // `headingsYield_`, and following a tile may break the line and resize its plate.
  clear_ = Clear(from_, rise_);
  if (position && elsewhereIfHiding && !clear_) {
    // The line no longer belongs to the tile. A list left set would make `Clear` demand a place
    // inside it, and an anchor left set would make `Watch` drag the line along. The break made to
    // fit the tile is undone too, unless the line is too long anyway.
    anchor_ = nullptr;
    anchored_ = false;
    list_ = nullptr;
    placed_ = true;
    Unbreak();
    BreakTooLongLine();
    from_ = FreePlace();
    clear_ = Clear(from_, rise_);
  }
  const float seconds = duration.value_or(INFO_TEXT_DURATION);
  view.EventGroup->SetAlpha(0);
  rect.SetLocalScale(engine::Vec3(INFO_MIN_SCALE));
  rect.SetActive(true);
  rect.SetPosition(from_);
  gone_ = false;

  engine::Sequence& sequence = tween::NewSequence(*this);
  // The tween drives a progress and not the position, so `Watch` can change `from_` and `rise_` in
  // mid-flight without a restart.
  sequence.Append(tween::Float(*this, 0, 1, seconds, [this](float progress) {
                    Rise(progress);
                  }).SetEase(view.EventFloatCurve));
  sequence.Insert(0, tween::Scale(rect, 1.0f, 0.15f));
  sequence.Insert(0, tween::Fade(*view.EventGroup, 1, 0.05f));
  // The fade takes the last 35% and so ends with the rise: over 2 seconds it starts at 1.3 and
  // lasts 0.7.
  sequence.Insert(0.65 * seconds, tween::Fade(*view.EventGroup, 0, 0.35f * seconds));
  sequence.AppendCallback({&rect, [this, &rect] {
                             gone_ = true;
                             rect.SetActive(false);
                           }});
  sequence.SetUnscaled();
  textTween_ = sequence;
}

// After a pause of 0.225 seconds the text grows and fades in; the fade out starts at 1.46625 and
// takes 0.25875, ending at 1.725, just when the object is hidden. `gone_` stays set throughout, so
// `Watch` leaves the event alone.
void BroadcastMessageAnimator::AnimateEvent() {
  KillText();
  if (unbrokenFontSize_) hierarchy_->EventText->SetFontSize(*std::exchange(unbrokenFontSize_, {}));
  FitBackground();
  engine::Text& text = *hierarchy_->EventText;
  engine::SceneObject& object = text.Object();
  text.SetAlpha(0);
  object.SetLocalScale(engine::Vec3(EVENT_MIN_SCALE));
  object.SetActive(true);

  engine::Sequence& sequence = tween::NewSequence(*this);
  sequence.Insert(0.225, tween::Scale(object, EVENT_MAX_SCALE, EVENT_TEXT_DURATION)
                             .SetEase(hierarchy_->EventTextCurve));
  sequence.Insert(0.225, tween::Fade(text, 1, 0.3f));
  sequence.Insert(1.46625, tween::Fade(text, 0, 0.25875f));
  sequence.InsertCallback(1.725, {&object, [&object] { object.SetActive(false); }});
  textTween_ = sequence;
}

void BroadcastMessageAnimator::KillText() {
  // Keeps `Rise` and `Watch` from moving the line until `AnimateInfo` starts another.
  gone_ = true;
  if (textTween_) textTween_->Kill();
}

engine::Vec3 BroadcastMessageAnimator::FreePlace() {
  // The original place is the last resort and is taken without a test.
  return FreeNoticePlace(rise_, headingsYield_).value_or(originalTextPos_);
}

// Tries up to four searches in order: headings respected with the full rise, the same standing
// still, then both again with headings yielding. `rise` becomes zero only if a still place is
// found; on failure it is unchanged and `headingsYield` is false.
std::optional<engine::Vec3> BroadcastMessageAnimator::FreeNoticePlace(engine::Vec3& rise,
                                                                      bool& headingsYield) const {
  const auto* places = hierarchy_->Object().GetComponent<UINoticePlaces>();
  if (!places || !hierarchy_->Background) return std::nullopt;
  engine::SceneObject& line = hierarchy_->EventRect->Object();
  for (const bool yield : {false, true}) {
    headingsYield = yield;
    std::optional<engine::Vec3> free =
        zavudu::FreeNoticePlace(*places, line, *hierarchy_->Background, rise, KeptOff(), yield);
    if (free) return free;
    // A search without a rise would only repeat the one above.
    if (rise == engine::Vec3(0)) continue;
    free = zavudu::FreeNoticePlace(*places, line, *hierarchy_->Background, engine::Vec3(0),
                                   KeptOff(), yield);
    if (!free) continue;
    rise = engine::Vec3(0);
    return free;
  }
  headingsYield = false;
  return std::nullopt;
}

engine::Vec3 BroadcastMessageAnimator::OnScreen(engine::Vec3 position) {
  if (!hierarchy_->Background) return position;
  const auto width = static_cast<float>(engine::Engine::Current().Screen().width);
  return SidewaysOnScreen(hierarchy_->EventRect->Object(), *hierarchy_->Background, position, width,
                          kEdgePixels);
}

void BroadcastMessageAnimator::FitBackground() {
  engine::Text& text = *hierarchy_->EventText;
  // The height is reset and the layout rebuilt before the width is read, as an earlier break may
  // have left the line taller.
  hierarchy_->EventRect->SetHeight(eventSize_.y);
  engine::RebuildLayout(text.Object());
  if (!hierarchy_->Background) return;
  hierarchy_->Background->SetWidth(std::max(0.0f, text.PreferredWidth() - BACKGROUND_GAP));
  hierarchy_->Background->SetHeight(backgroundHeight_);
}

// Ties the line to whatever lies under `position`. The result can differ from `position` only on a
// list tile, but the text may be broken in two on the way.
engine::Vec3 BroadcastMessageAnimator::Follow(engine::Vec3 position, bool keepOnPicture) {
  anchor_ = engine::UiObjectAt(engine::Vec2(position));
  // Kept apart from `anchor_` so that `Watch` can tell a line whose object has vanished from one
  // that never had any.
  anchored_ = bool(anchor_);
  if (!anchored_) return position;
  anchorAt_ = anchor_->Position();
  list_ = anchor_->GetComponentInParent<engine::ScrollView>();
  if (!list_ && keepOnPicture)
    return FitInside(ShownOn(*anchor_, engine::Vec2(position)), position);
  const engine::Control* tile = engine::ControlOf(anchor_.Get());
  if (!list_ || !tile || tile == list_.Get()) return position;
  // Fitting comes first because a break changes the plate that `InsideList` measures.
  return InsideList(FitInside(engine::RectTransform::Of(tile->Object()).WorldRect(), position));
}

// For a list from 100 to 600, a plate from 90 to 130 is moved up by 10, and one from 580 to 620
// down by 20. The plate is measured with its whole rise, so the line stays inside to the end.
engine::Vec3 BroadcastMessageAnimator::InsideList(engine::Vec3 position) {
  if (!hierarchy_->Background) return position;
  const engine::Rect box =
      NoticePlate(hierarchy_->EventRect->Object(), *hierarchy_->Background, position, rise_);
  const engine::Rect list = list_->Viewport().WorldRect();
  const float up = std::max(0.0f, list.y - box.y);
  const float down = std::max(0.0f, box.y + box.height - (list.y + list.height));
  return position + engine::Vec3(0, up - down, 0);
}

// Only the width counts: a line wider than the tile is broken, and `position` comes back
// unchanged.
engine::Vec3 BroadcastMessageAnimator::FitInside(const engine::Rect& tile, engine::Vec3 position) {
  if (!hierarchy_->Background) return position;
  engine::SceneObject& rect = hierarchy_->EventRect->Object();
  const auto plate = [&] {
    return NoticePlate(rect, *hierarchy_->Background, position, engine::Vec3(0));
  };
  const engine::Rect line = plate();
  if (line.width <= tile.width) return position;
  BreakInTwo();
  return position;
}

void BroadcastMessageAnimator::BreakTooLongLine() {
  if (hierarchy_->EventText->PreferredWidth() * kLeastShrink > eventSize_.x) BreakInTwo();
}

// Does nothing to a text that already has a line break or has no space, so a second call cannot
// break or shrink it again.
void BroadcastMessageAnimator::BreakInTwo() {
  engine::Text& text = *hierarchy_->EventText;
  if (text.GetText().find('\n') != std::string::npos) return;
  const std::string broken = BrokenAtTheMiddle(text.GetText());
  if (broken == text.GetText()) return;
  unbrokenText_ = text.GetText();
  text.SetText(broken);
  if (!unbrokenFontSize_) unbrokenFontSize_ = text.FontSize();
  text.SetFontSize(text.FontSize() * kBrokenLineScale);
  const float lines = 2 * kBrokenLineScale;
  hierarchy_->EventRect->SetHeight(eventSize_.y * lines);
  engine::RebuildLayout(text.Object());
  if (!hierarchy_->Background) return;
  hierarchy_->Background->SetWidth(std::max(0.0f, text.PreferredWidth() - BACKGROUND_GAP));
  hierarchy_->Background->SetHeight(backgroundHeight_ * lines);
}

void BroadcastMessageAnimator::Unbreak() {
  if (!unbrokenText_ || !unbrokenFontSize_) return;
  hierarchy_->EventText->SetText(*std::exchange(unbrokenText_, {}));
  hierarchy_->EventText->SetFontSize(*std::exchange(unbrokenFontSize_, {}));
  FitBackground();
}

// Tests the whole path of the rise, not just the starting place. Without a plate there is nothing
// to measure, and the answer is false.
bool BroadcastMessageAnimator::Clear(engine::Vec3 position, engine::Vec3 rise) const {
  if (!hierarchy_->Background) return false;
  const engine::Rect box =
      NoticePlate(hierarchy_->EventRect->Object(), *hierarchy_->Background, position, rise);
  if (list_ && !Inside(box, list_->Viewport().WorldRect())) return false;
  if (const auto tile = KeptOff(); tile && box.Overlaps(*tile)) return false;
  return !HidesSomething(box, headingsYield_);
}

// Gives the outermost control below the list, or null when the point is not on a tile of a list.
engine::SceneObject* BroadcastMessageAnimator::TileAt(engine::Vec2 position) {
  engine::SceneObject* under = engine::UiObjectAt(position);
  const auto* list = under ? under->GetComponentInParent<engine::ScrollView>() : nullptr;
  engine::Control* tile = engine::ControlOf(under);
  if (!list || !tile || tile == list) return nullptr;
  // A button on a card is part of the card.
  for (engine::Control* up = engine::ControlOf(tile->Object().Parent()); up && up != list;
       up = engine::ControlOf(up->Object().Parent()))
    tile = up;
  return &tile->Object();
}

std::optional<engine::Rect> BroadcastMessageAnimator::KeptOff() const {
  if (!keepOff_) return std::nullopt;
  // Read anew on each call, so a tile that scrolls is avoided where it stands now.
  return engine::RectTransform::Of(*keepOff_).WorldRect();
}

void BroadcastMessageAnimator::Rise(float progress) {
  // Recorded even while the line is hidden, so that one coming back continues at the right stage.
  progress_ = progress;
  if (!gone_ && !waiting_) hierarchy_->EventRect->Object().SetPosition(from_ + rise_ * progress);
}

void BroadcastMessageAnimator::Watch() {
  if (gone_) return;
  if (anchored_ && (!anchor_ || !anchor_->ActiveInHierarchy())) return Leave();
  if (anchored_) {
    // Adds only what the anchor has moved since the last call, so the line scrolls along with its
    // tile.
    from_ += anchor_->Position() - anchorAt_;
    anchorAt_ = anchor_->Position();
  }
  engine::SceneObject& rect = hierarchy_->EventRect->Object();
  const engine::Vec3 at = from_ + rise_ * progress_;
  const engine::Vec3 rest = rise_ * (1 - progress_);
  // A line that was not clear at the start is only kept in position. A waiting line skips the
  // test, since it must return through the settled place below.
  if (!clear_ || (!waiting_ && Clear(at, rest))) return rect.SetPosition(at);
  // A line tied to a given position would mean nothing elsewhere, so it ends.
  if (!placed_) return Leave();
  // Out of sight until the screen under it holds still, then at the place found free throughout.
  waiting_ = true;
  // Hidden before the search, so that the line does not count as something in its own way.
  rect.SetActive(false);
  engine::Vec3 still = rest;
  bool headingsYield = false;
  const std::optional<engine::Vec3> free = FreeNoticePlace(still, headingsYield);
  // The first sighting of a place counts 0 and each repeat adds 1, so from there it takes six more
  // calls with the same result. A different place, or none, starts the count again.
  heldFrames_ = free && free == waitingFor_ ? heldFrames_ + 1 : 0;
  waitingFor_ = free;
  if (heldFrames_ < kSettledFrames) return;
  waiting_ = false;
  headingsYield_ = headingsYield;
  if (still == engine::Vec3(0)) rise_ = still;
  // Solved backwards so that the line appears exactly at the free place: with that at 500, a rise
  // of 40 and progress 0.25, the start becomes 490 and the line ends at 530. A rise set to zero
  // has to be stored first.
  from_ = *free - rise_ * progress_;
  rect.SetPosition(*free);
  rect.SetActive(true);
}

// The sequence is not killed; with `gone_` set, its remaining steps no longer move the line.
void BroadcastMessageAnimator::Leave() {
  gone_ = true;
  hierarchy_->EventRect->Object().SetActive(false);
}

}  // namespace zavudu
