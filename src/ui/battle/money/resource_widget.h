#pragma once

#include <memory>

#include "content/rows/row_ref.h"
#include "core/context/disposable_list.h"
#include "tables/row_types.h"
#include "ui/framework/views.h"

namespace engine {
class Button;
class Text;
class Tween;
class UiImage;
}  // namespace engine

namespace zavudu {

class Context;
class ISharedModelManager;

/// An icon and the amount of one currency.
struct ResourceWidgetHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// Shown only while the widget is visible for the player.
  Ref<engine::SceneObject> content;
  Ref<engine::UiImage> Icon;
  Ref<engine::Text> ValueLabel;
  Ref<engine::Button> AddButton;
  Ref<engine::Button> InfoButton;
  Ref<engine::SceneObject> popupAnchor;
  /// The value shown. It lives in the view, so a new controller on a kept view starts from it.
  int32_t currentValue = 0;
};

/// Shows the player's amount of one currency, counting towards it instead of jumping. Requests
/// made in one frame are gathered and shown on the next; the longest duration asked for wins.
class ResourceWidgetController : public DisposableList {
 public:
  /// Seconds that the floated change of an amount ("+5") shows.
  static constexpr float kDifLabelSeconds = 0.5f;

  ResourceWidgetController(ResourceWidgetHierarchy& hierarchy, Context& context,
                           ContentLink<MoneyEntry> money);

  /// Shows the player's amount minus `offset`, counting over `duration` seconds (0: at once).
  void Update(float duration, int32_t offset);
  void SetActive(bool active);
  virtual void SetButtonActive(bool active);
  /// Hidden without a money row, without the player's entry, or before the first receipt of a
  /// currency that hides until then.
  virtual void UpdateState();
  void SetIndex(int32_t index);
  void SetWidth(float width);

  engine::UiImage* Icon() const;
  int32_t CurrentValue() const { return hierarchy->currentValue; }
  /// A change asked for is still to show, or still counting.
  bool Counting() const;
  void SetCurrentValue(int32_t value) { hierarchy->currentValue = value; }

  /// 0 shows no maximum. The label follows at once.
  void SetMax(int32_t max);
  int32_t Max() const { return max_; }
  /// Floats each change, "+5" in green or "-1" in red, from the widget while it is visible.
  bool spawnDifLabel = false;
  Ref<ResourceWidgetHierarchy> hierarchy;

 private:
  void Tick();
  void SpawnDifLabel(int32_t difference) const;
  void ShowNow(int32_t value);
  void UpdateLabel();
  void KillTween();

  int32_t max_ = 0;
  RowRef<MoneyEntry> moneyType_;
  int32_t moneyId_ = 0;
  Ref<ISharedModelManager> sharedModelManager_;
  int32_t tweenValue_ = 0;
  bool dirty_ = false;
  Ref<engine::Tween> tween_;
  int32_t nextValue_ = 0;
  float nextDuration_ = 0;
  bool isActive_ = false;
};

}  // namespace zavudu
