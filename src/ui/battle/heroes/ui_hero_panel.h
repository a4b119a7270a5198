#pragma once

#include <optional>

#include "core/context/disposable_list.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "ui/framework/views.h"

namespace zavudu {

class Context;
class IconsManager;

/// The engine's material that takes a graphic's colour out, for dead and unaffordable things.
engine::Asset<engine::Material> GrayscaleMaterial();

/// A hero's portrait, frame, rank and level. Every part may be missing.
struct UIHeroPanelHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> art;
  Ref<engine::UiImage> frame;
  Ref<engine::UiImage> background;
  Ref<engine::UiImage> rank;
  Ref<engine::UiImage> dead;
  Ref<engine::UiImage> locked;
  Ref<engine::Text> heroLevel;
  Ref<engine::Text> heroMaxLevel;
  Ref<engine::Text> heroName;
  Ref<engine::Button> button;
  Ref<engine::UiImage> notification;
};

/// Shows one hero on a panel; every setter skips a part that the view lacks. A panel with a button
/// puts it on the actions bus under "HERO_SELECTION_BUTTON" and runs `clickAction` on a tap.
class UIHeroPanelController final : public DisposableList {
 public:
  UIHeroPanelController(Context& context, UIHeroPanelHierarchy& hierarchy);

  void SetData(const std::optional<HeroData>& hero);
  /// Colours by death and selection, then the lock and death marks.
  void UpdateView(bool selected);
  void SetNotification(bool shown);
  void SetMaxLevelLabel(bool shown);
  void SetLocked(bool locked);
  void SetDead(bool dead);
  void SetActive(bool active);
  void SetFrameColor(engine::Color color);
  void SetBackgroundColor(engine::Color color);

  UIHeroPanelHierarchy& Hierarchy() const { return *hierarchy_; }

  Action clickAction;
  std::optional<HeroData> Data;

 private:
  Ref<UIHeroPanelHierarchy> hierarchy_;
  Context& context_;
  Ref<IconsManager> iconsManager_;
};

}  // namespace zavudu
