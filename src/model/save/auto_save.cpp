/*
 * Drives the automatic saves: a tick each second saves a changed model once the interval has run
 * out, while quitting, pausing or losing focus asks for a save at once. Both paths go through the
 * shared save controller and obey its auto-save switch. The module adds that controller ahead of
 * the two objects that fetch it when they initialize.
 */
#include "model/save/auto_save.h"

#include "content/store/content.h"
#include "core/time/engine_events.h"
#include "core/time/time_manager.h"
#include "model/save/save_system_controller.h"

namespace zavudu {

void AutoSaveSystemTimer::Initialize() {
  saveSystemController_ = GetSharedObject<SaveSystemController>();
  timeManager_ = GetSharedObject<ITimeManager>();
  Subscribe(timeManager_->EachSecondTick, &AutoSaveSystemTimer::HandleEachSecondTick);
}

int32_t AutoSaveSystemTimer::AutoSaveInterval() const {
  // Looked up each time: the timer starts before the content is bound.
  const auto settings =
      context->content ? context->content->TryGetSettings<SaveSystemSettingsEntry>() : nullptr;
  return settings ? settings->AutoSaveInterval : SaveSystemSettingsEntry::kDefaultInterval;
}

// With an interval of 5 and a last save at 100, 105 is still too early and 106 is due. The moment
// starts at 0, so under an ordinary clock the first dirty tick is due at once.
bool AutoSaveSystemTimer::NeedsAutoSave() const {
  const int32_t now = timeManager_->TrueCurrentTimestamp();
  // A clock that was set back must not hold saves off until it has caught up.
  return lastAutoSaveMoment_ + AutoSaveInterval() < now || now < lastAutoSaveMoment_;
}

void AutoSaveSystemTimer::HandleEachSecondTick() {
  SaveSystemController& save = *saveSystemController_;
  if (!save.DirtyFlag() || !save.EnableAutoSave() || !NeedsAutoSave()) return;
  save.Save();
  // Set whether or not the write works out, so a failed one is tried again only after another full
  // interval.
  lastAutoSaveMoment_ = timeManager_->TrueCurrentTimestamp();
}

void AutoSaveSystemEventsHandler::Initialize() {
  saveSystemController_ = GetSharedObject<SaveSystemController>();
  GlobalEventsController& events = context->events;
  AddDisposables(
      events.Subscribe<ApplicationQuit>(this, [this] { SaveIf(true); }),
      events.Subscribe<IsPlayingChanged>(this, [this] { SaveIf(!IsPlayingChanged::isPlaying); }),
      events.Subscribe<HasFocusChanged>(this, [this] { SaveIf(!HasFocusChanged::hasFocus); }));
}

// Neither the interval nor the dirty flag is looked at here; `Save` itself returns when nothing
// has changed.
void AutoSaveSystemEventsHandler::SaveIf(bool leaving) {
  if (leaving && saveSystemController_->EnableAutoSave()) saveSystemController_->Save();
}

void SaveSystemModuleController::Execute(Context& context) {
  context.shared.Add<SaveSystemController>();
  context.shared.Add<AutoSaveSystemEventsHandler>();
  context.shared.Add<AutoSaveSystemTimer>();
}

}  // namespace zavudu
