/*
 * Plays the part of the mediation SDK with a timed placeholder, using engine routines that advance
 * frame by frame. `Init` leads to `InitCompleted` and a first rewarded load; `Show` uses up a
 * loaded ad and `Play` runs it to its end. `available_` holds the loaded units and `placeholder_`
 * marks an ad on screen, and `Show` needs the first and refuses during the second.
 */
#include "services/ads/desktop_ad_driver.h"

#include "engine/files/journal.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "foundation/text/format.h"
#include "services/ads/ad_placeholder_view.h"
#include "ui/framework/actions/back_key.h"

namespace zavudu {

void DesktopAdDriver::Init(const std::string&, const std::vector<AdUnit>&) {
  Note("init");
  engine::StartRoutine(*this, Start());
}

void DesktopAdDriver::Show(AdUnit unit) {
  // `erase` returns 0 for a unit that is not loaded, and otherwise uses the load up. A placeholder
  // on screen is tested first, so a refused request does not cost the loaded ad.
  if (placeholder_ || !available_.erase(unit)) {
    return Failed.SafeInvoke({1, Format("{0} cannot be shown now", unit)});
  }
  engine::StartRoutine(*this, Play(unit));
}

void DesktopAdDriver::OnDispose() {
  // The routines stop before the placeholder goes, so `Play` cannot take its disappearance for an
  // early close and raise `Closed`.
  engine::StopRoutines(*this);
  if (placeholder_) placeholder_->Destroy();
}

void DesktopAdDriver::Note(const std::string& text) {
  engine::Get<engine::Journal>().Append("ads", text);
}

engine::Routine DesktopAdDriver::Start() {
  // Waiting a frame lets `Init` return before its completion is announced.
  co_await engine::NextFrame();
  InitCompleted.SafeInvoke();
  engine::StartRoutine(*this, Load(AdUnit::Rewarded));
}

engine::Routine DesktopAdDriver::Load(AdUnit unit) {
  co_await engine::NextFrame();
  // A unit that is already loaded is not announced again.
  if (available_.insert(unit).second) AvailabilityChanged.SafeInvoke(unit, true);
}

engine::Routine DesktopAdDriver::Play(AdUnit unit) {
  placeholder_ =
      engine::Instantiate(*engine::Resources().Load<engine::Template>(kPlaceholderTemplate));
  engine::MakePersistent(*placeholder_);
  const Ref<AdPlaceholderView> view = placeholder_->GetComponent<AdPlaceholderView>();
  view->rewardNote->SetActive(unit == AdUnit::Rewarded);
  // A click destroys the placeholder, which turns `view` false and so ends the loop below as an
  // early close.
  view->close->Clicked.Add(placeholder_, &engine::SceneObject::Destroy);
  // The back key closes the ad as its X does, with no reward; no screen under it gets the press.
  BackKey::Register(view->close);
  Note(Format("show {0}", unit));
  co_await engine::NextFrame();
  Opened.SafeInvoke(unit);

  // Unscaled time keeps the ad running while game time is slowed or stopped. With a duration of 3,
  // 1.5 seconds shown puts the bar at 0.5.
  for (float shown = 0; view && shown < kAdDuration; shown += engine::time::UnscaledDelta()) {
    view->progress->SetValue(shown / kAdDuration);
    co_await engine::NextFrame();
  }
  // Taken before `Destroy` below, after which `view` could no longer tell a watched ad from a
  // closed one.
  const bool watched = static_cast<bool>(view);
  if (watched) {
    view->progress->SetValue(1);
    view->close->Object().SetActive(false);
    for (float end = 0; end < kEndSeconds; end += engine::time::UnscaledDelta())
      co_await engine::NextFrame();
  }
  Note(watched ? "watched" : "closed early");
  if (watched) placeholder_->Destroy();
  // The reward comes before `Closed`, so a listener that ends its wait on closing has already been
  // paid. The impression follows in both cases, even for an ad closed early.
  if (watched && unit == AdUnit::Rewarded) Rewarded.SafeInvoke();
  Closed.SafeInvoke(unit);
  ImpressionDataReady.SafeInvoke({0.01, "desktop", "placeholder", ToString(unit)});
  // Only the rewarded unit reloads by itself; an interstitial waits for `LoadInterstitial`.
  if (unit == AdUnit::Rewarded) engine::StartRoutine(*this, Load(unit));
}

}  // namespace zavudu
