/*
 * Puts the city's header, offer, album button and album on screen from templates, and aims the
 * enemy compass at the building targets. A template that is missing leaves its part out, and the
 * later methods check for that. The header's hint shows the hourly income, and a build animates it
 * from the income last shown to the new one. PlayBuildStartHandler therefore has to run before
 * PlayBuildEndHandler, which takes the new income as the base for the next rise.
 */
#include "meta/city/city_builder_ui_controller.h"

#include <algorithm>

#include "assets/templates/templates_manager.h"
#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "core/names/template_names.h"
#include "engine/assets/asset_source.h"
#include "engine/math/scalar.h"
#include "engine/templates/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "gameplay/mobs/mob_controller.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_income_controller.h"
#include "meta/city/city_offer_controller.h"
#include "meta/city/ui_city_album_controller.h"
#include "meta/city/ui_city_album_hierarchy.h"
#include "tables/battle/mob_tables.h"
#include "tables/levels/city_tables.h"
#include "ui/battle/hud/ui_enemy_compas.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/tweens/dynamic_tween_constructor.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

constexpr char kStatus[] = "%status%";
// Length of the rise and of the fall, so the digits move for two seconds in all.
constexpr float kDigitsSeconds = 1;

}  // namespace

CityBuilderUiController::CityBuilderUiController() = default;
CityBuilderUiController::~CityBuilderUiController() = default;

void CityBuilderUiController::Initialize() {
  model_ = GetSharedObject<CityBuilderModel>();
  uiManager_ = GetSharedObject<UIManager>();
  incomeController_ = GetSharedObject<CityIncomeController>();
  templates_ = GetSharedObject<TemplatesManager>();
  // Has to precede the canvas and the views, which are made from the loaded templates.
  templates_->Load(TemplateHolders::ZavuduCityBuilderTemplateHolder);
  // Make returns null without this canvas, so the header, the offer and the album button depend on
  // it coming first.
  canvas_ = MakeCanvas("CityScreens");
  InitHeader();
  InitOffer();
  InitAlbum();
  InitCompass();
  // Comes after InitHeader, which finds the hint's text and loads the income line that is filled
  // in here.
  UpdateHint();
}

void CityBuilderUiController::InitCompass() {
  const auto compass =
      uiManager_->TryGetElement<UIEnemyCompasController>(ZavuduUiUiElement::EnemyCompas);
  if (!compass) return;
  // The target id is read from the model each time the filter runs, so an id set after this point
  // still counts.
  compass->PointAt({this, [this](const MobController& mob) {
                      return model_ && mob.Entry && mob.Entry->Id == model_->buildingTargetId;
                    }});
}

void CityBuilderUiController::OnDispose() {
  // The album's controller works on the album's view, so it goes before the object is destroyed.
  // The album has no parent canvas here and needs its own Destroy.
  if (cityAlbumController_) cityAlbumController_->Dispose();
  if (canvas_) canvas_->Destroy();
  if (album_) album_->Destroy();
}

engine::SceneObject* CityBuilderUiController::Make(const std::string& name) {
  if (!canvas_ || !templates_->GetTemplate(name)) return nullptr;
  return templates_->Instantiate(name, {}, canvas_.Get());
}

engine::SceneObject* CityBuilderUiController::MakeCanvas(const std::string& name) {
  return templates_->GetTemplate(name) ? templates_->Instantiate(name) : nullptr;
}

void CityBuilderUiController::InitHeader() {
  // Kept with its mark unfilled, because both the still hint and the moving digits fill it in
  // again with their own number.
  code_ = Localisation::Get("UI_CityBuilderIncomeRate");
  engine::SceneObject* header = Make("CityBuilderHeader");
  hierarchy_ = header ? header->GetComponentInChildren<CityBuilderHeaderHierarchy>() : nullptr;
  if (!hierarchy_) return;
  if (hierarchy_->TitleBar)
    uiManager_->RegisterElement(ZavuduCityBuilderUiElement::CityBuilderHeader,
                                *hierarchy_->TitleBar);
  if (hierarchy_->Title && model_->currentCity)
    hierarchy_->Title->SetText(model_->currentCity->Title());
}

void CityBuilderUiController::InitOffer() {
  engine::SceneObject* offer = Make("CityBuidlerOffer");
  const auto view = offer ? offer->GetComponentInChildren<UICityBuilderOfferHierarchy>() : nullptr;
  if (!view) return;
  // Kept so that the whole offer can be hidden when the album opens after the city is complete.
  offerButton_ = offer;
  offerController_ = uiManager_->Add<UICityBuilderOfferController>(*view, *context).Get();
}

void CityBuilderUiController::InitAlbum() {
  engine::SceneObject* button = Make("CityAlbumButton");
  if (auto* control = button ? button->GetComponentInChildren<engine::Button>() : nullptr) {
    cityAlbumButton_ = button;
    AddDisposable(GetSharedObject<ActionsBusController>()->Register(
        UiElement::CommonButton, *control,
        {this, &CityBuilderUiController::AlbumButtonClickHandler}));
    uiManager_->RegisterElement(ZavuduCityBuilderUiElement::CityBuilderHeader, *button);
  }
  engine::SceneObject* album = MakeCanvas("CityAlbum");
  auto* view = album ? album->GetComponentInChildren<UICityAlbumHierarchy>() : nullptr;
  if (!view) return;
  album_ = album;
  // The album starts hidden; the button or the city's completion opens it.
  album->SetActive(false);
  cityAlbumController_ = std::make_unique<UICityAlbumController>(*view, *context);
  cityAlbumController_->Reset();
}

void CityBuilderUiController::UpdateHint() {
  if (hierarchy_ && hierarchy_->HintFixed) hierarchy_->HintFixed->SetText(GetHintText());
}

std::string CityBuilderUiController::GetHintText() {
  // Taken whatever the hint says, so that the first rise counts from the city's own income.
  currentIncome_ = incomeController_->GetIncomeSpeedPerHour();
  // Checked in order: the shooting hint wins while no building has a level, then the completion
  // title, and the income line is left for a city in progress.
  if (model_->zeroLevel) return Localisation::Get("UI_CityBuilderShootHint");
  if (model_->state.Value() == CityState::Completed) {
    return Localisation::Get(model_->hasNextCity ? "UI_CityBuilderCompleteTitle"
                                                 : "UI_CityBuilderLastCityCompleteTitle");
  }
  return ReplaceAll(code_, kStatus, std::to_string(currentIncome_));
}

void CityBuilderUiController::AlbumButtonClickHandler() {
  if (cityAlbumController_) cityAlbumController_->SetActive(true);
}

void CityBuilderUiController::OpenAlbumAfterComplete(Action callback) {
  if (cityAlbumButton_) cityAlbumButton_->SetActive(false);
  if (offerButton_) offerButton_->SetActive(false);
  if (hierarchy_ && hierarchy_->TitleBar) hierarchy_->TitleBar->SetActive(false);
  // With no album there is no close to wait for, so the callback runs at once and the caller is
  // not left hanging.
  if (!cityAlbumController_) return SafeInvoke(callback);
  cityAlbumController_->SetActive(true);
  cityAlbumController_->PlayPhotoAppearance();
  // From here the callback belongs to the album and waits for its close.
  cityAlbumController_->onCloseCallback = std::move(callback);
}

void CityBuilderUiController::PlayBuildStartHandler() {
  // Compares the controller's present speed with currentIncome_, which still holds the value from
  // before the build. Calling UpdateHint first would make the difference +0.
  PlayIncomeHint();
  if (offerController_) offerController_->showOfferLocked = true;
}

void CityBuilderUiController::PlayBuildEndHandler() {
  UpdateHint();
  if (offerController_) offerController_->SetShowOfferLocked(false);
}

void CityBuilderUiController::PlayIncomeHint() {
  IncomeAnimation(incomeController_->GetIncomeSpeedPerHour());
}

void CityBuilderUiController::IncomeAnimation(int32_t newIncome) {
  // The animation needs both moving texts and the still one; if one is missing, the hint simply
  // changes at the next UpdateHint.
  if (!hierarchy_ || !hierarchy_->HintAnim1 || !hierarchy_->HintAnim2 || !hierarchy_->HintFixed)
    return;
  newIncome_ = newIncome;
  // Starts from the old income again, because UpdateText can raise this number but not lower it.
  viewIncome_ = currentIncome_;
  // Copies the still hint, so the moving text begins with the same words.
  hierarchy_->HintAnim1->SetText(hierarchy_->HintFixed->GetText());
  // With 120 shown before and 150 now, this reads "+30".
  hierarchy_->HintAnim2->SetText("+" + std::to_string(newIncome - currentIncome_));
  DynamicTweenConstructor constructor;
  // Registered before the resource is loaded, so that the name is known while the sequence is
  // being built.
  constructor.AddCallback("digits", {this, &CityBuilderUiController::AnimateDigits});
  if (!constructor.TryLoadFromResources(hierarchy_->Object(), "ui/city/PlayIncomeHint")) return;
  if (constructor.sequence) constructor.sequence->Play();
}

void CityBuilderUiController::AnimateDigits() {
  if (!hierarchy_ || !hierarchy_->HintAnim1) return;
  // UpdateText writes size and colour tags, which would otherwise appear as plain characters.
  hierarchy_->HintAnim1->SetRichText(true);
  // The unscaled size, from which UpdateText works out each step.
  size_ = hierarchy_->HintAnim1->FontSize();
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  // Progress goes from 0 to 1 and back to 0: the digits grow and turn green, then shrink and turn
  // white.
  sequence
      .Append(engine::tween::Float(*this, 0, 1, kDigitsSeconds, [this](float p) { UpdateText(p); })
                  .SetEase(engine::Ease::OutQuad))
      .Append(engine::tween::Float(*this, 1, 0, kDigitsSeconds, [this](float p) {
                UpdateText(p);
              }).SetEase(engine::Ease::InQuad));
}

void CityBuilderUiController::UpdateText(float p) {
  if (!hierarchy_ || !hierarchy_->HintAnim1) return;
  // Keeps the fade below within 0 to 255, so that its cast to a byte cannot wrap.
  p = std::clamp(p, 0.0f, 1.0f);
  const float shown =
      static_cast<float>(currentIncome_) + p * static_cast<float>(newIncome_ - currentIncome_);
  // Holds the highest number reached, so the count does not run back while p falls. From 120 to
  // 150, p = 0.5 gives 135 on the way up, but 150 stays on the way down.
  viewIncome_ = std::max(viewIncome_, engine::RoundToInt(shown));
  // Grows to one and a half times the size: from 40 it is 50 at p = 0.5 and 60 at p = 1.
  const float fontSize = size_ + p * (1.5f * size_ - size_);
  // Red and blue fade while green stays full: 255 is white at p = 0, 204 a light green at p = 0.2,
  // and 0 pure green at p = 1.
  const auto fade = static_cast<uint8_t>(engine::RoundToInt(255 * (1 - p)));
  const std::string colour = ColorUtils::ColorToHex(Color32{fade, 255, fade, 255}, true);
  hierarchy_->HintAnim1->SetText(ReplaceAll(
      code_, kStatus,
      Format("<size={0}><color=#{1}>{2}</color></size>", fontSize, colour, viewIncome_)));
}

}  // namespace zavudu
