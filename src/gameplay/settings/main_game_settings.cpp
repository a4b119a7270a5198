/*
 * Reads the main tuning block from the content's settings and finds it for callers. A lookup goes
 * from the context to its content and then to the block, and a gap at either step ends in a block
 * of defaults. Callers therefore get a usable object and need no null check.
 */
#include "gameplay/settings/main_game_settings.h"

#include "content/store/content.h"
#include "core/context/context.h"

namespace zavudu {

std::shared_ptr<const ZavuduGameMainSettingsEntry> GetMainGameSettings(const Context& context) {
  const std::shared_ptr<Content> content = context.FindContent();
  // Both branches give a shared pointer, so missing content and a missing block fall together into
  // the one test below.
  auto settings = content ? content->TryGetSettings<ZavuduGameMainSettingsEntry>() : nullptr;
  // The fallback is made anew on each call, so two calls without content return equal values at
  // different addresses. Keep the pointer rather than compare it.
  return settings ? settings : std::make_shared<const ZavuduGameMainSettingsEntry>();
}

// The defaults here repeat the initializers in the header. The fallback block never passes through
// this method, so a default must be changed in both places, or a missing key and missing content
// would give different values.
void ZavuduGameMainSettingsEntry::Deserialize() {
  FOVBase = TryGetInt("FOVBase", 75);
  aimDelayAfterShoot = TryGetFloat("aimDelayAfterShoot", 0.45f);
  cameraSensitivity = TryGetFloat("cameraSensitivity", 98.0f);
  cameraSmoothness = TryGetFloat("cameraSmoothness", 26.0f);
  cameraViewAngleX = TryGetFloat("cameraViewAngleX", 30.0f);
  cameraViewAngleY = TryGetFloat("cameraViewAngleY", 55.0f);
  recoilDuration = TryGetFloat("recoilDuration", 0.5f);
  activeEdgeSize = TryGetFloat("activeEdgeSize", 0.4f);
  activeEdgeMovementSpeed = TryGetFloat("activeEdgeMovementSpeed", 180.0f);
  aimSenseMultiplier = TryGetFloat("aimSenseMultiplier", 1.15f);
  activeEdgeAimMovementSpeed = TryGetFloat("activeEdgeAimMovementSpeed", 180.0f);
  chickenPanicRadius = TryGetFloat("chickenPanicRadius", 10.0f);
  chainExplosionDelay = TryGetFloat("chainExplosionDelay", 0.4f);
  rateAppLevel = TryGetInt("rateAppLevel", 9);
  bossExitCameraDistance = TryGetFloat("bossExitCameraDistance", 7.0f);
  bossExitCameraHeight = TryGetFloat("bossExitCameraHeight", 3.0f);
  contractsOpenRequirement = TryGetInt("contractsOpenRequirement", 20);
  contractsOpenRequirementAbTest = TryGetInt("contractsOpenRequirementAbTest", 20);
  waterEffectId = TryGetInt("waterEffectId", 21);
  defaultCommonMobIcon = TryGetInt("defaultCommonMobIcon", 11);
  levelRewardAdsMultiplier = TryGetInt("levelRewardAdsMultiplier", 3);
  levelRewardAdsIncreasedMultiplier = TryGetInt("levelRewardAdsIncreasedMultiplier", 5);
  levelRewardAdsMultiplierPeriod = TryGetInt("levelRewardAdsMultiplierPeriod", 1);
  levelRewardAdsIncreasedMultiplierPeriod = TryGetInt("levelRewardAdsIncreasedMultiplierPeriod", 5);
  // The base runs last, when this block's own fields are already filled.
  SettingsItem::Deserialize();
}

}  // namespace zavudu
