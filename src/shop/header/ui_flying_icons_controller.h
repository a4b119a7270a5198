#pragma once

#include <memory>

#include "engine/tween/ease.h"
#include "foundation/pools/scene_object_pool.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class UiImage;
}

namespace zavudu {

class ResourceWidgetController;

/// Where flying icons fly; `curve` eases every flight.
struct UIFlyingIconsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  engine::Ease curve = engine::Ease::InOutQuad;
};

/// One flying icon.
struct UIFlyingIconHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> icon;
};

/// Flies up to `MAX_ICONS` copies of an icon, one after another, from a start point to an end
/// point ("FLYING_ICONS"). However many fly, the last lands `DURATION` seconds after the start, and
/// the callback runs `DELAY` seconds plus the args' delay after that. The element is always shown.
class UIFlyingIconsController final : public UIElementControllerOf<UIFlyingIconsHierarchy> {
 public:
  static constexpr int32_t MAX_ICONS = 10;
  static constexpr float DELAY = 0.1f;
  static constexpr float DURATION = 2.0f;

  UIFlyingIconsController();
  ~UIFlyingIconsController() override;

  std::string ElementId() const override;
  const UIFlyingIconsHierarchy& Hierarchy() const { return *hierarchy_; }
  bool TryInitializeHierarchy(engine::SceneObject& parent) override;
  void SetActive(bool state) override;

  /// Without an icon in `args`, the icons show `fallback`'s sprite.
  void Send(const UIFlyingIconsArgs& args, const engine::UiImage* fallback = nullptr);
  /// To the widget's icon, which gives the sprite and size, and lands them where the icon stands
  /// as each comes in: the bar may move it as it counts up; shows the widget first.
  void Send(ResourceWidgetController& widget, UIFlyingIconsArgs args);

 private:
  /// With a `target`, to where it stands at each moment, else to the args' end point.
  void Send(const UIFlyingIconsArgs& args, const engine::UiImage* fallback,
            const Ref<engine::SceneObject>& target);
  void Fly(UIFlyingIconHierarchy& icon, engine::Vec2 end, float duration,
           const Ref<engine::SceneObject>& target);

  engine::Asset<engine::Template> iconTemplate_;
  std::unique_ptr<SceneObjectPool<UIFlyingIconHierarchy>> pool_;
};

}  // namespace zavudu
