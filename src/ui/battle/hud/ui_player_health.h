#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Slider;
class Tween;
}  // namespace engine

namespace zavudu {

class MobsManager;
class StatModel;
class UIPlayerShieldsController;
struct UIPlayerShieldsHierarchy;

struct UIPlayerHealthHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Slider> slider;
  /// Follows the bar a second late; optional.
  Ref<engine::Slider> sliderEcho;
  /// Shown while no shields are.
  Ref<engine::UiImage> heartIcon;
  Ref<engine::UiImage> brokenHeart;
  /// The player's portrait.
  Ref<engine::UiImage> icon;
  Ref<engine::Text> damageLabel;
  /// Play the death overlay at health 0.
  bool animateKill = false;
  Ref<engine::CanvasGroup> deathFader;
  Ref<engine::UiImage> skullImage;
  Ref<engine::RectTransform> animationRect;
  Ref<engine::Text> killedText;
  Ref<engine::Slider> shieldsSlider;
  Ref<UIPlayerShieldsHierarchy> shields;
};

/// "HEALTH": the player's health bar with its echo, a broken heart that pulses once the next hit of
/// the largest size yet would be fatal, the health just lost, the portrait, the shields and, at
/// death, an overlay.
class UIPlayerHealthController final : public UIElementControllerOf<UIPlayerHealthHierarchy> {
 public:
  UIPlayerHealthController();
  ~UIPlayerHealthController() override;

  std::string ElementId() const override;
  bool TryInitializeHierarchy(engine::SceneObject& parent) override;

  /// Forgets the largest hit, so that the heart is whole again.
  void ResetValues();
  bool Critical() const { return critical_; }
  /// Follows `health` from now on; the player's stat when it is bound to the player.
  void BindHealth(std::shared_ptr<StatModel> health);

 protected:
  void OnInit() override;
  void OnEnable() override;
  void Dispose() override;

 private:
  void BindToPlayer();
  void RefreshPortrait();
  void BindPlayerHealth();
  void BindShields();
  void SetHp(float progress, bool instant);
  void HandleHealthChanged(StatModel& health);
  void ShowDamage(int32_t damage);
  void HandleShieldsChanged(StatModel& shields);
  void UpdateShields(const StatModel& shields, bool initial);
  void ShowShields(bool shown);
  void PlayKill();
  void ResetKill();
  void PlayDeathSound();
  void KillTweens();

  Ref<MobsManager> mobsManager_;
  int32_t topDamage_ = 0;
  int32_t lastValue_ = 0;
  bool critical_ = false;
  Ref<engine::Tween> tweener_;
  Ref<engine::Tween> echoTween_;
  Ref<engine::Tween> damageTween_;
  Ref<engine::Tween> killAnimation_;
  float contentInitialPosY_ = 0;
  /// Where the damage label rests between its shakes, recorded with `contentInitialPosY_`.
  engine::Vec3 damageLabelHome_{};
  std::unique_ptr<UIPlayerShieldsController> shieldsController_;
  /// The stats bound now; a new collection binds the new ones.
  std::shared_ptr<StatModel> health_;
  std::shared_ptr<StatModel> shields_;
  DisposableList statBindings_;
};

}  // namespace zavudu
