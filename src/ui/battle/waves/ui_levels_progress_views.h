#pragma once

#include "ui/battle/waves/ui_levels_progress.h"

namespace zavudu {

class IconsManager;
namespace LiveAvatarsModule {
class LiveAvatarsManager;
}
using LiveAvatarsModule::LiveAvatarsManager;

/// The chapter's levels, between its icon and the locked icon of the chapter that follows.
class UICampaignLevelsProgressView final : public UILevelsProgressView {
 protected:
  void Initialize() override;
  void OnSetView(const LevelArgs& level) override;

 private:
  Ref<IconsManager> iconsManager_;
};

/// The contract's levels in its rarity's colour, ending on its boss's portrait.
class UIContractsLevelsProgressView final : public UILevelsProgressView {
 protected:
  void Initialize() override;
  void OnSetView(const LevelArgs& level) override;

 private:
  Ref<LiveAvatarsManager> liveAvatars_;
};

}  // namespace zavudu
