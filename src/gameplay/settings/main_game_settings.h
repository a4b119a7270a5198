#pragma once

#include <cstdint>
#include <memory>

#include "content/settings/settings_item.h"

namespace zavudu {

class Context;

/// The tuning of the camera, aiming, screen edges, explosions, the review request, the boss-exit
/// camera, the opening of contracts and the reward multipliers. Every key is optional; a block made
/// without content holds the defaults. Fields are named as their keys.
class ZavuduGameMainSettingsEntry final : public SettingsItem {
 public:
  void Deserialize() override;

  int32_t FOVBase = 75;
  float aimDelayAfterShoot = 0.45f;
  float cameraSensitivity = 98.0f;
  float cameraSmoothness = 26.0f;
  float cameraViewAngleX = 30.0f;
  float cameraViewAngleY = 55.0f;
  float recoilDuration = 0.5f;
  float activeEdgeSize = 0.4f;
  float activeEdgeMovementSpeed = 180.0f;
  float aimSenseMultiplier = 1.15f;
  float activeEdgeAimMovementSpeed = 180.0f;
  float chickenPanicRadius = 10.0f;
  float chainExplosionDelay = 0.4f;
  int32_t rateAppLevel = 9;
  float bossExitCameraDistance = 7.0f;
  float bossExitCameraHeight = 3.0f;
  int32_t contractsOpenRequirement = 20;
  int32_t contractsOpenRequirementAbTest = 20;
  int32_t waterEffectId = 21;
  int32_t defaultCommonMobIcon = 11;
  int32_t levelRewardAdsMultiplier = 3;
  int32_t levelRewardAdsIncreasedMultiplier = 5;
  int32_t levelRewardAdsMultiplierPeriod = 1;
  int32_t levelRewardAdsIncreasedMultiplierPeriod = 5;
};

/// The context's block, or one that holds the defaults when the content has none.
std::shared_ptr<const ZavuduGameMainSettingsEntry> GetMainGameSettings(const Context& context);

}  // namespace zavudu
