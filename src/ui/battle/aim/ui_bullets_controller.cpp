/*
 * Shows the ammo for the current sight by picking one display form and then redrawing it on
 * demand. OnSetAimMode resets the previous form and hands over to SetWidget, SetCounter or
 * SetList, which leave behind either a widget, an update method or neither. Refresh, run on
 * enabling and on each PlayerShotEvent, calls whichever was left. The counter and the list read
 * the player's ammo stat anew on each refresh, so no count is kept here.
 */
#include "ui/battle/aim/ui_bullets_controller.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "core/log/log.h"
#include "core/scene/scene_object_activator.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/stats/stat_model.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/ammo_widgets.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

// Does nothing for an unset reference, so callers may pass view parts that a layout lacks.
void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// The image gets the sprite at its own size, or is switched off without one.
void AssignOrDisable(IconsManager* icons, const ContentLink<SpritesEntry>& sprite,
                     engine::UiImage& image) {
  image.SetEnabled(static_cast<bool>(sprite));
  if (sprite && icons) icons->AssignIconAndResize(sprite, image);
}

}  // namespace

void UIBulletHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("activeBullet", activeBullet);
}

void UIBulletsHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("bulletTemplate", bulletTemplate);
  fields.Add("counter", counter);
  fields.Add("listBulletsContainer", listBulletsContainer);
  fields.Add("counterBulletsContainer", counterBulletsContainer);
  fields.Add("counterIconContainer", counterIconContainer);
  fields.Add("infiniteContainer", infiniteContainer);
  fields.Add("ammoCounterTemplate", ammoCounterTemplate);
}

UIBulletsController::UIBulletsController(UIBulletsHierarchy& hierarchy)
    : UIAimBaseController(hierarchy.Object(), ZavuduUiUiElement::Bullets), hierarchy_(hierarchy) {}

// The subscription calls back into this object, so it ends with it.
UIBulletsController::~UIBulletsController() { shot_.Dispose(); }

void UIBulletsController::OnSetContext() {
  UIAimBaseController::OnSetContext();
  // One subscription for the element's life; each sight only replaces the refresh.
  shot_ = context->events.Subscribe<PlayerShotEvent>(this, &UIBulletsController::Refresh);
}

void UIBulletsController::OnEnable() { Refresh(); }

// A widget wins over the update method. With neither, as for endless ammo, the display is static
// and a shot changes nothing.
void UIBulletsController::Refresh() {
  if (widget_) return widget_->Update();
  if (updateAction_) (this->*updateAction_)();
}

// The reset comes before the choice because each form shows only its own containers and would not
// hide another's. The widget is tried first, then the counter, and the list is the fallback.
void UIBulletsController::OnSetAimMode() {
  shootingController_ = TryGetSharedObject<ShootingController>();
  widget_ = nullptr;
  updateAction_ = nullptr;
  // MakeBullet sets the icons once, at creation, so bullets kept from an earlier sight would keep
  // its icons and be counted as already made.
  bullets_.clear();
  ShowInfinite(false);
  SetShown(hierarchy_->counterBulletsContainer, false);
  SetShown(hierarchy_->listBulletsContainer, false);
  if (entry_->AmmoWidget)
    SetWidget();
  else if (entry_->AmmoCounter)
    SetCounter();
  else
    SetList();
}

void UIBulletsController::SetWidget() {
  const AmmoWidgetEntry& row = *entry_->AmmoWidget;
  // A widget of endless ammo has no form of its own: the infinite sign stands for it.
  if (row.Infinite) return ShowInfinite(true);
  const Ref<MobController> player =
      shootingController_ ? shootingController_->PlayerMob() : nullptr;
  // Either stat may be missing: the widget then gets a null ammo stat, or a burst size of 0.
  std::shared_ptr<StatModel> ammo = player ? player->GetStat(GameStats::Ammo) : nullptr;
  const auto burst = player ? player->GetStat(GameStats::BurstSize) : nullptr;
  if (row.DigitalCounter)
    widget_ = AddDisposable(
        std::make_unique<AmmoCounterWidgetController>(*context, row, *hierarchy_, std::move(ammo)));
  else
    widget_ = AddDisposable(std::make_unique<AmmoWidgetController>(
        *context, row, *hierarchy_, std::move(ammo), burst ? burst->ValueInt() : 0));
}

void UIBulletsController::SetCounter() {
  SetShown(hierarchy_->counterBulletsContainer, true);
  if (hierarchy_->counterIconContainer) {
    container = hierarchy_->counterIconContainer;
    engine::UiImage& icon = GetImage("Icon");
    if (entry_->AmmoIcon && iconsManager_)
      iconsManager_->AssignIconAndResize(entry_->AmmoIcon, icon);
  }
  // The number itself is not written here but by the next Refresh.
  updateAction_ = &UIBulletsController::UpdateCounter;
}

// Shows the current value, or 0 while there is no shooting controller, player or ammo stat.
void UIBulletsController::UpdateCounter() {
  const Ref<MobController> player =
      shootingController_ ? shootingController_->PlayerMob() : nullptr;
  const auto ammo = player ? player->GetStat(GameStats::Ammo) : nullptr;
  if (hierarchy_->counter)
    hierarchy_->counter->SetText(std::to_string(ammo ? ammo->ValueInt() : 0));
}

void UIBulletsController::SetList() {
  container = hierarchy_->listBulletsContainer;
  SetShown(hierarchy_->listBulletsContainer, true);
  // No update method is set on this path, so no bullets are made and the sign stands alone.
  if (entry_->AmmoInifinite) return ShowInfinite(true);
  if (!hierarchy_->bulletTemplate) {
    Log::Error("The ammo display has no \"bulletTemplate\" for the bullets of bullet type " +
               std::to_string(entry_->Id));
    return;
  }
  updateAction_ = &UIBulletsController::UpdateList;
}

// The stat's initial value gives the length of the row and its current value the full bullets.
// With 6 and 4, six bullets show, the first four of them full and the last two spent.
void UIBulletsController::UpdateList() {
  const Ref<MobController> player =
      shootingController_ ? shootingController_->PlayerMob() : nullptr;
  const auto ammo = player ? player->GetStat(GameStats::Ammo) : nullptr;
  int32_t n = ammo ? ammo->InitialValueInt() : 0;
  int32_t a = ammo ? ammo->ValueInt() : 0;
  if (n > maxVisibleAmmo_) {
    // The sign must be on before MakeBullet runs, which checks it to place the bullet. With an
    // initial value of 30 the row shrinks to one full bullet beside the sign, however many rounds
    // are left.
    ShowInfinite(true);
    n = a = 1;
  } else if (n <= 0) {
    return;
  }
  while (std::ssize(bullets_) < n) bullets_.push_back(MakeBullet());
  // A smaller magazine than the last one shown (another gun on the same sight) hides the rest.
  for (int32_t i = 0; i < std::ssize(bullets_); ++i) {
    bullets_[i]->Object().SetActive(i < n);
    if (bullets_[i]->activeBullet) bullets_[i]->activeBullet->Object().SetActive(i < a);
  }
}

// Needs the template and the container that SetList checked and set. While the infinite sign is
// on, the new bullet goes first among its siblings.
UIBulletHierarchy& UIBulletsController::MakeBullet() {
  UIBulletHierarchy& bullet = engine::Instantiate(*hierarchy_->bulletTemplate, container.Get());
  bullet.Object().ResetLocal();
  bullet.Object().SetActive(true);
  if (hierarchy_->infiniteContainer && hierarchy_->infiniteContainer->ActiveSelf())
    bullet.Object().SetSiblingIndex(0);
  AddDisposable(std::make_unique<SceneObjectActivator>(bullet.Object(), true));
  if (bullet.activeBullet)
    AssignOrDisable(iconsManager_.Get(), entry_->AmmoIcon, *bullet.activeBullet);
  if (auto* root = bullet.Object().GetComponent<engine::UiImage>())
    AssignOrDisable(iconsManager_.Get(), entry_->AmmoIconEmpty, *root);
  return bullet;
}

void UIBulletsController::ShowInfinite(bool shown) {
  SetShown(hierarchy_->infiniteContainer, shown);
}

}  // namespace zavudu
