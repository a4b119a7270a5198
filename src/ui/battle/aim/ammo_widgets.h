#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/rows/row_ref.h"
#include "core/context/disposable_list.h"
#include "engine/math/vector.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace zavudu {

class Context;
class SpriteView;
class StatModel;
struct AmmoWidgetEntry;
struct UIBulletsHierarchy;

/// An "ammo_widget" row drawn under the bullets view: a container placed and turned by the row,
/// destroyed with the widget. `ammo` is the player mob's Ammo stat; its initial value is the
/// magazine.
class AmmoWidgetBase : public DisposableList {
 public:
  AmmoWidgetBase(Context& context, const AmmoWidgetEntry& row, UIBulletsHierarchy& hierarchy,
                 std::shared_ptr<StatModel> ammo);

  virtual void Update() = 0;
  engine::SceneObject& Container() const { return *container_; }

 protected:
  void OnDispose() override;

  Context& context_;
  const AmmoWidgetEntry& widgetEntry_;
  Ref<engine::SceneObject> container_;
  std::shared_ptr<StatModel> AmmoModel;
};

/// A row of bullet slots: an ammo sprite for each loaded round, a slot sprite for each spent one,
/// with an extra gap after each burst; centred on the row's position.
class AmmoWidgetController final : public AmmoWidgetBase {
 public:
  struct BulletView {
    std::unique_ptr<SpriteView> ammo;
    std::unique_ptr<SpriteView> slot;
  };

  /// `burstSize` rounds make a burst; 0 or less: no bursts.
  AmmoWidgetController(Context& context, const AmmoWidgetEntry& row, UIBulletsHierarchy& hierarchy,
                       std::shared_ptr<StatModel> ammo, int32_t burstSize);
  ~AmmoWidgetController() override;

  void Update() override;
  const std::vector<BulletView>& Bullets() const { return bullets_; }
  /// The row's width, from the first view's pivot to the last view's end.
  float Width() const { return width_; }

 protected:
  void OnDispose() override;

 private:
  std::unique_ptr<SpriteView> background_;
  std::vector<BulletView> bullets_;
  float width_ = 0;
};

/// The ammo sprite with the count beside it.
class AmmoCounterWidgetController final : public AmmoWidgetBase {
 public:
  AmmoCounterWidgetController(Context& context, const AmmoWidgetEntry& row,
                              UIBulletsHierarchy& hierarchy, std::shared_ptr<StatModel> ammo);
  ~AmmoCounterWidgetController() override;

  void Update() override;

 protected:
  void OnDispose() override;

 private:
  std::unique_ptr<SpriteView> ammo_;
  Ref<engine::Text> counter_;
};

}  // namespace zavudu
