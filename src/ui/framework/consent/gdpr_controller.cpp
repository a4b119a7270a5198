#include "ui/framework/consent/gdpr_controller.h"

#include "core/config/compile_constants.h"
#include "core/events/safe_invoke.h"
#include "core/storage/local_data.h"
#include "engine/templates/template.h"
#include "engine/tween/tweens.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/system/leave_game.h"
#include "ui/framework/system/ui_system_canvas.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

constexpr std::string_view kAcceptedKey = "GDPRAccepted";
/// How far and how long the check box's row springs when Continue is tapped without it.
constexpr float kRefusedPunch = 0.12f;
constexpr float kRefusedSeconds = 0.5f;
/// How long the box and its label take to fade from the warning colour back to their own.
constexpr float kFlashSeconds = 1.2f;

/// The consent is the first screen and has no step back: the back key does what it does on the
/// map, the game's root, where a first press says that a second one leaves the game.
class LeaveOnBackKey final : public engine::Component {
  void OnUpdate() override {
    if (BackKey::Take()) LeaveOnSecondPress();
  }
};

}  // namespace

void UIGDPRHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("text1", text1);
  fields.Add("text2", text2);
  fields.Add("toggleLabel", toggleLabel);
  fields.Require("toggle", toggle);
  fields.Add("acceptButtonLabel", acceptButtonLabel);
  fields.Require("acceptButton", acceptButton);
  fields.Add("acceptButtonImage", acceptButtonImage);
  fields.Add("grayscaleMaterial", grayscaleMaterial);
  fields.Add("refusedHint", refusedHint);
  fields.Add("refusedColor", refusedColor);
}

bool GDPRController::Accepted() {
  return CompileConstants::IOS || LocalData::GetValueSafe<bool>(kAcceptedKey, false);
}

void GDPRController::SetAccepted() { LocalData::SetValue(kAcceptedKey, true); }

void GDPRController::Initialize() {
  if (Accepted()) return;
  const Ref<UISystemCanvas> canvas = GetSharedObject<UISystemCanvas>();
  if (!canvas->Config->GDPR) {
    Log::Warning("Don't forget to assign GDPR screen to the UISystemConfig!");
    return;
  }
  engine::SceneObject& screen =
      engine::Instantiate(*canvas->Config->GDPR, &canvas->Hierarchy->Object());
  hierarchy_ = screen.GetComponentInChildren<UIGDPRHierarchy>(engine::Inactive::Include);
  const auto set = [](const Ref<engine::Text>& label, std::string_view key) {
    if (label) label->SetText(UiText(key));
  };
  set(hierarchy_->title, "UI_GDPR_Title");
  set(hierarchy_->text1, "UI_GDPR_Text1");
  set(hierarchy_->text2, "UI_GDPR_Text2");
  set(hierarchy_->toggleLabel, "UI_GDPR_AcceptButton");
  set(hierarchy_->acceptButtonLabel, "UI_GDPR_ContinueButton");
  set(hierarchy_->refusedHint, "UI_GDPR_TickTheBox");
  if (hierarchy_->refusedHint) hierarchy_->refusedHint->Object().SetActive(false);
  boxColor_ = BoxImage() ? BoxImage()->GetColor() : engine::Color::White();
  labelColor_ =
      hierarchy_->toggleLabel ? hierarchy_->toggleLabel->GetColor() : engine::Color::White();
  screen.AddComponent<LeaveOnBackKey>();
  screen.SetActive(true);
  hierarchy_->toggle->ValueChanged.Add(this, &GDPRController::ApplyToggle);
  hierarchy_->acceptButton->Clicked.Add(this, &GDPRController::Continue);
  hierarchy_->acceptButton->Refused.Add(this, &GDPRController::PointAtToggle);
  hierarchy_->toggle->SetOnWithoutNotify(false);
  ApplyToggle(false);
}

void GDPRController::OnDispose() {
  if (!hierarchy_) return;
  hierarchy_->toggle->ValueChanged.RemoveOwnedBy(*this);
  hierarchy_->acceptButton->Clicked.RemoveOwnedBy(*this);
  hierarchy_->acceptButton->Refused.RemoveOwnedBy(*this);
  engine::tween::Kill(refusedTween_);
  engine::tween::Kill(flashTween_);
}

void GDPRController::ApplyToggle(bool ticked) {
  hierarchy_->acceptButton->SetInteractable(ticked);
  // Ticked, the box has done what the hint asked.
  if (ticked && hierarchy_->refusedHint) hierarchy_->refusedHint->Object().SetActive(false);
  if (hierarchy_->acceptButtonImage)
    hierarchy_->acceptButtonImage->SetMaterial(ticked ? nullptr : hierarchy_->grayscaleMaterial);
}

void GDPRController::PointAtToggle() {
  // The box and its label spring together: ticking them is what the button waits for.
  engine::SceneObject* row = hierarchy_->toggle->Object().Parent();
  if (!row) row = &hierarchy_->toggle->Object();
  engine::tween::Kill(refusedTween_, true);
  refusedTween_ = engine::tween::PunchScale(*row, engine::Vec3(kRefusedPunch), kRefusedSeconds, 6);
  engine::tween::Kill(flashTween_);
  flashTween_ = engine::tween::Float(*this, 1, 0, kFlashSeconds, [this](float amount) {
                  Flash(amount);
                }).SetEase(engine::Ease::InQuad);
  if (hierarchy_->refusedHint) hierarchy_->refusedHint->Object().SetActive(true);
}

engine::UiImage* GDPRController::BoxImage() const {
  return hierarchy_->toggle->Object().GetComponent<engine::UiImage>();
}

void GDPRController::Flash(float amount) {
  const engine::Color warning = hierarchy_->refusedColor;
  if (engine::UiImage* box = BoxImage()) box->SetColor(boxColor_ + (warning - boxColor_) * amount);
  if (hierarchy_->toggleLabel)
    hierarchy_->toggleLabel->SetColor(labelColor_ + (warning - labelColor_) * amount);
}

void GDPRController::Continue() {
  hierarchy_->Object().SetActive(false);
  SetAccepted();
  SafeInvoke(acceptCallback_);
}

}  // namespace zavudu
