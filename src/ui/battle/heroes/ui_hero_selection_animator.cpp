/*
 * Drives the tween timeline that plays on the hero selection views after an upgrade. PlayUpgrade
 * first calls Reset, so that scales start from 1 and effects start hidden, then places punches and
 * callbacks on one sequence: buttons at 0 s, level and rank at 0.2 s. Views that are not set are
 * skipped, while the caller's callback is scheduled in either case.
 */
#include "ui/battle/heroes/ui_hero_selection_animator.h"

#include "core/events/safe_invoke.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/battle/heroes/ui_hero_panel.h"
#include "ui/battle/heroes/ui_hero_selection.h"

namespace zavudu {
namespace {

constexpr float kPunchSeconds = 0.3f;

// Takes a pointer so that Reset can pass an unset button without a check of its own.
void ResetScale(const UIBaseHierarchy* view) {
  if (view) view->Object().SetLocalScale(engine::Vec3(1));
}

engine::Tween& Punch(engine::SceneObject& object, float amount) {
  return engine::tween::PunchScale(object, engine::Vec3(amount), kPunchSeconds, 10, 1);
}

}  // namespace

UIHeroSelectionAnimator::UIHeroSelectionAnimator(UIHeroSelectionHierarchy& hierarchy)
    : hierarchy_(hierarchy) {}

void UIHeroSelectionAnimator::Reset() {
  const UIHeroSelectionHierarchy& view = *hierarchy_;
  ResetScale(view.upgradeButton.Get());
  ResetScale(view.adsButton.Get());
  if (view.heroLevel) view.heroLevel->Object().SetLocalScale(engine::Vec3(1));
  if (view.levelChangeFx) view.levelChangeFx->SetActive(false);
  if (view.rankChangeFx) view.rankChangeFx->SetActive(false);
}

void UIHeroSelectionAnimator::PlayUpgrade(bool rankChanged, Action callback) {
  Reset();
  const UIHeroSelectionHierarchy& view = *hierarchy_;
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  if (view.upgradeButton) sequence.Insert(0, Punch(view.upgradeButton->Object(), 0.05f));
  if (view.adsButton) sequence.Insert(0, Punch(view.adsButton->Object(), 0.05f));
  if (view.heroLevel) sequence.Insert(0.2f, Punch(view.heroLevel->Object(), 0.2f));
  // The callback keeps its own Ref to the effect and tests it when it fires, 0.2 s after this
  // method has returned.
  const Ref<engine::SceneObject> levelFx = view.levelChangeFx;
  sequence.InsertCallback(0.2f, {this, [levelFx] {
                                   if (levelFx) levelFx->SetActive(true);
                                 }});
  if (rankChanged) {
    if (view.mainHero && view.mainHero->rank)
      sequence.Insert(0.2f, Punch(view.mainHero->rank->Object(), 0.2f));
    const Ref<engine::SceneObject> rankFx = view.rankChangeFx;
    sequence.InsertCallback(0.2f, {this, [rankFx] {
                                     if (rankFx) rankFx->SetActive(true);
                                   }});
  }
  // The punches started at 0.2 s last 0.3 s, so the callback comes at 0.5 s, as they end.
  sequence.InsertCallback(0.5f, {this, [callback] { SafeInvoke(callback); }});
}

}  // namespace zavudu
