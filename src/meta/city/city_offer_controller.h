#pragma once

#include "tables/row_types.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Text;
}

namespace zavudu {

class ISharedModelManager;
class ITimeManager;
class ZavuduOffersManager;
struct ShopItemSharedModel;
struct UIOfferButtonHierarchy;

/// The parts of the city's offer button.
struct UICityBuilderOfferHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// The shop's offer button; its title shows only while the offer can be taken.
  Ref<UIOfferButtonHierarchy> button;
  Ref<engine::SceneObject> buttonHighlight;
  /// The time until the offer's shop item may be bought again.
  Ref<engine::Text> timer;
};

/// The city's offer button: it appears for good after the aim in which the player spent the last
/// build currency, and counts down while the offer's shop item is still on its purchase timer. The
/// shop's offer button inside it shows the offer's icon, title and discount, and presents it.
class UICityBuilderOfferController final
    : public UIElementControllerOf<UICityBuilderOfferHierarchy> {
 public:
  UICityBuilderOfferController(UICityBuilderOfferHierarchy& view, Context& context);

  int32_t MoneyCount() const;
  std::string SeenValueKey() const;
  void TryShowOffer();
  /// Clearing it tries to show the offer.
  void SetShowOfferLocked(bool locked);
  /// Seconds until the offer's shop item may be bought again; 0 without a record or timer.
  int32_t GetTimeLeft() const;
  void UpdateButtonState();

  bool showOfferLocked = false;

 protected:
  void OnEnable() override { UpdateButtonState(); }

 private:
  void AimStateChangeHandler();
  void EngineUpdateHandler();
  std::shared_ptr<ShopItemSharedModel> ItemModel() const;

  ContentLink<OffersEntry> offer_;
  Ref<ZavuduOffersManager> offersManager_;
  RowRef<ZavuduBuildingSettingsEntry> settings_;
  Ref<ISharedModelManager> manager_;
  Ref<ITimeManager> timeManager_;
  int32_t previousMoneyCount_ = 0;
};

}  // namespace zavudu
