/*
 * Keeps one controller per effect row, by id: Load fills the map, the play methods look effects up
 * in it, and Clear recycles their pooled objects. Until Load has run, lookups give null and the
 * play methods do nothing.
 */
#include "animation/effects/fx_manager.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "content/store/content.h"
#include "core/tasks/fork_helper.h"
#include "tables/battle/effect_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

namespace {

/// Every tenth clear destroys the pooled effects rather than keeping them.
constexpr int32_t kClearsBeforeDispose = 10;

}  // namespace

void FXManager::OnInit() { effects_ = {}; }

void FXManager::OnDispose() {
  // The pooled objects outlive scene loads, so they have to be destroyed explicitly.
  for (auto& [id, effect] : effects_) effect->Dispose();
}

void FXManager::Load(ForkHelper& fork) {
  const auto files = GetSharedObject<FilesManager>();
  for (const RowRef<EffectsEntry>& row : context->FindContent()->GetSorted<EffectsEntry>()) {
    // Stays empty for a row without a bundle path; such an effect has no object and can only play
    // its sound.
    std::shared_ptr<FileHolder> file;
    if (const auto path = row->TryGetFullBundlePath()) {
      LoadFileArgs request(*path, FileType::UncompressedBundle);
      request.queue = &fork;
      file = files->AddLoadTask(std::move(request));
    }
    // The first row with an id keeps its controller; a later one is reported and skipped.
    if (effects_.Find(row.Id())) {
      Exc::Report(ExcMap::CONTENT_MISSING_DATA, "Effect added twice", this, row.Id());
      continue;
    }
    effects_.Set(row.Id(), std::make_unique<FXController>(context, row, file, container_));
  }
}

FXController* FXManager::TryGetFX(int32_t effectId) const {
  const auto* found = effects_.Find(effectId);
  return found ? found->get() : nullptr;
}

void FXManager::PlayItemEffects(const IItemEntry& item, std::string_view moment,
                                engine::Vec3 position) const {
  for (const RowRef<EffectsEntry>& effect : item.Fx) {
    const auto row = effect ? effect->Moment.Entry() : nullptr;
    if (!row || row->TechTitle != moment) continue;
    if (FXController* fx = TryGetFX(effect)) fx->PlayParticle(position, kNoRotation);
  }
}

void FXManager::PlayDebug(int32_t effectId) const {
  if (FXController* fx = TryGetFX(effectId)) fx->PlayParticle(engine::Vec3(0));
}

void FXManager::Clear() {
  ++dirtyPoolCounter_;
  // Calls 1 to 9 only take the instances back; call 10 destroys them and restarts the count. The
  // controllers stay in the map either way.
  const bool dispose = dirtyPoolCounter_ >= kClearsBeforeDispose;
  if (dispose) dirtyPoolCounter_ = 0;
  for (auto& [id, effect] : effects_) {
    if (dispose)
      effect->Dispose();
    else
      effect->Reset();
  }
}

}  // namespace zavudu
