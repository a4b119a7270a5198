#pragma once

#include <memory>
#include <vector>

#include "shop/offer_window/offer_views.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

class UIOfferButtonController;
class ZavuduOffersManager;

/// The menu's row of offer buttons ("OFFER_BUTTONS"): the active offers that are not bought and
/// have a button, in sort order, the spare buttons hidden.
class UIOfferButtonsController final : public UIElementControllerOf<UIOfferButtonsHierarchy> {
 public:
  UIOfferButtonsController();
  ~UIOfferButtonsController() override;

  std::string ElementId() const override;
  const UIOfferButtonsHierarchy& Hierarchy() const { return *hierarchy_; }

 protected:
  void OnInit() override;
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();

  std::vector<Ref<UIOfferButtonController>> buttons_;
  Ref<ZavuduOffersManager> offersManager_;
};

}  // namespace zavudu
