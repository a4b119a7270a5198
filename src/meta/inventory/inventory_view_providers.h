#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/ownership.h"

namespace engine {
class SceneObject;
struct Template;
}  // namespace engine

namespace zavudu {

class Context;
class UIItemStatsController;

/// How one inventory tab shows its items: the grid's cell template and rows, and the stats panel.
/// Found through the type registry under the tab's id.
class IInventoryItemViewProvider {
 public:
  virtual ~IInventoryItemViewProvider() = default;
  /// Null, with a report, when the resources lack it.
  virtual const engine::Template* GetScrollItemTemplate() const = 0;
  virtual int32_t ScrollRowCount() const = 0;
  virtual std::string StatsTemplateName() const = 0;
  /// The stats template under `parent`; null when it is missing or has no stats view.
  virtual std::unique_ptr<UIItemStatsController> CreateStatsController(
      Context& context, engine::SceneObject& parent) const = 0;
};

class UIInventoryItemViewProvider : public IInventoryItemViewProvider, public virtual Tracked {
 public:
  const engine::Template* GetScrollItemTemplate() const override;
  std::unique_ptr<UIItemStatsController> CreateStatsController(
      Context& context, engine::SceneObject& parent) const override;

 protected:
  virtual std::string ScrollItemTemplateName() const = 0;
};

class UIWeaponItemViewProvider : public UIInventoryItemViewProvider {
 public:
  int32_t ScrollRowCount() const override { return 2; }
  std::string StatsTemplateName() const override { return "RifleStatsPreview"; }

 protected:
  std::string ScrollItemTemplateName() const override { return "WeaponScrollItem"; }
};

class UICosmeticItemViewProvider : public UIInventoryItemViewProvider {
 public:
  int32_t ScrollRowCount() const override { return 1; }
  std::string StatsTemplateName() const override { return "SkinStatsPreview"; }

 protected:
  std::string ScrollItemTemplateName() const override { return "SkinScrollItem"; }
};

class UIPistolsItemViewProvider final : public UIWeaponItemViewProvider {};
class UIRiflesItemViewProvider final : public UIWeaponItemViewProvider {};
class UIMachineGunsItemViewProvider final : public UIWeaponItemViewProvider {};

class UISkinsItemViewProvider final : public UICosmeticItemViewProvider {};

class UIMasksItemViewProvider final : public UICosmeticItemViewProvider {
 public:
  std::string StatsTemplateName() const override { return "MaskStatsPreview"; }
};

/// The providers by tab id.
using InventoryViewProviders = std::map<int32_t, std::unique_ptr<IInventoryItemViewProvider>>;
InventoryViewProviders MakeInventoryViewProviders(Context& context);

}  // namespace zavudu
