#pragma once

#include <cstdint>

namespace zavudu {

/// Names of the attachment points inside mob and building models, as in the "anchors" table.
struct Anchors {
  static constexpr const char* AnchorHead = "AnchorHead";
  static constexpr const char* AnchorMuzzle = "AnchorMuzzle";
  static constexpr const char* AnchorRailway = "anchor_railway";
  static constexpr const char* BaseHumanHead = "Base HumanHead";
  static constexpr const char* BossAnchor = "BossAnchor";
  static constexpr const char* CatrigHub001Bone001Bone001Bone001 =
      "CATRigHub001Bone001Bone001Bone001";
  static constexpr const char* FxBuildingAnchor = "FxBuildingAnchor";
  static constexpr const char* LeftWeaponAnchor = "leftWeaponAnchor";
  static constexpr const char* RightWeaponAnchor = "rightWeaponAnchor";
  static constexpr const char* None = "None";
  static constexpr int32_t TotalCount = 10;
};

}  // namespace zavudu
