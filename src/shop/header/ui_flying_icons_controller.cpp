/*
 * Flies pooled icon copies across the screen with tweens. A `Send` prepares the icons at the start
 * point, still hidden, and queues their starts in one sequence, which ends with the caller's
 * callback. At its turn an icon is shown and handed to `Fly`, which moves it and returns it to the
 * pool on landing. `TryInitializeHierarchy` has to build the pool first; without it no icon flies,
 * yet the callback still runs.
 */
#include "shop/header/ui_flying_icons_controller.h"

#include <algorithm>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "engine/assets/asset_source.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

void UIFlyingIconsHierarchy::Fields(engine::FieldList& fields) { fields.Add("curve", curve); }

void UIFlyingIconHierarchy::Fields(engine::FieldList& fields) { fields.Add("icon", icon); }

UIFlyingIconsController::UIFlyingIconsController() = default;
UIFlyingIconsController::~UIFlyingIconsController() = default;

std::string UIFlyingIconsController::ElementId() const { return UiUiElement::FlyingIcons; }

bool UIFlyingIconsController::TryInitializeHierarchy(engine::SceneObject& parent) {
  if (!UIElementControllerOf::TryInitializeHierarchy(parent)) return false;
  iconTemplate_ = engine::Resources().Find<engine::Template>("FlyingIcon");
  const auto icon =
      iconTemplate_ ? iconTemplate_->root->GetComponent<UIFlyingIconHierarchy>() : nullptr;
  // A missing template or view is only warned about: the element still counts as initialized, and
  // `pool_` stays null.
  if (!icon) {
    WarnOfMissingView(typeid(UIFlyingIconHierarchy));
    return true;
  }
  pool_ = std::make_unique<SceneObjectPool<UIFlyingIconHierarchy>>(MAX_ICONS, icon,
                                                                   &hierarchy_->Object());
  pool_->CreateObjects();
  return true;
}

void UIFlyingIconsController::SetActive(bool) { UIElementController::SetActive(true); }

void UIFlyingIconsController::Send(const UIFlyingIconsArgs& args, const engine::UiImage* fallback) {
  Send(args, fallback, nullptr);
}

void UIFlyingIconsController::Send(const UIFlyingIconsArgs& args, const engine::UiImage* fallback,
                                   const Ref<engine::SceneObject>& target) {
  // A positive `iconsCount` wins over `count`, and both are capped: a `count` of 250 alone sends
  // 10 icons.
  const int32_t n = std::min(args.iconsCount > 0 ? args.iconsCount : args.count, MAX_ICONS);
  // Later starts are made up for by shorter flights. Ten icons fly 2.0 - 0.1 * 9 = 1.1 s each, the
  // first landing at 1.1 s and the last, started at 0.9 s, at 2.0 s. A single icon flies the full
  // 2.0 s.
  const float flight = DURATION - DELAY * static_cast<float>(n - 1);
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  for (int32_t k = 0; pool_ && k < n; ++k) {
    UIFlyingIconHierarchy& icon = pool_->GetObject();
    if (icon.icon && args.icon) {
      GetSharedObject<IconsManager>()->AssignIcon(args.icon->FilePath, *icon.icon);
    } else if (icon.icon && fallback) {
      icon.icon->SetSprite(fallback->GetSprite());
    }
    icon.Rect().SetSizeDelta(args.sizeDelta);
    icon.Object().SetPosition({args.startPosition.x, args.startPosition.y, 0});
    // Hidden until its turn, or all the icons would lie in a pile at the start point.
    icon.Object().SetActive(false);
    const Ref<UIFlyingIconHierarchy> flying = &icon;
    const engine::Vec2 end = args.endPosition;
    // The reference is tested when the callback runs, as the icon may be gone by then.
    sequence.AppendCallback({this, [flying] {
                               if (flying) flying->Object().SetActive(true);
                             }});
    sequence.AppendCallback({this, [this, flying, end, flight, target] {
                               if (flying) Fly(*flying, end, flight, target);
                             }});
    sequence.AppendInterval(DELAY);
  }
  // The loop has already added one `DELAY` per icon. Ten icons give 1.0 + 1.1 = 2.1 s and three
  // give 0.3 + 1.8 = 2.1 s, to which `callbackDelay` is added.
  sequence.AppendInterval(flight + args.callbackDelay);
  sequence.AppendCallback({this, [callback = args.callback] { SafeInvoke(callback); }});
}

void UIFlyingIconsController::Send(ResourceWidgetController& widget, UIFlyingIconsArgs args) {
  // The icons look like the widget they fly to, whatever icon the sender named.
  const engine::UiImage* icon = widget.Icon();
  // Cleared because a named icon would take precedence over the fallback sprite in `Send`.
  args.icon = nullptr;
  Ref<engine::SceneObject> target;
  // For a widget without an icon, the size and end point in the args stay in force.
  if (icon) {
    args.sizeDelta = engine::RectTransform::OfAuthored(icon->Object()).SizeDelta();
    const engine::Vec3 end = icon->Object().Position();
    args.endPosition = {end.x, end.y};
    target = &icon->Object();
  }
  widget.SetActive(true);
  Send(args, icon, target);
}

void UIFlyingIconsController::Fly(UIFlyingIconHierarchy& icon, engine::Vec2 end, float duration,
                                  const Ref<engine::SceneObject>& target) {
  const Ref<UIFlyingIconHierarchy> flying = &icon;
  const engine::Vec3 from = icon.Object().Position();
  // The position is worked out anew from the fixed start, so a moving target is still met exactly
  // at share 1. From x = 100 towards 300, share 0.25 gives 150; if the target then moves to 340,
  // share 0.5 gives 220. Should the target vanish, the flight goes on to `end`.
  engine::tween::Float(*this, 0, 1, duration,
                       [flying, from, end, target](float share) {
                         if (!flying) return;
                         const engine::Vec3 at = target ? target->Position() : engine::Vec3(end, 0);
                         const engine::Vec3 to(at.x, at.y, 0);
                         flying->Object().SetPosition(from + (to - from) * share);
                       })
      .SetEase(hierarchy_ ? hierarchy_->curve : engine::Ease::Linear)
      .OnComplete({this, [this, flying] {
                     // The pool may be gone by the time the flight ends.
                     if (pool_) pool_->ReturnObject(flying);
                   }});
}

}  // namespace zavudu
