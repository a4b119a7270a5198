#include "devtools/mobs/mob_debug_loader.h"

#include "animation/views/mob_view_controller.h"
#include "core/context/context.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"

namespace zavudu {

void MobDebugLoader::PlayMobClip(std::string clipName) {
  // The mobs belong to the level context, below the one that holds this tool.
  const Ref<MobsManager> mobs = context->TryFindServiceDebug<MobsManager>();
  if (!mobs) return;
  for (const auto& mob : mobs->EnemyMobs()) {
    if (mob && mob->ViewController) mob->ViewController->Play(clipName);
  }
}

}  // namespace zavudu
