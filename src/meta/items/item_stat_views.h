#pragma once

#include <optional>
#include <vector>

#include "engine/images/sprite.h"
#include "engine/ui/controls/slider.h"
#include "ui/framework/views.h"

namespace engine {
class Graphic;
class RawImage;
}  // namespace engine

namespace zavudu {

/// The stat ids that stat widgets show.
enum class ItemStat : int32_t {
  Ammo = 3,
  Hp = 8,
  VisualDamage = 19,
  VisualReloadSpeed = 20,
  VisualAimingSpeed = 21,
  VisualBonusAmmo = 22
};

constexpr const char* EnumNames(ItemStat) {
  return "Ammo=3 Hp=8 VisualDamage=19 VisualReloadSpeed=20 VisualAimingSpeed=21 "
         "VisualBonusAmmo=22";
}

struct UIProgressSectionHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override { fields.Require("fill", fill); }

  /// Shown while the section is filled.
  Ref<engine::SceneObject> fill;
};

struct UISectionsProgressWidgetHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override { fields.Require("sections", sections); }

  std::vector<Ref<UIProgressSectionHierarchy>> sections;
};

/// One stat of an item: every part but the stat is optional.
struct UIItemStatHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  ItemStat stat = ItemStat::Ammo;
  /// Shows a value of 0 or more as "+value".
  bool displayAsAdditional = false;
  Ref<engine::Text> title;
  Ref<engine::Text> valueLabel;
  Ref<engine::Slider> progressbar;
  Ref<UISectionsProgressWidgetHierarchy> sectionsProgress;
};

/// A picture of the item and its stat widgets.
struct UIItemStatsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::RawImage> image;
  std::vector<Ref<UIItemStatHierarchy>> stats;
};

struct UIRarityWidgetHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> label;
  std::vector<Ref<engine::Graphic>> colorGraphics;
  Ref<engine::UiImage> spriteImage;
  /// By ascending rarity sort.
  std::vector<engine::Asset<engine::Sprite>> sprites;
  /// By rarity sort, from 1; used only when there is one for every rarity.
  std::optional<std::vector<engine::Color>> overrideColors;
};

}  // namespace zavudu
