/*
 * Binds the option controls to the game settings. Each constructor finds its setting through
 * BindSetting and then joins both directions: the control's event calls SetValue, and the
 * setting's ChangedEvent updates the view. The current value is shown last. If binding fails, the
 * constructor returns before it subscribes to anything. Subscriptions and bus registrations go
 * into the disposable list, while listeners added straight to a slider or toggle are removed in
 * Dispose.
 */
#include "services/settings/game_setting_controllers.h"

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {
namespace {

/// The setting with its row, whose title goes into `title`; reported and empty without either.
template <class T>
Ref<GameSettingBase<T>> BindSetting(Context& context, const std::string& id,
                                    const Ref<engine::Text>& title) {
  // Each lookup hands an empty result on to the next, so a missing manager, id, matching type or
  // row ends at the single test of `row`.
  const auto settings = context.TryGetSharedObject<GameSettingsManager>();
  const Ref<GameSettingBase<T>> setting = settings ? settings->GetSetting<T>(id) : nullptr;
  const RowRef<GameSettingsEntry> row = setting ? setting->Entry() : nullptr;
  if (!row) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "No game setting of that id and type with a row", {},
                id);
    return nullptr;
  }
  if (title) title->SetText(row->Title());
  return setting;
}

}  // namespace

// The title is tested before use, but the controller uses the slider without a test, hence Require
// for that field.
void SliderGameSettingHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("icon", icon);
  fields.Add("title", title);
  fields.Require("slider", slider);
}

void ToggleGameSettingHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Require("toggle", toggle);
}

void ToggledButtonsGameSettingHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Require("activeButton", activeButton);
  fields.Require("inactiveButton", inactiveButton);
}

SliderGameSettingController::SliderGameSettingController(SliderGameSettingHierarchy& view,
                                                         std::string settingId, Context& context)
    : settingId_(std::move(settingId)), hierarchy_(view) {
  setting_ = BindSetting<float>(context, settingId_, view.title);
  if (!setting_) return;
  view.slider->ValueChanged.Add(this, [this](float value) {
    if (setting_) setting_->SetValue(value);
  });
  // When the player slides to 0.4, SetValue announces 0.4 and this handler sets the slider to it;
  // the call without notify keeps ValueChanged from firing again.
  AddDisposable(setting_->ChangedEvent.Subscribe(this, [this](float value) {
    if (hierarchy_) hierarchy_->slider->SetValueWithoutNotify(value);
  }));
  // Value() also records what it reads as the last value seen, which SetValue compares against. If
  // the volume is 0.7 here, a later 0.7 is ignored and 0.5 is applied.
  view.slider->SetValueWithoutNotify(setting_->Value());
}

// The slider's listener is not in the disposable list, so it is removed by owner here, provided
// the view still exists; the base then ends the rest.
void SliderGameSettingController::Dispose() {
  if (hierarchy_ && hierarchy_->slider) hierarchy_->slider->ValueChanged.RemoveOwnedBy(*this);
  DisposableList::Dispose();
}

ToggleGameSettingController::ToggleGameSettingController(ToggleGameSettingHierarchy& view,
                                                         std::string settingId, Context& context)
    : settingId_(std::move(settingId)), hierarchy_(view) {
  setting_ = BindSetting<bool>(context, settingId_, view.title);
  if (!setting_) return;
  view.toggle->ValueChanged.Add(this, [this](bool on) {
    if (setting_) setting_->SetValue(on);
  });
  AddDisposable(setting_->ChangedEvent.Subscribe(this, [this](bool on) {
    if (hierarchy_) hierarchy_->toggle->SetOnWithoutNotify(on);
  }));
  // Shown without notify, so that opening the screen does not count as a choice of the player's.
  view.toggle->SetOnWithoutNotify(setting_->Value());
}

void ToggleGameSettingController::Dispose() {
  if (hierarchy_ && hierarchy_->toggle) hierarchy_->toggle->ValueChanged.RemoveOwnedBy(*this);
  DisposableList::Dispose();
}

// Needs no Dispose of its own: both registrations and the subscription are in the disposable list.
ToggledButtonsGameSettingController::ToggledButtonsGameSettingController(
    ToggledButtonsGameSettingHierarchy& view, std::string settingId, Context& context)
    : settingId_(std::move(settingId)), hierarchy_(view) {
  setting_ = BindSetting<bool>(context, settingId_, view.title);
  if (!setting_) return;
  const Ref<ActionsBusController> bus = context.GetSharedObject<ActionsBusController>();
  // This button is on screen while the flag is true, so its press writes false; ChangedEvent then
  // calls Show(false), which swaps the pair.
  AddDisposable(bus->Register(UiElement::CommonButton, *view.activeButton, {this, [this] {
                                                                              if (setting_)
                                                                                setting_->SetValue(
                                                                                    false);
                                                                            }}));
  AddDisposable(
      bus->Register(UiElement::CommonButton, *view.inactiveButton, {this, [this] {
                                                                      if (setting_)
                                                                        setting_->SetValue(true);
                                                                    }}));
  AddDisposable(setting_->ChangedEvent.Subscribe(this, &ToggledButtonsGameSettingController::Show));
  Show(setting_->Value());
}

// Sets both buttons on each call, so exactly one is active whatever the state of the layout was
// before.
void ToggledButtonsGameSettingController::Show(bool on) {
  if (!hierarchy_) return;
  hierarchy_->activeButton->Object().SetActive(on);
  hierarchy_->inactiveButton->Object().SetActive(!on);
}

}  // namespace zavudu
