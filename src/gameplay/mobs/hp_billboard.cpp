/*
 * Shows a mob's health as sprite widths from 0 to 1 and hands hit numbers and words to labels
 * rented from a pool. The constructor hides all parts; Show sets the widths, makes the bar visible
 * and starts one sequence that catches up, waits and fades. That sequence is kept in
 * `fadeSequence_`, so that the next hit or Dispose can end it. SetName decides through `hasName_`
 * whether Show makes a sequence at all.
 */
#include "gameplay/mobs/hp_billboard.h"

#include <algorithm>

#include "engine/cameras/look_at_constraint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/world_text.h"
#include "gameplay/mobs/damage_label.h"

namespace zavudu {
namespace {

constexpr float kCatchUp = 0.7f;
constexpr float kFade = 0.5f;

void SetSpriteAlpha(const Ref<engine::SpriteRenderer>& sprite, float alpha) {
  if (!sprite) return;
  engine::Color color = sprite->GetColor();
  color.a = alpha;
  sprite->SetColor(color);
}

// The alpha runs from 1 whatever the sprite has now, which fits because Show sets it to 1
// beforehand. The sprite is captured by value and tested at every step.
engine::Tween& FadeOut(const Tracked& owner, Ref<engine::SpriteRenderer> sprite, float duration) {
  return engine::tween::Float(owner, 1, 0, duration,
                              [sprite](float alpha) { SetSpriteAlpha(sprite, alpha); });
}

}  // namespace

void HPBillboardHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("rotationConstraint", rotationConstraint);
  fields.Add("background", background);
  fields.Add("midground", midground);
  fields.Add("foreground", foreground);
  fields.Add("bossMarker", bossMarker);
  fields.Add("damageLabel", damageLabel);
  fields.Add("nameLabel", nameLabel);
}

HPBillboard::HPBillboard(HPBillboardHierarchy& hierarchy, RentPool<DamageLabel>* pool)
    : hierarchy_(hierarchy), pool_(pool) {
  // Both bars begin full, so the first hit has a whole width to shrink from.
  for (const auto* bar : {&hierarchy.midground, &hierarchy.foreground})
    if (*bar) (*bar)->SetSize({1, 1});
  SetAlpha(0);
  SetSpriteAlpha(hierarchy.bossMarker, 0);
  for (const auto* text : {&hierarchy.damageLabel, &hierarchy.nameLabel})
    if (*text) (*text)->SetAlpha(0);
}

void HPBillboard::SetAlpha(float alpha) {
  for (const auto* sprite : {&hierarchy_->background, &hierarchy_->midground,
                             &hierarchy_->foreground, &hierarchy_->bossMarker})
    SetSpriteAlpha(*sprite, alpha);
}

void HPBillboard::Show(float progress, float duration) {
  HPBillboardHierarchy& bar = *hierarchy_;
  if (!bar.midground || !bar.foreground) return;
  // A health above the mob's first fills the bar, and stays inside its track.
  progress = std::clamp(progress, 0.0f, 1.0f);
  // Must precede the foreground's change, as it takes over the old health. On a hit from 0.8 to
  // 0.5 the midground is set to 0.8 and the foreground to 0.5; the sequence then draws the
  // midground from 0.8 to 0.5.
  bar.midground->SetSize({bar.foreground->Size().x, 1});
  bar.foreground->SetSize({progress, 1});
  // The old fade ends before the alpha is restored, or it would go on lowering it.
  engine::tween::Kill(fadeSequence_);
  SetAlpha(1);
  // A named bar stays visible, with neither catch-up nor fade.
  if (hasName_) return;
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  Ref<engine::SpriteRenderer> midground = bar.midground;
  sequence.Append(engine::tween::Float(*this, midground->Size().x, progress, kCatchUp,
                                       [midground](float width) {
                                         if (midground) midground->SetSize({width, 1});
                                       })
                      .SetEase(engine::Ease::InOutQuint));
  // With a `duration` of 3 the fade begins 3.7 s after the hit, 0.7 s of which is the catch-up,
  // and ends at 4.2 s.
  sequence.AppendInterval(duration);
  sequence.Append(FadeOut(*this, bar.background, kFade));
  sequence.Join(FadeOut(*this, bar.foreground, kFade));
  sequence.Join(FadeOut(*this, bar.bossMarker, kFade));
  // A duration of 0 removes the midground as the fade begins, so it does not show through the
  // thinning foreground.
  sequence.Join(FadeOut(*this, bar.midground, 0));
  // Clears the reference when the sequence is killed. Show kills the old sequence before it stores
  // the new one, so an old handler does not clear the new reference.
  sequence.OnKill(Action(this, [this] { fadeSequence_.Reset(); }));
  fadeSequence_ = sequence;
}

bool HPBillboard::HasDamageTemplate() const { return hierarchy_ && hierarchy_->damageLabel; }

void HPBillboard::ShowDamage(int32_t value, bool critical) {
  if (!pool_ || !HasDamageTemplate()) return;
  DamageLabel& label = pool_->Rent();
  label.pool = pool_;
  label.Show(*hierarchy_->damageLabel, value, critical);
}

void HPBillboard::ShowWords(const std::string& words) {
  if (!pool_ || !HasDamageTemplate()) return;
  DamageLabel& label = pool_->Rent();
  label.pool = pool_;
  label.ShowWords(*hierarchy_->damageLabel, words);
}

void HPBillboard::SetCamera(engine::SceneObject* camera) {
  if (!hierarchy_->rotationConstraint) return;
  // Replaces the whole list, so a new camera takes the place of the former one.
  hierarchy_->rotationConstraint->sources = {{.object = camera, .weight = 1}};
}

void HPBillboard::SetName(const std::string& name) {
  const Ref<engine::WorldText>& label = hierarchy_->nameLabel;
  // Without a label `hasName_` is left alone, so a bar that cannot show its name still fades.
  if (!label) return;
  hasName_ = !name.empty();
  label->Object().SetActive(hasName_);
  if (!hasName_) return;
  label->SetText(name);
  label->SetAlpha(1);
}

void HPBillboard::Dispose() {
  engine::tween::Kill(fadeSequence_, true);
  // A later Show may fade the bar again.
  hasName_ = false;
}

}  // namespace zavudu
