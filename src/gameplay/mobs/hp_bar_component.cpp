#include "gameplay/mobs/hp_bar_component.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/storage/local_data.h"
#include "engine/assets/folder_source.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/template.h"
#include "foundation/geometry/color_utils.h"
#include "gameplay/mobs/damage_label.h"
#include "gameplay/mobs/hp_billboard.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "tables/battle/mob_tables.h"
#include "tables/settings/tuning_tables.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

constexpr const char* kTemplate = "HPBillboard";
constexpr const char* kAnchor = "HPbarAnchor";
constexpr float kFadeDelay = 3;
/// Set once the player has been told how to get past a hit that does nothing.
constexpr std::string_view kBlockedHintKey = "BlockedHitExplained";

/// Above the head, or 2.5 sizes above the feet.
engine::Vec3 BarPosition(const MobController& mob, engine::SceneObject* anchor) {
  if (anchor) return anchor->Position();
  const engine::SceneObject& instance = *mob.Instance();
  const float size = instance.LocalScale().y;
  if (mob.Head) return mob.Head->Position() + engine::kUp * size;
  return instance.Position() + engine::kUp * 2.5f * size;
}

}  // namespace

HpBarComponent::HpBarComponent(MobController& master, Ref<Context> context)
    : master_(master), context_(std::move(context)) {
  const auto content = context_->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduSharedSettingsEntry>() : nullptr;
  showDamageNumbers_ = settings && settings->ShowDamageNumbers;
}

HpBarComponent::~HpBarComponent() = default;

void HpBarComponent::TryInit() {
  if (hpBillboard_ || !master_.Instance()) return;
  const auto source = engine::Resources().Find<engine::Template>(kTemplate);
  if (!source) return;
  engine::SceneObject& instance = *master_.Instance();
  engine::SceneObject* anchor = master_.GetAnchor(kAnchor);
  engine::SceneObject& object = engine::Instantiate(*source, &instance);
  object.SetPositionAndRotation(BarPosition(master_, anchor), engine::Quat(1, 0, 0, 0));
  auto* hierarchy = object.GetComponent<HPBillboardHierarchy>();
  if (!hierarchy) return object.Destroy();
  // The mob's size leaves the bar's alone.
  engine::Vec3 scale = object.LocalScale() / object.WorldScale().y;
  if (anchor) scale *= anchor->LocalScale().y;
  object.SetLocalScale(scale);
  ReadDamageColors();
  auto& labels = context_->GetSharedObject<DamageLabelPoolHolder>()->pool;
  hpBillboard_ = std::make_unique<HPBillboard>(*hierarchy, &labels);
  ShowBossMarker();
  const auto scene = context_->TryGetSharedObject<LevelSceneController>();
  if (scene && scene->MainCamera) hpBillboard_->SetCamera(&scene->MainCamera->Object());
  hpBillboard_->SetName(master_.SpawnConfig.name);
}

void HpBarComponent::ShowBossMarker() {
  const Ref<engine::SpriteRenderer> marker = hpBillboard_->Hierarchy().bossMarker;
  if (!marker) return;
  marker->SetEnabled(false);
  const auto type = master_.MobType();
  const auto icon = type ? type->BattleIcon.Entry() : nullptr;
  if (!icon) return;
  context_->GetSharedObject<IconsManager>()->GetIcon(
      *icon, SpriteCallback(this, [marker](const engine::Asset<engine::Sprite>& sprite) {
        if (!marker || !sprite) return;
        marker->SetSprite(sprite);
        marker->SetEnabled(true);
      }));
}

void HpBarComponent::ReadDamageColors() {
  const auto content = context_->FindContent();
  const auto ui = content ? content->GetSettings<ZavuduUiSettingsEntry>() : nullptr;
  if (!ui) return;
  // A text that is no colour leaves the template's.
  DamageLabel::critColor = ColorUtils::ContentColor(ui->DamageColorCritical, "Damage colour");
  DamageLabel::normalColor = ColorUtils::ContentColor(ui->DamageColorNormal, "Damage colour");
}

void HpBarComponent::Show() {
  // The town's targets never lose their endless health, and their own bars count what a shot
  // pays: a health bar there drew that health as a line far past its track.
  if (InTown()) return;
  TryInit();
  if (hpBillboard_) hpBillboard_->Show(master_.Progress(), kFadeDelay);
}

void HpBarComponent::ShowDamage(float damage, bool critical) {
  TryInit();
  if (!hpBillboard_ || !showDamageNumbers_ || !hpBillboard_->HasDamageTemplate()) return;
  // A hit in the town pays money on a sign that counts it itself: a number there means nothing.
  if (InTown()) return;
  hpBillboard_->ShowDamage(static_cast<int32_t>(engine::RoundHalfEven(damage)), critical);
}

bool HpBarComponent::InTown() const {
  const auto scene = context_->TryGetSharedObject<LevelSceneController>();
  return scene && scene->levelArgs.type == GameStateEnum::CityBuilder;
}

void HpBarComponent::ShowBlocked(const std::string& words) {
  // Until the store has loaded, whether the player has been told is not known: nothing is said.
  if (LocalData::CheckInitialization(true) &&
      !LocalData::GetValueSafe<bool>(kBlockedHintKey, false)) {
    LocalData::SetValue(kBlockedHintKey, true);
    MessageBroadcaster::ReportInfo(UiText("UI_Damage_BlockedHint"));
  }
  TryInit();
  if (!hpBillboard_ || !showDamageNumbers_ || !hpBillboard_->HasDamageTemplate()) return;
  hpBillboard_->ShowWords(words);
}

void HpBarComponent::Dispose() {
  if (hpBillboard_) hpBillboard_->Dispose();
}

}  // namespace zavudu
