#include "gameplay/mobs/damage_label.h"

#include <limits>

#include "engine/loop/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/world_text.h"

namespace zavudu {
namespace {

constexpr float kCriticalSize = 3;
constexpr float kNormalSize = 2.25f;
constexpr float kNumberTilt = 20;
/// A few words read as a sign beside the target: on a small phone their capitals stand at its
/// smallest readable 12 pixels as they show through the scope and, grown, still stand above that
/// once the scope has come down, no wider than three quarters of the screen.
constexpr float kWordsSize = 2.0f;
constexpr float kWordsTilt = 6;

}  // namespace

DamageLabel::DamageLabel() {
  container_ = engine::SceneObject::Create("DamageLabelContainer");
  engine::MakePersistent(*container_);
  container_->SetActive(false);
}

DamageLabel::~DamageLabel() { Dispose(); }

void DamageLabel::Show(const engine::WorldText& text, int32_t value, bool critical) {
  Show(text, std::to_string(value), critical ? kCriticalSize : kNormalSize, kNumberTilt, critical);
}

void DamageLabel::ShowWords(const engine::WorldText& text, const std::string& words) {
  Show(text, words, kWordsSize, kWordsTilt, false);
}

void DamageLabel::Show(const engine::WorldText& text, const std::string& words, float size,
                       float tilt, bool critical) {
  if (!instance_) {
    instance_ = engine::Instantiate(text.Object(), container_.Get());
    instance_->SetLocalScale(engine::Vec3(1));
    label_ = instance_->GetComponent<engine::WorldText>();
  } else {
    engine::tween::Kill(damageTween_);
  }
  if (!label_) return;
  if (const auto& color = critical ? critColor : normalColor) label_->SetColor(*color);
  label_->SetFontSize(size);
  container_->SetActive(true);
  instance_->SetActive(true);
  container_->SetPositionAndRotation(text.Object().Position(), text.Object().Rotation());
  container_->SetAsLastSibling();
  instance_->SetLocalPosition(engine::Vec3(0));
  label_->SetText(words);
  label_->SetAlpha(1);
  label_->SetSortingOrder(sortingOrder_);
  // The numbers of one target stand over one another rather than pile up over him: the newer
  // hides the older that it covers.
  label_->SetSource(reinterpret_cast<uintptr_t>(&text));
  sortingOrder_ = sortingOrder_ == std::numeric_limits<int32_t>::max() ? 10 : sortingOrder_ + 1;
  Animate(tilt);
}

void DamageLabel::Animate(float tilt) {
  engine::SceneObject& object = *instance_;
  engine::Vec3 position = object.Position();
  position.x += engine::Random().Range(-0.5f, 0.5f);
  object.SetPosition(position);
  const engine::Color white = engine::Color::White();
  label_->SetGradient({white, white, white, white});
  const auto corners = [text = label_](bool top, float alpha) {
    if (!text) return;
    engine::CornerColors gradient = text->GetGradient();
    (top ? gradient.topLeft : gradient.bottomLeft).a = alpha;
    (top ? gradient.topRight : gradient.bottomRight).a = alpha;
    text->SetGradient(gradient);
  };
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  sequence.Insert(0, engine::tween::LocalMove(object, engine::tween::Axis::Y, 1.1f, 0.7f)
                         .SetEase(engine::Ease::OutQuart));
  sequence.Insert(0, engine::tween::Scale(object, 2, 0.7f));
  // The tilt left by the last show reads back as an angle up to 360, so it turns the short way:
  // a plain sweep from 345 to 10 would turn the number upside down on its way.
  sequence.Insert(0, engine::tween::LocalRotate(object, engine::tween::Axis::Z,
                                                engine::Random().Range(-tilt, tilt), 2)
                         .AsAngles()
                         .SetEase(engine::Ease::OutQuad));
  sequence.Insert(0.7, engine::tween::LocalMove(object, engine::tween::Axis::Y, 0.3f, 2));
  sequence.Insert(1.5, engine::tween::Float(*this, 1, 0, 0.5f,
                                            [corners](float alpha) { corners(false, alpha); }));
  sequence.Insert(1.7, engine::tween::Float(*this, 1, 0, 0.5f,
                                            [corners](float alpha) { corners(true, alpha); }));
  sequence.OnComplete(Action(this, &DamageLabel::Release));
  damageTween_ = sequence;
}

void DamageLabel::Release() {
  if (pool) pool->Release(*this);
}

void DamageLabel::OnRelease() {
  if (container_) container_->SetActive(false);
}

void DamageLabel::Dispose() {
  engine::tween::Kill(damageTween_);
  if (container_) container_->Destroy();
  container_.Reset();
  instance_.Reset();
  label_.Reset();
}

DamageLabelPoolHolder::DamageLabelPoolHolder()
    : pool(RentPool<DamageLabel>::Constructor::Unowned(
               [] { return std::make_unique<DamageLabel>(); }),
           2) {}

}  // namespace zavudu
