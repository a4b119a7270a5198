/*
 * Builds the ammo display that an AmmoWidgetEntry describes, either as a line of sprites with one
 * place per round or as a sprite with a number. Both kinds hang their views under a container that
 * AmmoWidgetBase creates. The constructors fix the layout once; Update then reads the current stat
 * value and only switches or rewrites what exists, so the display shows the real ammo from the
 * first Update on. On disposal the derived class releases its views before the base destroys the
 * container.
 */
#include "ui/battle/aim/ammo_widgets.h"

#include <string>

#include "core/context/context.h"
#include "core/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/geometry/vector3_utils.h"
#include "gameplay/stats/stat_model.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ui/ui_tables.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/framework/widgets/sprite_view.h"

namespace zavudu {
namespace {

// The initial value decides how many places are built, the current one how many are filled.
// Without a stat both count as 0.
int32_t Initial(const std::shared_ptr<StatModel>& stat) {
  return stat ? stat->InitialValueInt() : 0;
}
int32_t Current(const std::shared_ptr<StatModel>& stat) { return stat ? stat->ValueInt() : 0; }

// Adds to the position the view already has, so an offset given to the sprite is kept.
void MoveRight(SpriteView& view, float x) {
  engine::SceneObject& object = view.image->Object();
  object.SetLocalPosition(object.LocalPosition() + engine::Vec3(x, 0, 0));
}

}  // namespace

AmmoWidgetBase::AmmoWidgetBase(Context& context, const AmmoWidgetEntry& row,
                               UIBulletsHierarchy& hierarchy, std::shared_ptr<StatModel> ammo)
    : context_(context), widgetEntry_(row), AmmoModel(std::move(ammo)) {
  engine::SceneObject& container = engine::SceneObject::Create("container", &hierarchy.Object());
  engine::RectTransform::Of(container);
  container.SetLocalScale(engine::Vec3(1));
  container.SetLocalEuler(Vector3Utils::SafeParse3(row.Rotation));
  container.SetLocalPosition(Vector3Utils::SafeParse3(row.Position));
  container_ = container;
}

// The check covers a container_ that holds no object.
void AmmoWidgetBase::OnDispose() {
  if (container_) container_->Destroy();
}

// Lays the rounds out along x, the place of the next one. With a pivot of 0, 3 rounds 10 wide,
// Spacing 2, SpacingBurst 4 and a burst of 2 stand at 0, 12 and 28; x reaches 40, and 38 without
// the last Spacing.
AmmoWidgetController::AmmoWidgetController(Context& context, const AmmoWidgetEntry& row,
                                           UIBulletsHierarchy& hierarchy,
                                           std::shared_ptr<StatModel> ammo, int32_t burstSize)
    : AmmoWidgetBase(context, row, hierarchy, std::move(ammo)) {
  const int32_t b = burstSize;
  if (row.Background)
    background_ = std::make_unique<SpriteView>(context, *container_, *row.Background);
  float x = 0;
  int32_t k = 0;
  std::optional<float> pivotOffset;
  for (int32_t i = 0; i < Initial(AmmoModel); ++i) {
    BulletView& view = bullets_.emplace_back();
    float w = 0;
    if (row.Slot) {
      view.slot = std::make_unique<SpriteView>(context, *container_, *row.Slot);
      MoveRight(*view.slot, x);
      w = view.slot->transform->Width();
    }
    if (row.Ammo) {
      view.ammo = std::make_unique<SpriteView>(context, *container_, *row.Ammo);
      MoveRight(*view.ammo, x);
      // When a place has both sprites, the ammo's width sets the step and the slot's is dropped.
      w = view.ammo->transform->Width();
      if (!pivotOffset) pivotOffset = w * view.ammo->transform->Pivot().x;
    }
    x += w + row.Spacing;
    // k is at least 1 here, so a burst size of 0 or less never matches and the line gets no burst
    // gaps.
    if (++k == b) {
      k = 0;
      x += row.SpacingBurst;
    }
  }
  x -= row.Spacing;
  if (pivotOffset) x -= *pivotOffset;
  width_ = x;
  // The background's own width is kept as a margin around the line: 38 of rounds and a sprite of
  // 12 give 50.
  if (background_) background_->transform->SetWidth(x + background_->transform->Width());
  // The line grows from the container's origin, so moving back by half its length centres it. The
  // shift is rotated first because the line runs along the container's own x axis, not the
  // parent's.
  const engine::Vec3 left = container_->LocalRotation() * engine::Vec3(x / 2, 0, 0);
  container_->SetLocalPosition(container_->LocalPosition() - left);
}

// Deleting the views through std::unique_ptr needs the complete SpriteView, which is included
// here.
AmmoWidgetController::~AmmoWidgetController() = default;

// With 6 places and 4 rounds loaded, places 0 to 3 show ammo and 4 and 5 show slots. A value above
// the number of places fills them all and adds none.
void AmmoWidgetController::Update() {
  const int32_t loaded = Current(AmmoModel);
  for (int32_t i = 0; i < std::ssize(bullets_); ++i) {
    BulletView& view = bullets_[i];
    if (view.ammo) view.ammo->image->Object().SetActive(i < loaded);
    if (view.slot) view.slot->image->Object().SetActive(i >= loaded);
  }
}

void AmmoWidgetController::OnDispose() {
  for (BulletView& view : bullets_) {
    if (view.ammo) view.ammo->Dispose();
    if (view.slot) view.slot->Dispose();
  }
  if (background_) background_->Dispose();
  AmmoWidgetBase::OnDispose();
}

AmmoCounterWidgetController::AmmoCounterWidgetController(Context& context,
                                                         const AmmoWidgetEntry& row,
                                                         UIBulletsHierarchy& hierarchy,
                                                         std::shared_ptr<StatModel> ammo)
    : AmmoWidgetBase(context, row, hierarchy, std::move(ammo)) {
  // The counter stands after the ammo sprite; a row without one shows the counter alone.
  if (const RowRef<SpriteTransformEntry> sprite = row.Ammo.Entry())
    ammo_ = std::make_unique<SpriteView>(context, *container_, *sprite);
  // Without the template the widget still shows its sprite; counter_ stays unset and Update does
  // nothing.
  if (!hierarchy.ammoCounterTemplate) {
    Log::Error("The ammo display has no \"ammoCounterTemplate\" for the counter of ammo widget " +
               std::to_string(row.Id));
    return;
  }
  engine::Text& text = engine::Instantiate(*hierarchy.ammoCounterTemplate, container_.Get());
  text.Object().SetActive(true);
  engine::RectTransform& rect = engine::RectTransform::Of(text.Object());
  // With the pivot on the left edge, longer numbers grow to the right, away from the sprite.
  rect.SetPivot({0, 0.5f});
  text.Object().SetLocalPosition({ammo_ ? ammo_->transform->Width() : 0, 0, 0});
  text.Object().SetLocalScale(engine::Vec3(1));
  // Stored before the colour is handled, since an empty colour returns early and Update needs the
  // text either way.
  counter_ = text;
  if (row.CounterColor.empty()) return;
  // A colour that yields no value leaves the text in the template's colour.
  if (const auto color = ColorUtils::ContentColor(row.CounterColor, "Ammo counter colour"))
    text.SetColor(*color);
}

AmmoCounterWidgetController::~AmmoCounterWidgetController() = default;

void AmmoCounterWidgetController::Update() {
  if (counter_) counter_->SetText(std::to_string(Current(AmmoModel)));
}

// The counter text needs no step of its own: it was created under the container, which the base
// destroys.
void AmmoCounterWidgetController::OnDispose() {
  if (ammo_) ammo_->Dispose();
  AmmoWidgetBase::OnDispose();
}

}  // namespace zavudu
