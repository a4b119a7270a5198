/*
 * Shows one city card at a time and turns between cards by button or swipe. Both routes go through
 * Previous and Next, which change the selection, let UpdateCity refill the card and then play the
 * turn with a separate animated card. Enabling the album selects the current city and starts
 * listening for swipes; disabling it stops that. The turns and the photo reveal share tween_, so
 * starting one kills the one before. The last progress shown is kept in MainUiModel, which
 * outlives a single opening of the album.
 */
#include "meta/city/ui_city_album_controller.h"

#include <glm/geometric.hpp>

#include "assets/sprites/icons_manager.h"
#include "content/localisation/localisation.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "core/input/input_instance.h"
#include "core/input/input_manager.h"
#include "core/time/engine_events.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/collections/list_utils.h"
#include "foundation/text/format.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_commands.h"
#include "meta/city/city_settings.h"
#include "meta/city/ui_city_album_hierarchy.h"
#include "meta/menu/main_ui_model.h"
#include "tables/levels/city_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/actions/close_button_controller.h"
#include "ui/framework/tweens/tween_presets.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {
namespace {

/// The album's window.
constexpr int32_t kAlbumWindow = 8;
constexpr float kFadeSeconds = 0.3f;
// A turn moves its card for 0.4 s, so a new one may cut in once the card is on its way back.
constexpr float kTurnLock = 0.25f;
constexpr float kTurnSeconds = 0.2f;
// The halfway point of a turn, where the animated card changes between front and back.
constexpr engine::Vec2 kAside(-700, 30);
constexpr float kSwipeSeconds = 0.4f;
constexpr float kSwipeDistance = 40;

engine::RectTransform& Rect(engine::Component& part) {
  return engine::RectTransform::Of(part.Object());
}

}  // namespace

UICityAlbumController::UICityAlbumController(UICityAlbumHierarchy& view, Context& context)
    : UIElementController(view.Object(), ""), hierarchy(&view) {
  SetContext(context);
  appearanceTween_ = std::make_unique<FaderTween>(view.Object(), kFadeSeconds);
  model_ = context.GetSharedObject<CityBuilderModel>();
  // Without content the list stays empty and each card counts as an unknown city.
  if (const auto content = context.FindContent()) sortedCities_ = content->GetSorted<CityEntry>();
  iconsManager_ = context.GetSharedObject<IconsManager>();
  settings_ = CitySettings(context);
  uiModel_ = context.GetSharedObject<MainUiModel>();
  inputManager_ = context.GetSharedObject<InputManager>();
  windowsManager_ = context.GetSharedObject<WindowsManager>();
  closeButtonController_ = std::make_unique<CloseButtonController>(
      context, Action(this, &UICityAlbumController::Close),
      std::vector<Ref<engine::Button>>{view.closeButton, view.backgroundButton});
  const auto bus = context.GetSharedObject<ActionsBusController>();
  AddDisposable(bus->Register(UiElement::CommonButton, *view.leftButton,
                              {this, &UICityAlbumController::Previous}));
  AddDisposable(bus->Register(UiElement::CommonButton, *view.rightButton,
                              {this, &UICityAlbumController::Next}));
  view.futureUpdateLabel->SetText(Localisation::Get("UI_CityAlbum_FutureCard"));
  if (auto* label = view.closeButton->Object().GetComponentInChildren<engine::Text>())
    label->SetText(Localisation::Get("UI_City_CloseAlbumButton"));
}

UICityAlbumController::~UICityAlbumController() = default;

void UICityAlbumController::OnEnable() {
  windowsManager_->OpenWindow(kAlbumWindow, true);
  hierarchy->topCardFader->Object().SetActive(false);
  // Each opening starts at the current city, whatever card was left selected.
  selected_ = model_->currentIndex;
  UpdateCity();
  swipe_ = inputManager_->PointerHoldEnd.Subscribe(this, &UICityAlbumController::HandleSwipe);
}

void UICityAlbumController::OnDisable() {
  windowsManager_->CloseWindow(kAlbumWindow);
  swipe_.Dispose();
}

// Reaches the turns, the reveal and the progress slide because each is created with this
// controller as its owner.
void UICityAlbumController::OnDispose() { engine::tween::KillAllOf(*this); }

void UICityAlbumController::UpdateCity() {
  const int32_t current = model_->currentIndex;
  const int32_t count = static_cast<int32_t>(sortedCities_.size());
  float progress = 0;
  if (model_->currentCity) {
    const auto [total, invested] = SharedCityUtils::GetCityProgress(*context, *model_->currentCity);
    // Investing 50 of 200 gives 0.25; a city with a total of 0 counts as not started instead of
    // dividing by zero.
    progress = total > 0 ? static_cast<float>(invested) / static_cast<float>(total) : 0;
  }
  const RowRef<CityEntry> row = GetSafe(sortedCities_, selected_);
  hierarchy->cityNumber->SetText(std::to_string(selected_ + 1));
  hierarchy->leftButton->Object().SetActive(selected_ > 0);
  // The limit is maxCitiesCount, not the number of rows, so the album can run on past the last
  // known city.
  hierarchy->rightButton->Object().SetActive(selected_ + 1 < maxCitiesCount);
  const float value = selected_ < current ? 1 : selected_ == current ? progress : 0;
  const bool slider = selected_ == current && value != 1;
  // With three cities, the third complete and the fourth card selected, the question mark gives
  // way to the future-update label.
  const bool lastBuilt = current >= count - 1 && progress >= 1;
  const bool built = value == 1 || selected_ < current;
  hierarchy->title->SetText(
      selected_ > current || !row ? Localisation::Get("UI_City_UnknownTown_Title") : row->Title());
  hierarchy->progressSlider->Object().SetActive(slider);
  hierarchy->question->SetActive(value != 1 && selected_ >= current && !lastBuilt);
  hierarchy->futureUpdateLabel->Object().SetActive(lastBuilt && selected_ > current);
  SetPicture(built && row ? std::optional<int32_t>(row->CityImage.Id()) : std::nullopt);
  if (slider) ShowProgress(value);
}

void UICityAlbumController::SetPicture(const std::optional<int32_t>& city) {
  // An unbuilt city gets the future picture; without settings the id is 0 and the card keeps the
  // sprite it has.
  const int32_t sprite = city ? *city : settings_ ? settings_->FutureCityImage.Id() : 0;
  if (sprite != 0)
    iconsManager_->AssignIcon(CachedContentLink<SpritesEntry>(sprite), *hierarchy->topCard);
  selectedSprite_ = hierarchy->topCard->GetSprite();
}

void UICityAlbumController::ShowProgress(float value) {
  const Ref<engine::Text> label = hierarchy->progressLabel;
  const Ref<engine::Slider> slider = hierarchy->progressSlider;
  // Captures the two controls rather than the controller, and checks them on each step of the
  // slide.
  const auto show = [label, slider](float shown) {
    if (slider) slider->SetValue(shown);
    if (label) label->SetText(Format("{0:P0}", shown));
  };
  if (value > uiModel_->lastCityProgress) {
    // The slide starts after a 0.1 s delay, so the old value is set first. Going from 0.25 to 0.4,
    // the label reads 25 percent and then climbs for 0.6 s; a value that is not higher is shown at
    // once.
    show(uiModel_->lastCityProgress);
    engine::tween::Float(*this, uiModel_->lastCityProgress, value, 0.6f, show).SetDelay(0.1f);
  } else {
    show(value);
  }
  // Stored right away rather than when the slide ends, so the same gain is not played again at the
  // next opening.
  uiModel_->lastCityProgress = value;
}

bool UICityAlbumController::CanTurn(const Ref<engine::Button>& button) const {
  if (tween_ && tween_->IsPlaying() && tween_->Elapsed() < kTurnLock) return false;
  // The hidden state of a button is also the range check: UpdateCity hides the left one on the
  // first card and the right one on the last, which stops swipes there too.
  return button && button->Object().ActiveSelf();
}

// The earlier card slides out from behind the pile and lands on top. UpdateCity has already put
// the new picture on the top card, so the old one is put back until the animated card covers it.
void UICityAlbumController::Previous() {
  if (!CanTurn(hierarchy->leftButton)) return;
  const auto old = hierarchy->topCard->GetSprite();
  --selected_;
  UpdateCity();
  const auto fresh = hierarchy->topCard->GetSprite();
  if (tween_) engine::tween::Kill(tween_);
  engine::UiImage& card = *hierarchy->animatedCard;
  card.SetSprite(fresh);
  Rect(card).SetAnchoredPosition(Rect(*hierarchy->bottomCard).AnchoredPosition());
  // Siblings are drawn in order, so being first puts the card behind the pile until the halfway
  // callback brings it forward.
  card.Object().SetAsFirstSibling();
  hierarchy->topCard->SetSprite(old);
  card.Object().SetActive(true);
  const Ref<UICityAlbumHierarchy> view = hierarchy;
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  sequence.Append(engine::tween::AnchoredMove(Rect(card), kAside, kTurnSeconds))
      .AppendCallback({this, [view] { view->animatedCard->Object().SetAsLastSibling(); }})
      .Append(engine::tween::AnchoredMove(Rect(card), Rect(*view->topCard).AnchoredPosition(),
                                          kTurnSeconds))
      .AppendCallback({this,
                       [view, fresh] {
                         // Swapped at 0.4 s, when the animated card lies exactly over the top
                         // card, so hiding it shows no jump.
                         view->topCard->SetSprite(fresh);
                         view->animatedCard->Object().SetActive(false);
                       }})
      .Insert(0.3, engine::tween::Fade(*view->infoGroup, 1, kTurnSeconds).From(0.0f));
  tween_ = &sequence;
}

// The mirror of Previous: the animated card takes the old picture and leaves from the top,
// uncovering the new one already set beneath it, then slips behind the pile and is hidden.
void UICityAlbumController::Next() {
  if (!CanTurn(hierarchy->rightButton)) return;
  const auto old = hierarchy->topCard->GetSprite();
  ++selected_;
  UpdateCity();
  if (tween_) engine::tween::Kill(tween_);
  engine::UiImage& card = *hierarchy->animatedCard;
  card.SetSprite(old);
  Rect(card).SetAnchoredPosition(Rect(*hierarchy->topCard).AnchoredPosition());
  card.Object().SetAsLastSibling();
  card.Object().SetActive(true);
  const Ref<UICityAlbumHierarchy> view = hierarchy;
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  sequence.Append(engine::tween::AnchoredMove(Rect(card), kAside, kTurnSeconds))
      .AppendCallback({this, [view] { view->animatedCard->Object().SetAsFirstSibling(); }})
      .Append(engine::tween::AnchoredMove(Rect(card), Rect(*view->bottomCard).AnchoredPosition(),
                                          kTurnSeconds))
      .AppendCallback({this, [view] { view->animatedCard->Object().SetActive(false); }})
      .Insert(0.1, engine::tween::Fade(*view->infoGroup, 1, kTurnSeconds).From(0.0f));
  tween_ = &sequence;
}

void UICityAlbumController::HandleSwipe(InputEventBroadcaster&, const InputEventArgs& args) {
  const Ref<InputInstance> touch = args.touch;
  if (!touch || !IsActive()) return;
  const float held = EngineEventInfo::unscaledTime - touch->StartPressTime;
  // Position and time are taken from the start of the press, so the swipe must begin on the top
  // card but may end anywhere.
  const engine::Vec2 start = touch->StartPressPosition;
  const engine::Vec2 end = touch->CurrentPosition;
  // From (300, 200) to (250, 200) in 0.3 s is 50 long and quick enough, so it turns to the next
  // card.
  if (held > kSwipeSeconds || glm::length(end - start) < kSwipeDistance) return;
  engine::SceneObject* under = engine::UiObjectAt(start);
  if (!under || !under->IsInside(hierarchy->topCard->Object())) return;
  // Only the sign of the horizontal move matters here; a straight vertical swipe counts as Next.
  end.x > start.x ? Previous() : Next();
}

// Call this after the album is enabled, since OnEnable hides the fader and UpdateCity sets the
// buttons again. Hiding both turn buttons makes CanTurn refuse, so no swipe can kill the sequence
// before its last step lets the album be closed.
void UICityAlbumController::PlayPhotoAppearance() {
  hierarchy->leftButton->Object().SetActive(false);
  hierarchy->rightButton->Object().SetActive(false);
  hierarchy->progressSlider->Object().SetActive(false);
  hierarchy->question->SetActive(false);
  engine::UiImage& fader = *hierarchy->topCardFader;
  fader.Object().SetActive(true);
  closeButtonController_->SetInteractable(false);
  const Ref<UICityAlbumHierarchy> view = hierarchy;
  const RowRef<CityEntry> row = GetSafe(sortedCities_, selected_);
  engine::CanvasGroup& closeGroup =
      hierarchy->closeButton->Object().GetOrAddComponent<engine::CanvasGroup>();
  if (tween_) engine::tween::Kill(tween_);
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  sequence.AppendInterval(0.5f)
      .Append(engine::tween::Fade(fader, 1, 0.1f).From(0.0f))
      .AppendCallback({this,
                       [this, row] {
                         // At 0.6 s the fader is fully opaque and hides the change of picture; it
                         // then clears from 0.8 s to 2.2 s.
                         if (row) SetPicture(row->CityImage.Id());
                       }})
      .AppendInterval(0.2f)
      .Append(engine::tween::Fade(fader, 0, 1.4f))
      .Append(engine::tween::Fade(closeGroup, 1, 0.3f).From(0.0f))
      .AppendCallback({this, [this] { closeButtonController_->SetInteractable(true); }});
  tween_ = &sequence;
}

void UICityAlbumController::Close() {
  SetActive(false);
  // The callback is taken out before it runs, so it fires once and may set a new one for the next
  // closing.
  SafeInvoke(std::exchange(onCloseCallback, {}));
}

}  // namespace zavudu
