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

/// The parts of the city's offer button.
struct UICityBuilderOfferHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Button> button;
  /// The button's title, shown only while the offer can be taken.
  Ref<engine::Text> title;
  Ref<engine::SceneObject> buttonHighlight;
  Ref<engine::Text> timer;
};

/// The city's offer button: it appears for good after the aim in which the player spent the last
/// build currency, and counts down while the offer's shop item is still on its purchase timer.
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
  void HandleClick();
  std::shared_ptr<ShopItemSharedModel> ItemModel() const;

  ContentLink<OffersEntry> offer_;
  Ref<ZavuduOffersManager> offersManager_;
  RowRef<ZavuduBuildingSettingsEntry> settings_;
  Ref<ISharedModelManager> manager_;
  Ref<ITimeManager> timeManager_;
  int32_t previousMoneyCount_ = 0;
};

}  // namespace zavudu
