/*
 * Builds a show and a hide sequence once, in the constructor, and afterwards only restarts, pauses
 * or kills them. Both run between the blocks' positions at rest, read at construction, and
 * positions one screen height away, so the blocks must stand in place when the animator is made. A
 * later change of screen size measures the header's clip again but leaves these end points as they
 * were.
 */
#include "ui/battle/chapters/ui_marlo_header_info_common_animator.h"

#include "core/events/safe_invoke.h"
#include "core/time/engine_screen_size_tracker.h"
#include "engine/loop/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "ui/battle/chapters/header_clip.h"

namespace zavudu {
namespace {

/// In the units of the blocks' canvas; the screen's pixels outside any canvas.
float ScreenHeight(const MarloHeaderInfoAnimationArgs& args) {
  // The header's canvas gives the height for both blocks; the info block is asked only when there
  // is no header.
  const engine::RectTransform* block = args.header ? args.header.Get() : args.info.Get();
  const engine::Canvas* canvas =
      block ? block->Object().GetComponentInParent<engine::Canvas>() : nullptr;
  if (canvas) return engine::RectTransform::Of(canvas->Object()).Size().y;
  return static_cast<float>(engine::Engine::Current().Screen().height);
}

}  // namespace

UIMarloHeaderInfoCommonAnimator::UIMarloHeaderInfoCommonAnimator(MarloHeaderInfoAnimationArgs args)
    : args_(std::move(args)) {
  const engine::Vec2 screen{0, ScreenHeight(args_)};
  if (args_.header) ClipAboveItsPlace(*args_.header);
  // The tracker raises on its own bus, which may be an ancestor's.
  if (args_.screen)
    AddDisposable(args_.screen->context->events.Subscribe<ScreenSizeChangedEvent>(
        this, &UIMarloHeaderInfoCommonAnimator::ClipHeader));
  // The end points must be known before the sequences are built, since the tweens take them as
  // targets. With a height of 1920, a header resting at y -100 hides at 1820, and an info block
  // resting at 200 hides at -1720.
  if (args_.header) headerInitialPos_ = args_.header->AnchoredPosition();
  if (args_.info) infoInitialPos_ = args_.info->AnchoredPosition();
  headerHidedPos_ = headerInitialPos_ + screen;
  infoHidedPos_ = infoInitialPos_ - screen;
  BuildShow();
  BuildHide();
}

// Passes the way from the header's current position back to its rest: with rest at -100 and the
// header at 1820, that is -1920, and zero once it is in place.
void UIMarloHeaderInfoCommonAnimator::ClipHeader() {
  if (args_.header)
    ClipAboveItsPlace(*args_.header, headerInitialPos_ - args_.header->AnchoredPosition());
}

void UIMarloHeaderInfoCommonAnimator::BuildShow() {
  engine::Sequence& show = engine::tween::NewSequence(*this);
  show.InsertCallback(0, {this, &UIMarloHeaderInfoCommonAnimator::ClipHeader});
  if (args_.header)
    show.Insert(0, engine::tween::AnchoredMove(*args_.header, headerInitialPos_, args_.duration)
                       .SetEase(engine::Ease::OutQuad));
  if (args_.info)
    show.Insert(0, engine::tween::AnchoredMove(*args_.info, infoInitialPos_, args_.duration)
                       .SetEase(engine::Ease::OutQuad));
  if (args_.buttonsCanvas) {
    show.Insert(args_.buttonsShowDelay,
                engine::tween::Fade(*args_.buttonsCanvas, 1, args_.duration));
    // Taps are let through as the fade starts, not when it ends. With the default times the
    // buttons fade from 0.35 s to 0.7 s and can be pressed from 0.35 s.
    show.InsertCallback(args_.buttonsShowDelay, {this, [this] {
                                                   if (args_.buttonsCanvas)
                                                     args_.buttonsCanvas->SetBlocksRaycasts(true);
                                                 }});
  }
  // The delay counts from the end of the slide, so the defaults call back at 0.35 s, while the
  // buttons are still fading in.
  show.InsertCallback(args_.showCallbackDelay + args_.duration,
                      {this, [this] { SafeInvoke(args_.showCallback); }});
  // Without auto-kill off, a finished sequence could not be restarted; the pause keeps it from
  // playing before Show.
  show.SetAutoKill(false).Pause();
  showTween_ = show;
}

// The same steps towards the hidden positions. By default the buttons stop taking taps at once, as
// the blocks begin to leave.
void UIMarloHeaderInfoCommonAnimator::BuildHide() {
  engine::Sequence& hide = engine::tween::NewSequence(*this);
  hide.InsertCallback(0, {this, &UIMarloHeaderInfoCommonAnimator::ClipHeader});
  if (args_.header)
    hide.Insert(0, engine::tween::AnchoredMove(*args_.header, headerHidedPos_, args_.duration)
                       .SetEase(engine::Ease::InQuad));
  if (args_.info)
    hide.Insert(0, engine::tween::AnchoredMove(*args_.info, infoHidedPos_, args_.duration)
                       .SetEase(engine::Ease::InQuad));
  if (args_.buttonsCanvas) {
    hide.Insert(args_.buttonsHideDelay,
                engine::tween::Fade(*args_.buttonsCanvas, 0, args_.duration));
    hide.InsertCallback(args_.buttonsHideDelay, {this, [this] {
                                                   if (args_.buttonsCanvas)
                                                     args_.buttonsCanvas->SetBlocksRaycasts(false);
                                                 }});
  }
  hide.InsertCallback(args_.hideCallbackDelay + args_.duration,
                      {this, [this] { SafeInvoke(args_.hideCallback); }});
  hide.SetAutoKill(false).Pause();
  hideTween_ = hide;
}

// The other sequence is paused first, because both drive the same positions and the same alpha and
// would fight over them.
void UIMarloHeaderInfoCommonAnimator::Show() {
  if (hideTween_) hideTween_->Pause();
  if (showTween_) showTween_->Restart();
}

void UIMarloHeaderInfoCommonAnimator::Hide() {
  if (showTween_) showTween_->Pause();
  if (hideTween_) hideTween_->Restart();
}

// The sequences are paused before the values are set, or a running one would move the blocks
// again. The end state is written directly, so neither callback is called from here.
void UIMarloHeaderInfoCommonAnimator::Reset(bool visible) {
  if (showTween_) showTween_->Pause();
  if (hideTween_) hideTween_->Pause();
  if (args_.header)
    args_.header->SetAnchoredPosition(visible ? headerInitialPos_ : headerHidedPos_);
  if (args_.info) args_.info->SetAnchoredPosition(visible ? infoInitialPos_ : infoHidedPos_);
  SetButtons(visible);
}

void UIMarloHeaderInfoCommonAnimator::SetButtons(bool visible) {
  if (!args_.buttonsCanvas) return;
  args_.buttonsCanvas->SetBlocksRaycasts(visible);
  args_.buttonsCanvas->SetAlpha(visible ? 1 : 0);
}

// Reset comes first, while the sequences can still be paused. With auto-kill off they do not go
// away by themselves, so they are killed here.
void UIMarloHeaderInfoCommonAnimator::OnDispose() {
  Reset(true);
  engine::tween::Kill(showTween_);
  engine::tween::Kill(hideTween_);
}

}  // namespace zavudu
