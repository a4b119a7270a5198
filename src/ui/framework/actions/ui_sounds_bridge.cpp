/*
 * Builds a map from tech title to sound once, at initialisation, then answers each element the bus
 * reports with a lookup in it.
 */
#include "ui/framework/actions/ui_sounds_bridge.h"

#include "assets/audio/audio_manager.h"
#include "assets/tables/audio_tables.h"
#include "content/store/content.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

void UISoundsBridge::Initialize() {
  audioManager_ = GetSharedObject<AudioManager>();
  const Ref<ActionsBusController> bus = GetSharedObject<ActionsBusController>();
  AddDisposable(bus->ElementInvoked.Subscribe(this, &UISoundsBridge::HandleElementInvoked));
  const std::shared_ptr<Content> content = context->FindContent();
  // Without content the map stays empty: the subscription above still stands, but each lookup
  // misses.
  if (!content) return;
  for (const RowRef<UiElementEntry>& row : content->GetMap<UiElementEntry>()) {
    // Of two rows with one tech title, the first is kept.
    if (row->Sound) sounds_.try_emplace(row->TechTitle, SoundArgs(row->Sound.Id()));
  }
}

void UISoundsBridge::HandleElementInvoked(const std::string& elementId, int32_t) {
  // An id with no entry, such as one whose row names no sound, plays nothing.
  const auto sound = sounds_.find(elementId);
  if (sound != sounds_.end() && audioManager_) audioManager_->PlaySound(sound->second);
}

}  // namespace zavudu
